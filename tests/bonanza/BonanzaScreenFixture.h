#pragma once

#include "support/MainLoop.h"
#include "support/ProcessState.h"
#include "support/SandboxTest.h"
#include "support/TempFolder.h"
#include "support/WindowHost.h"

#include <ruvo/Ruvo.h>
#include <ruvo/RuvoSDKClosedListener.h>
#include <ruvo/platform/net/NetworkReachability.h>
#include <ruvo/platform/store/DefaultsStore.h>
#include <ruvo/platform/ui/AlertController.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/ui/ViewController.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ruvo::test {

// The bonanza screens against the sandbox: the store in a fresh folder,
// start-up done, the host's theme, no listener, online.
class BonanzaScreenFixture : public SandboxTest {
protected:
    static constexpr const char* kPrimary = "#3366CC";

    void SetUp() override
    {
        SandboxTest::SetUp();
        m_store = std::make_unique<TempFolder>();
        store::DefaultsStore::standard().reopen(*m_store / "defaults.json");
        Ruvo::sharedInstance().initSDK("pt-bonanza-41e2", Ruvo::RUVO_ENVIRONMENT_STAGING);
        Ruvo::RUVO_COLOR_PRIMARY.set(kPrimary);
        Ruvo::sharedInstance().delegate.set(nullptr);
        net::NetworkReachability::setOverride(net::NetworkReachability::Flags { true, net::NetworkReachability::reachable });
    }

    // The top screen of the host's stack as `T`, once it is one.
    template <class T>
    std::shared_ptr<T> top(double limitSeconds = 5)
    {
        pumpUntil([&] { return std::dynamic_pointer_cast<T>(host.navigation->topViewController()) != nullptr; },
            limitSeconds);
        return std::dynamic_pointer_cast<T>(host.navigation->topViewController());
    }

    // The alert presented over the host's stack, once there is one.
    std::shared_ptr<ui::AlertController> alert()
    {
        pumpUntil([&] { return host.navigation->presentedViewController() != nullptr; }, 5);
        return std::dynamic_pointer_cast<ui::AlertController>(host.navigation->presentedViewController());
    }

    // Pushes a plain screen over the top one and pops it again: the top one
    // appears anew. The request log starts empty.
    void comeBackTo(const std::shared_ptr<ui::ViewController>& screen)
    {
        host.navigation->pushViewController(std::make_shared<ui::ViewController>(), false);
        sandbox().clearRequests();
        host.navigation->popViewController(false);
        EXPECT_EQ(host.navigation->topViewController(), screen);
    }

    // The ways a reload can fail or be refused: each scripts GET `path` (or
    // takes the server away until the next start-up); `message` is what the
    // refusal's alert says, when it shows one.
    struct FailedReload {
        const char* what;
        std::function<void()> script;
        const char* message;
    };
    static std::vector<FailedReload> failedReloads(const std::string& path)
    {
        auto scripting = [path](int status, std::string body) {
            return [path, status, body] { sandbox().script("GET", path, { status, body }); };
        };
        return {
            { "refused", scripting(200, R"({"success":false,"message":"Try again later"})"), "Try again later" },
            { "refused, no message", scripting(200, R"({"success":false})"), nullptr },
            { "error page", scripting(502, "<html>Bad gateway</html>"), nullptr },
            { "no server", [] { Ruvo::MAIN_URL.set("http://127.0.0.1:1/api/"); }, nullptr },
        };
    }

    // The refusal's alert after `reload`, answered; no alert after a failure.
    void answer(const FailedReload& reload)
    {
        if (!reload.message) {
            EXPECT_FALSE(host.navigation->presentedViewController()) << "no alert";
            return;
        }
        auto shown = alert();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->message(), reload.message);
        EXPECT_TRUE(shown->tap("OK"));
    }

    // The request targets (path and query) the sandbox logged for GETs under `prefix`.
    static std::vector<std::string> gets(const std::string& prefix)
    {
        std::vector<std::string> targets;
        for (const auto& request : sandbox().requests()) {
            if (request.method == "GET" && request.path.starts_with(prefix))
                targets.push_back(request.target);
        }
        return targets;
    }

    // A listener that writes down the screens it hears closing, and what the
    // host's stack showed at the time.
    struct Listener : RuvoSDKClosedListener {
        explicit Listener(std::shared_ptr<ui::NavigationController> navigation)
            : navigation(std::move(navigation))
        {
        }
        void onSDKClosed(const std::string& screenName) override
        {
            heard.push_back(screenName);
            topWhenHeard.push_back(navigation->topViewController());
        }
        std::shared_ptr<ui::NavigationController> navigation;
        std::vector<std::string> heard;
        std::vector<std::shared_ptr<ui::ViewController>> topWhenHeard;
    };

    WindowHost host;

private:
    // The facade's own members too (the listener).
    ProcessState m_facadeState { Ruvo::sharedInstance() };
    std::unique_ptr<TempFolder> m_store;
};

} // namespace ruvo::test
