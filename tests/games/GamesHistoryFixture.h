#pragma once

#include "games/RuvoGamesHistoryVC.h"
#include "support/MainLoop.h"
#include "support/SandboxTest.h"
#include "support/TempFolder.h"
#include "support/WindowHost.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/device/Device.h>
#include <ruvo/platform/net/NetworkReachability.h>
#include <ruvo/platform/store/DefaultsStore.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/ui/ScreenRegistry.h>
#include <ruvo/platform/ui/TableView.h>
#include <ruvo/platform/ui/TableViewCell.h>
#include <ruvo/platform/ui/ViewController.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace ruvo::test {

// The games history against the sandbox: the store in a fresh folder,
// start-up done, a theme colour, the user "U", online, and a device in India
// with an English locale. SandboxTest puts all of it back.
class GamesHistoryFixture : public SandboxTest {
protected:
    static constexpr const char* kPartnerToken = "pt-games-4e2a";
    static constexpr const char* kHistoryPath = "/api/v1/web_games_history";

    void SetUp() override
    {
        SandboxTest::SetUp();
        m_store = std::make_unique<TempFolder>();
        store::DefaultsStore::standard().reopen(*m_store / "defaults.json");
        Ruvo::sharedInstance().initSDK(kPartnerToken, Ruvo::RUVO_ENVIRONMENT_STAGING);
        Ruvo::RUVO_COLOR_PRIMARY.set("#3366CC");
        Ruvo::RUVO_EXTERNAL_USER_ID.set("U");
        device::Device::current().update([](device::DeviceFacts& facts) {
            facts.localeIdentifier = "en_US";
            facts.calendarIdentifier = "gregorian";
            facts.timeZoneIdentifier = "Asia/Kolkata";
        });
        net::NetworkReachability::setOverride(net::NetworkReachability::Flags { true, net::NetworkReachability::reachable });
    }

    // A history reply; `live` and `completed` are JSON arrays (or null).
    static std::string history(const std::string& live, const std::string& completed,
        const std::string& shareText = "null")
    {
        return R"({"success":true,"share_text":)" + shareText + R"(,"live":)" + live + R"(,"completed":)" + completed
            + "}";
    }

    static void scriptHistory(const std::string& body, int status = 200)
    {
        sandbox().script("GET", kHistoryPath, { status, body });
    }

    // A new history screen created from its nib, handed the opener's values
    // and pushed on the host's stack.
    std::shared_ptr<RuvoGamesHistoryVC> open(const std::string& prizeType = "", const std::string& shareText = "")
    {
        auto screen = ui::ScreenRegistry::shared().makeController<RuvoGamesHistoryVC>("RuvoGamesHistoryVC");
        EXPECT_TRUE(screen);
        screen->prizeType = prizeType;
        screen->shareTextMessage = shareText;
        host.navigation->pushViewController(screen, false);
        return screen;
    }

    // Shows a plain screen over the history and comes back: a new appearance.
    void comeBack(const std::shared_ptr<RuvoGamesHistoryVC>& screen)
    {
        host.navigation->pushViewController(std::make_shared<ui::ViewController>(), false);
        sandbox().clearRequests();
        host.navigation->popViewController(false);
        EXPECT_EQ(host.navigation->topViewController(), screen);
    }

    // Waits until the reply of the current appearance was handled.
    static bool settled(const RuvoGamesHistoryVC& screen)
    {
        return pumpUntil([&] { return screen.loaderLbl->isHidden(); });
    }

    static std::vector<int> rowsPerSection(ui::TableView& table)
    {
        std::vector<int> rows;
        for (int section = 0; section < table.numberOfSections(); ++section)
            rows.push_back(table.numberOfRows(section));
        return rows;
    }

    // The cell of a history row, scrolled into view.
    template <class Cell = ui::TableViewCell>
    static std::shared_ptr<Cell> historyRow(const RuvoGamesHistoryVC& screen, int section, int row)
    {
        screen.historyListView->scrollToRow({ section, row }, ui::TableView::ScrollPosition::None, false);
        return std::dynamic_pointer_cast<Cell>(screen.historyListView->cellForRow({ section, row }));
    }

    WindowHost host;

private:
    std::unique_ptr<TempFolder> m_store;
};

} // namespace ruvo::test
