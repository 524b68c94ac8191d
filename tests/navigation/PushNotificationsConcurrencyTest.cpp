#include "support/MainLoop.h"
#include "support/ProcessState.h"
#include "support/Subprocess.h"
#include "support/TempFolder.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/store/DefaultsStore.h>
#include <ruvo/platform/ui/Application.h>
#include <ruvo/platform/ui/Window.h>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace ruvo;

// Foreground payloads arrive on several threads (a host's notification
// callbacks need not run on the main thread) while the main thread shows the
// window: every pop-up is built and added on the main thread, and the scratch
// replies decoded on the session's queue reach jsonData and the views there.
// The sandbox runs as its own process, its HTTP library not being built for
// the thread sanitizer.
TEST(PushNotificationsConcurrency, ForegroundPayloadsFromManyThreads)
{
    test::ProcessState restored(Ruvo::sharedInstance());
    test::Subprocess server({ RUVO_SANDBOX_EXECUTABLE, "--port", "0", "--data", RUVO_SANDBOX_DATA_DIR },
        { "TSAN_OPTIONS=report_bugs=0" });
    auto address = server.readLine(20);
    ASSERT_TRUE(address);
    test::TempFolder folder;
    store::DefaultsStore::standard().reopen(folder / "defaults.json");
    Ruvo::sharedInstance();
    Ruvo::RUVO_PARTNER_TOKEN.set("pt-push");
    Ruvo::MAIN_URL.set(*address + "/api/");
    Ruvo::sharedInstance().jsonData.set(std::nullopt);
    auto window = std::make_shared<ui::Window>();
    window->makeKeyAndVisible();

    constexpr int threads = 3;
    constexpr int perThread = 3;
    const std::string scratchable = R"({"show_toast":"false","is_scratchable":"true","button_text":"",
        "toast_duration":0,"deeplink":""})";
    std::atomic<bool> running = true;
    std::vector<std::thread> senders;
    for (int t = 0; t < threads; ++t) {
        senders.emplace_back([&, t] {
            auto& ruvo = Ruvo::sharedInstance();
            for (int i = 0; i < perThread; ++i) {
                const auto ref = "RV-" + std::to_string(t) + "-" + std::to_string(i);
                ruvo.handleForegroundNotification({ { "reward_won", "true" }, { "title", ref } });
                ruvo.handleForegroundNotification(
                    { { "reward_won", "true" }, { "ref_num", ref }, { "reward_popup_data", scratchable } });
                ruvo.displayNotificationToastView(ref, "Open", "ruvo_wallet", 600000);
            }
        });
    }
    std::thread finisher([&] {
        for (auto& sender : senders)
            sender.join();
        running = false;
    });
    while (running) {
        test::pump();
        (void)window->overlayControllers().size();
    }
    finisher.join();

    const std::size_t expected = threads * perThread * 3;
    EXPECT_TRUE(test::pumpUntil([&] { return window->overlayControllers().size() == expected; }, 60))
        << window->overlayControllers().size() << " pop-ups";
    const auto kept = Ruvo::sharedInstance().jsonData.get();
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->success);

    ui::Application::shared().setKeyWindow(nullptr);
    window.reset();
    test::pump();
}
