#pragma once

#include "support/MainLoop.h"
#include "support/ProcessState.h"
#include "support/SandboxTest.h"
#include "support/TempFolder.h"
#include "support/WindowHost.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/net/NetworkReachability.h>
#include <ruvo/platform/store/DefaultsStore.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/ui/ViewController.h>
#include <ruvo/platform/ui/Window.h>

#include <memory>
#include <optional>
#include <string>

namespace ruvo::test {

// Push handling against the sandbox: MAIN_URL is the sandbox's API, the
// network reachable, the store in a fresh folder, the offers-screen markers
// and the scratch-card cover of a fresh process, red as the primary colour.
class PushFixture : public SandboxTest {
protected:
    void SetUp() override
    {
        SandboxTest::SetUp();
        m_store = std::make_unique<TempFolder>();
        store::DefaultsStore::standard().reopen(*m_store / "defaults.json");
        reachable(true);
        Ruvo::sharedInstance();
        Ruvo::RUVO_PARTNER_TOKEN.set("pt-push");
        Ruvo::MAIN_URL.set(sandbox().apiURL());
        Ruvo::RUVO_EXTERNAL_USER_ID.set("");
        Ruvo::RUVO_COLOR_PRIMARY.set("FF0000");
        Ruvo::RUVO_CHECK_ROOT_VIEW.set("");
        Ruvo::RUVO_NOTIFICATION_STATE.set("");
        Ruvo::scratchCardImage.set(nullptr);
        Ruvo::sharedInstance().jsonData.set(std::nullopt);
    }

    void TearDown() override
    {
        net::NetworkReachability::setOverride(std::nullopt);
        Ruvo::scratchCardImage.set(nullptr);
        pump();
    }

    static Ruvo& ruvo() { return Ruvo::sharedInstance(); }

    static void reachable(bool on)
    {
        net::NetworkReachability::setOverride(net::NetworkReachability::Flags {
            .ok = true, .value = on ? net::NetworkReachability::reachable : 0 });
    }

    // The pop-up on top of the key window, if it is a T.
    template <class T>
    static std::shared_ptr<T> topPopup(const WindowHost& host)
    {
        const auto popups = host.window->overlayControllers();
        return popups.empty() ? nullptr : std::dynamic_pointer_cast<T>(popups.back());
    }

    static std::string topClass(const WindowHost& host)
    {
        auto top = host.navigation->topViewController();
        return top == host.root ? "nothing" : top->className();
    }

private:
    // The facade's own members too (the listener, the notification reply).
    ProcessState m_facadeState { Ruvo::sharedInstance() };
    std::unique_ptr<TempFolder> m_store;
};

} // namespace ruvo::test
