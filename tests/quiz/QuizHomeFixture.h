#pragma once

#include "QuizHistoryFixture.h"

#include "quiz/RuvoQuizViewController.h"
#include "support/MainLoop.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/net/URLSession.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/ScreenRegistry.h>
#include <ruvo/platform/ui/TableView.h>
#include <ruvo/platform/ui/TableViewCell.h>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

namespace ruvo::test {

// The quiz home, list and web page against the sandbox, as the history
// screens are; quiz 7 is scripted per test.
class QuizHomeFixture : public QuizHistoryFixture {
protected:
    using Json = nlohmann::json;
    static constexpr const char* kGamePath = "/api/v1/quiz_game/7";
    static constexpr const char* kLeaderboardPath = "/api/leaderboard/7";
    static constexpr const char* kNotifyPath = "/api/v1/notify_user/7";

    // A live default-theme game the user has not played, ending far ahead,
    // with one prize band and no pictures but its banner.
    static Json game()
    {
        return {
            { "banner_url", url("/images/quiz.png") },
            { "prize", 5000 },
            { "rules", "<p>Answer <b>fast</b></p>" },
            { "show_theme", "default" },
            { "rules_priority", 3 },
            { "prizes_priority", 1 },
            { "other_image_priority", 2 },
            { "notified", false },
            { "is_live", true },
            { "has_played", false },
            { "ends_at", "2099-01-01T00:00:00.000+0000" },
            { "starts_at", "2024-01-01T00:00:00.000+0000" },
            { "prizes", Json::array({ { { "from_rank", 1 }, { "to_rank", 3 }, { "from_prize", 500 }, { "to_prize", 100 } } }) },
        };
    }

    static void scriptGame(const Json& game) { scriptReply(kGamePath, { { "success", true }, { "game", game } }); }
    // Not empty, `heldUntil` holds the reply until the test releases it.
    static void scriptReply(const std::string& path, const Json& reply, const std::string& heldUntil = "")
    {
        sandbox().script("GET", path, { .status = 200, .body = reply.dump(), .heldUntil = heldUntil });
    }

    static Json entries(int count)
    {
        Json list = Json::array();
        for (int i = 0; i < count; ++i) {
            list.push_back({ { "user_id", 100 + i }, { "rank", i + 1 }, { "score", 900 - 10 * i },
                { "user_name", "Player " + std::to_string(i + 1) }, { "prize", std::to_string(50 - i) } });
        }
        return list;
    }
    static void scriptLeaderboard(int count)
    {
        scriptReply(kLeaderboardPath, { { "success", true }, { "leaderboard", entries(count) } });
    }

    // The home of quiz 7 as the quiz list opens it, pushed over the root; a
    // 375-point table.
    std::shared_ptr<RuvoQuizViewController> open(const std::string& title = "DAILY QUIZ")
    {
        auto screen = ui::ScreenRegistry::shared().makeController<RuvoQuizViewController>("RuvoQuizViewController");
        EXPECT_TRUE(screen);
        if (!screen)
            return screen;
        screen->getQuizId = 7;
        screen->topTitle = title;
        host.navigation->pushViewController(screen, false);
        auto frame = screen->quizView->frame();
        frame.size.width = 375;
        screen->quizView->setFrame(frame);
        return screen;
    }

    // The home once `game` has been applied (scripted first).
    std::shared_ptr<RuvoQuizViewController> openOn(const Json& game)
    {
        scriptGame(game);
        auto screen = open();
        EXPECT_TRUE(screen && loaded(*screen));
        return screen;
    }

    // The load of the set-up has ended.
    static bool loaded(const RuvoQuizViewController& screen)
    {
        return pumpUntil([&] { return screen.loaderLbl->isHidden(); });
    }

    template <class Cell>
    static std::shared_ptr<Cell> cell(const RuvoQuizViewController& screen, int section, int row = 0)
    {
        return std::dynamic_pointer_cast<Cell>(screen.quizView->cellForRow({ section, row }));
    }

    static double rowHeight(RuvoQuizViewController& screen, int section, int row = 0)
    {
        return screen.heightForRow(*screen.quizView, { section, row }).value_or(-1);
    }
    static double headerHeight(RuvoQuizViewController& screen, int section)
    {
        return screen.heightForHeader(*screen.quizView, section).value_or(-1);
    }

    static void settle() { settleRequests(); }

    std::shared_ptr<ui::ViewController> top() const { return host.navigation->topViewController(); }

    bool lastPushAnimated() const { return host.lastPushAnimated(); }
};

} // namespace ruvo::test
