#pragma once

#include "support/MainLoop.h"
#include "support/ProcessState.h"
#include "support/SandboxTest.h"
#include "support/TempFolder.h"
#include "support/WindowHost.h"
#include "tournament/RuvoGameDetailVC.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/device/Device.h>
#include <ruvo/platform/net/NetworkReachability.h>
#include <ruvo/platform/net/URLSession.h>
#include <ruvo/platform/store/DefaultsStore.h>
#include <ruvo/platform/ui/AlertController.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/ui/ScreenRegistry.h>
#include <ruvo/platform/ui/TableView.h>
#include <ruvo/platform/ui/TableViewCell.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ruvo::test {

// The tournament detail against the sandbox: the store in a fresh folder,
// start-up done with the partner token "P", the user "U" without a name, a
// theme colour, online, and a device in India with an English locale.
class TournamentScreenFixture : public SandboxTest {
protected:
    static constexpr const char* kPrimary = "#3366CC";
    static constexpr const char* kWebPath = "/api/v1/web_games";
    static constexpr const char* kLivePath = "/api/v1/live_tournament";
    // A start and an end years after the virtual clock's start.
    static constexpr const char* kStartsAt = "2031-04-05T09:00:00.000+00:00";
    static constexpr const char* kEndsAt = "2031-04-06T09:00:00.000+00:00";

    void SetUp() override
    {
        SandboxTest::SetUp();
        m_store = std::make_unique<TempFolder>();
        store::DefaultsStore::standard().reopen(*m_store / "defaults.json");
        Ruvo::sharedInstance().initSDK("P", Ruvo::RUVO_ENVIRONMENT_STAGING);
        Ruvo::RUVO_COLOR_PRIMARY.set(kPrimary);
        Ruvo::RUVO_EXTERNAL_USER_ID.set("U");
        Ruvo::RUVO_USER_NAME.set(std::nullopt);
        device::Device::current().update([](device::DeviceFacts& facts) {
            facts.localeIdentifier = "en_US";
            facts.calendarIdentifier = "gregorian";
            facts.timeZoneIdentifier = "Asia/Kolkata";
        });
        net::NetworkReachability::setOverride(net::NetworkReachability::Flags { true, net::NetworkReachability::reachable });
    }

    // A reply whose game's tournament has `members` (a JSON object's inner
    // text); `top` adds members beside "success" and "game".
    static std::string reply(const std::string& members, const std::string& top = "")
    {
        return R"({"success":true,)" + top + (top.empty() ? "" : ",") + R"("game":{"wall_url":")"
            + url("/images/game.png") + R"(","tournament":{)" + members + "}}}";
    }

    // A tournament that has begun and ends at kEndsAt, with the user's standing and two rows.
    static std::string liveTournament(std::int64_t playsLeft = 2, const std::string& extra = "")
    {
        return std::string(R"("is_live":true,"starts_at":")") + kStartsAt + R"(","ends_at":")" + kEndsAt
            + R"(","plays_left":)" + std::to_string(playsLeft) + R"(,"prize_type":"Coins","your_name":"Asha","your_score":340,"your_rank":12,)"
              R"("your_prize":0,"your_prize_type":"Coins","leaderboard_data":[)"
              R"({"user_id":1,"name":"Rohan","mobile":"98","score":900,"rank":1,"prize":50,"prize_type":"Coins"},)"
              R"({"user_id":2,"name":"Meera","mobile":"99","score":800,"rank":2,"prize":20,"prize_type":"Coins"}])"
            + (extra.empty() ? "" : ",") + extra;
    }

    // Not empty, `heldUntil` holds the reply until the test releases it.
    static void scriptWeb(const std::string& body, const std::string& heldUntil = "", int status = 200)
    {
        sandbox().script("GET", kWebPath, { .status = status, .body = body, .heldUntil = heldUntil });
    }

    static void scriptLive(const std::string& body)
    {
        sandbox().script("GET", kLivePath, { .status = 200, .body = body });
    }

    // A new detail created from its nib as the games list makes it, pushed animated.
    std::shared_ptr<RuvoGameDetailVC> open(const std::string& gameName = "Weekend Cup", std::int64_t gameId = 7,
        std::int64_t tournamentId = 42)
    {
        Ruvo::sharedInstance();
        auto screen = ui::ScreenRegistry::shared().makeController<RuvoGameDetailVC>("RuvoGameDetailVC");
        EXPECT_TRUE(screen);
        screen->gameName = gameName;
        screen->gameId = gameId;
        screen->tournamentId = tournamentId;
        host.navigation->pushViewController(screen, true);
        return screen;
    }

    // A new detail, shown once its first web reply has been handled; the
    // request log starts empty.
    std::shared_ptr<RuvoGameDetailVC> openLoaded(const std::string& body)
    {
        sandbox().clearRequests();
        scriptWeb(body);
        auto screen = open();
        EXPECT_TRUE(received(kWebPath, 1));
        return screen;
    }

    // Every request sent has run its completion, and the main queue has run
    // what they handed it, the pictures a reply asked for included.
    static void quiet() { settleRequests(); }

    // Waits until `count` GETs under `path` reached the sandbox and their replies were handled.
    static bool received(const std::string& path, std::size_t count)
    {
        const bool arrived = pumpUntil([&] { return gets(path).size() >= count; });
        quiet();
        return arrived && gets(path).size() == count;
    }

    // The request targets (path and query) the sandbox logged for GETs of `path`.
    static std::vector<std::string> gets(const std::string& path)
    {
        std::vector<std::string> targets;
        for (const auto& request : sandbox().requests()) {
            if (request.method == "GET" && request.path == path)
                targets.push_back(request.target);
        }
        return targets;
    }

    static std::vector<int> rowsPerSection(ui::TableView& table)
    {
        std::vector<int> rows;
        for (int section = 0; section < table.numberOfSections(); ++section)
            rows.push_back(table.numberOfRows(section));
        return rows;
    }

    // The cell of a row, scrolled into view.
    template <class Cell>
    static std::shared_ptr<Cell> row(ui::TableView& table, int section, int index = 0)
    {
        table.scrollToRow({ section, index }, ui::TableView::ScrollPosition::None, false);
        return std::dynamic_pointer_cast<Cell>(table.cellForRow({ section, index }));
    }

    // The alert presented over the host's stack, if any.
    std::shared_ptr<ui::AlertController> alert() const
    {
        return std::dynamic_pointer_cast<ui::AlertController>(host.navigation->presentedViewController());
    }

    // Pushes a plain screen over the detail and pops it again: the detail appears anew.
    void comeBackTo(const std::shared_ptr<RuvoGameDetailVC>& screen)
    {
        host.navigation->pushViewController(std::make_shared<ui::ViewController>(), false);
        host.navigation->popViewController(false);
        EXPECT_EQ(host.navigation->topViewController(), screen);
    }

    WindowHost host;

private:
    ProcessState m_facadeState { Ruvo::sharedInstance() };
    std::unique_ptr<TempFolder> m_store;
};

} // namespace ruvo::test
