// Push payloads and deep links as a host hands them over: the first byte picks
// the entry point and the offers-screen markers, the rest is the payload (JSON
// user info) or the action text. Each input runs in a fresh key window whose
// screens go with it; requests go to a port where nothing listens.

#include "core/RuvoUtility.h"
#include "fuzz/ScratchFolder.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/dispatch/RunLoop.h>
#include <ruvo/platform/dispatch/VirtualClock.h>
#include <ruvo/platform/json/Parse.h>
#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/net/NetworkReachability.h>
#include <ruvo/platform/net/URLSession.h>
#include <ruvo/platform/store/DefaultsStore.h>
#include <ruvo/platform/ui/Application.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/ui/ViewController.h>
#include <ruvo/platform/ui/Window.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <thread>

using namespace ruvo;

namespace {

// Runs what the input set off: main-queue work, the requests (refused at
// once by the closed port) and their completions, then, with the clock moved
// on, the delayed work (the background link after one second).
void settle()
{
    auto& loop = dispatch::RunLoop::main();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    for (int pass = 0; pass < 2; ++pass) {
        // Idle first, then a pump that runs nothing: a reply landing after
        // the pump has posted its work before it counted as settled.
        while (std::chrono::steady_clock::now() < deadline) {
            const bool idle = net::URLSession::shared().isIdle();
            if (!loop.runUntilIdle() && idle)
                break;
            if (!idle)
                std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
        if (pass == 0)
            loop.advance(dispatch::seconds(2));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    log::setSink([](std::string_view) { });
    static dispatch::VirtualClock clock;
    store::DefaultsStore::standard().reopen(fuzz::scratchFolder("push") / "defaults.json");
    net::NetworkReachability::setOverride(
        net::NetworkReachability::Flags { .ok = true, .value = net::NetworkReachability::reachable });
    Ruvo::sharedInstance();
    Ruvo::RUVO_PARTNER_TOKEN.set("pt-fuzz");
    Ruvo::MAIN_URL.set("http://127.0.0.1:1/api/");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::uint8_t choice = data[0];
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);

    auto window = std::make_shared<ui::Window>();
    window->setRootViewController(ui::NavigationController::withRoot(std::make_shared<ui::ViewController>()));
    window->makeKeyAndVisible();

    auto& ruvo = Ruvo::sharedInstance();
    Ruvo::RUVO_CHECK_ROOT_VIEW.set(choice & 0x10 ? "yes" : "");
    Ruvo::RUVO_NOTIFICATION_STATE.set(choice & 0x20 ? "KillState" : "");
    auto& store = store::DefaultsStore::standard();
    if (choice & 0x40)
        store.setString("backgroundState", "KillState");
    else
        store.remove("backgroundState");

    switch ((choice & 0x0F) % 3) {
    case 0:
        if (auto payload = json::parse(rest))
            ruvo.handleBackgroundNotification(*payload);
        break;
    case 1:
        if (auto payload = json::parse(rest))
            ruvo.handleForegroundNotification(*payload);
        break;
    default:
        RuvoUtility::routeDeepLink(rest);
        break;
    }
    settle();

    ui::Application::shared().setKeyWindow(nullptr);
    ui::Application::shared().clearOpenedURLs();
    window.reset();
    settle();
    return 0;
}
