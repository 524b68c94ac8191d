#pragma once

#include "core/models/RuvoAppInfo.h"
#include "support/Fetch.h"
#include "support/MainLoop.h"
#include "support/ProcessState.h"
#include "support/SandboxTest.h"
#include "support/TempFolder.h"
#include "support/WindowHost.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/graphics/Image.h>
#include <ruvo/platform/json/Decoder.h>
#include <ruvo/platform/net/NetworkReachability.h>
#include <ruvo/platform/store/DefaultsStore.h>
#include <ruvo/platform/ui/ActivityViewController.h>
#include <ruvo/platform/ui/AlertController.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/ui/ScreenRegistry.h>
#include <ruvo/platform/ui/Storyboard.h>
#include <ruvo/platform/ui/TableView.h>
#include <ruvo/platform/ui/TableViewCell.h>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace ruvo::test {

// The referral screens against the sandbox: the store in a fresh folder,
// start-up done, the host's theme, no user name, online. Helpers open a
// screen on the host's stack and read what it presents and asks for.
class ReferralsScreenFixture : public SandboxTest {
protected:
    static constexpr const char* kPartnerToken = "pt-referrals-2b9e";
    static constexpr const char* kPrimary = "#3366CC";

    void SetUp() override
    {
        SandboxTest::SetUp();
        m_store = std::make_unique<TempFolder>();
        store::DefaultsStore::standard().reopen(*m_store / "defaults.json");
        Ruvo::sharedInstance().initSDK(kPartnerToken, Ruvo::RUVO_ENVIRONMENT_STAGING);
        Ruvo::RUVO_COLOR_PRIMARY.set(kPrimary);
        Ruvo::RUVO_USER_NAME.set(std::nullopt);
        setOnline(true);
    }

    static void setOnline(bool online)
    {
        net::NetworkReachability::setOverride(
            net::NetworkReachability::Flags { true, online ? net::NetworkReachability::reachable : 0 });
    }

    // Requests from now on go to a port nobody listens on.
    static void refuseConnections()
    {
        Ruvo::MAIN_URL.set("http://127.0.0.1:" + std::to_string(closedPort()) + "/api/");
    }

    // An app-info reply as the offers list holds it, with these offers (JSON array elements).
    static RuvoAppInfo appInfo(const std::string& offers)
    {
        std::string error;
        auto reply = json::Decoder::decode<RuvoAppInfo>(
            R"({"success":true,"info":{"popup_data":{},"offers":[)" + offers + "]}}", &error);
        EXPECT_TRUE(reply) << error;
        return reply.value_or(RuvoAppInfo {});
    }

    static graphics::Color primary() { return graphics::Color::fromRGB(0x33, 0x66, 0xCC); }
    // A pixel of a picture tinted in the primary colour.
    static constexpr graphics::Rgba kPrimaryPixel { 0x33, 0x66, 0xCC, 0xFF };

    // A screen made from its nib, or from its scene of the storyboard "Ruvo",
    // handed to `configure`, pushed.
    template <class Screen>
    std::shared_ptr<Screen> push(const std::string& className, const std::function<void(Screen&)>& configure = {},
        bool fromStoryboard = false)
    {
        Ruvo::sharedInstance();
        auto screen = fromStoryboard
            ? ui::ScreenRegistry::shared().storyboard("Ruvo")->instantiate<Screen>(className)
            : ui::ScreenRegistry::shared().makeController<Screen>(className);
        EXPECT_TRUE(screen);
        if (configure)
            configure(*screen);
        host.navigation->pushViewController(screen, false);
        return screen;
    }

    // What the host's stack presents once it presents something, as class T.
    template <class T = ui::AlertController>
    std::shared_ptr<T> presented(double limitSeconds = 5)
    {
        pumpUntil([&] { return std::dynamic_pointer_cast<T>(host.navigation->presentedViewController()) != nullptr; },
            limitSeconds);
        return std::dynamic_pointer_cast<T>(host.navigation->presentedViewController());
    }

    // The texts of the share sheet presented, once there is one.
    std::optional<std::vector<std::string>> sheetTexts(double limitSeconds = 5)
    {
        auto sheet = presented<ui::ActivityViewController>(limitSeconds);
        if (!sheet)
            return std::nullopt;
        std::vector<std::string> texts;
        for (const auto& item : sheet->items())
            texts.push_back(item.value);
        return texts;
    }

    // Lets whatever was still to come arrive and be handled.
    static void settle()
    {
        settleRequests();
    }

    // The GETs the sandbox logged for the request target (path and query).
    static std::size_t requestCount(const std::string& target)
    {
        std::size_t count = 0;
        for (const auto& request : sandbox().requests())
            count += request.method == "GET" && request.target == target;
        return count;
    }

    static bool requested(const std::string& target, double limitSeconds = 5)
    {
        return pumpUntil([&] { return requestCount(target) > 0; }, limitSeconds);
    }

    // The row of a table, once the table has built it.
    template <class Cell>
    static std::shared_ptr<Cell> row(ui::TableView& table, ui::IndexPath indexPath)
    {
        std::shared_ptr<Cell> cell;
        pumpUntil([&] {
            table.layoutIfNeeded();
            cell = std::dynamic_pointer_cast<Cell>(table.cellForRow(indexPath));
            return cell != nullptr;
        }, 2);
        return cell;
    }

    // Pops `screen`, held nowhere else, while a reply it asked for is held
    // until `heldUntil`: whether it is released before that reply is let
    // through (a screen the reply kept would not be, within any limit), and
    // whether, once it was let through and handled, nothing was presented.
    bool releasedWhileItsReplyIsLate(std::shared_ptr<ui::ViewController> screen, const std::string& heldUntil)
    {
        std::weak_ptr<ui::ViewController> weak = screen;
        host.navigation->popViewController(false);
        screen.reset();
        const bool released = pumpUntil([&] { return weak.expired(); });
        sandbox().release(heldUntil);
        settle();
        return released && !host.navigation->presentedViewController();
    }

    // The status-bar bands of a screen's root view.
    static int bands(ui::View& root)
    {
        int count = 0;
        for (const auto& view : root.subviews())
            count += view->name() == "statusBarBand";
        return count;
    }

    WindowHost host;

private:
    ProcessState m_facadeState { Ruvo::sharedInstance() };
    std::unique_ptr<TempFolder> m_store;
};

} // namespace ruvo::test
