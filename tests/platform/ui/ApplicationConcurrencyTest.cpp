/*
 * Runs four worker threads that check and open links, use the pasteboard and create screens while
 * the main thread keeps replacing the registered schemes and registering a screen. The exact
 * totals are read only after all workers have joined.
 */
#include <ruvo/platform/net/URLOpenPolicy.h>
#include <ruvo/platform/ui/Application.h>
#include <ruvo/platform/ui/Pasteboard.h>
#include <ruvo/platform/ui/ScreenRegistry.h>
#include <ruvo/platform/ui/ViewController.h>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace ruvo;

// Network completions check and open links, and read the pasteboard, on their
// own threads while the main thread registers schemes and screens.
TEST(ApplicationConcurrency, ChecksWhileSchemesAndScreensAreRegistered)
{
    auto& application = ui::Application::shared();
    application.clearOpenedURLs();
    // Registered once before the workers start, so the name is known from their first request on.
    ui::ScreenRegistry::shared().registerController<ui::ViewController>("ConcurrentVC");
    std::atomic<int> refused { 0 };
    std::vector<std::thread> workers;
    for (int worker = 0; worker < 4; ++worker) {
        workers.emplace_back([&, worker] {
            for (int i = 0; i < 200; ++i) {
                if (!application.canOpenURL("javascript:alert(" + std::to_string(i) + ")"))
                    ++refused;
                application.open("https://example.com/" + std::to_string(worker) + "/" + std::to_string(i));
                // The answer depends on how far the main thread has got, so it is not checked.
                application.canOpenURL("scheme" + std::to_string(i) + "://x");
                ui::Pasteboard::general().setString(std::to_string(i));
                ui::Pasteboard::general().string();
                ui::ScreenRegistry::shared().makeController("ConcurrentVC");
            }
        });
    }
    std::vector<std::string> schemes;
    for (int i = 0; i < 200; ++i) {
        schemes.push_back("scheme" + std::to_string(i));
        // Replaces the whole list each time, with one more scheme than before; the last list holds
        // scheme0 to scheme199.
        net::URLOpenPolicy::shared().setRegisteredSchemes(schemes);
        ui::ScreenRegistry::shared().registerController<ui::ViewController>("ConcurrentVC");
    }
    for (auto& worker : workers)
        worker.join();
    // 4 workers × 200 rounds, for the refused links and for the opened ones.
    EXPECT_EQ(refused.load(), 800);
    EXPECT_EQ(application.openedURLs().size(), 800U);
    EXPECT_TRUE(application.canOpenURL("scheme199://x"));
    application.clearOpenedURLs();
    net::URLOpenPolicy::shared().setRegisteredSchemes({});
}
