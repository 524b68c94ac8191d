/*
 * Checks the tournament cells by themselves, with no screen or table around them: the styling they
 * have on waking, the texts and visibility that fill() gives them, and the running win text. The
 * cells come from the screen registry through make(), after SetUp has created the shared instance
 * and set the primary colour. Several tests fill one cell again and again, so anything left over
 * from an earlier fill would show in a later one.
 */
#include "core/RuvoUtility.h"
#include "core/models/RuvoTournamentData.h"
#include "core/models/RuvoWinText.h"
#include "core/widgets/GameTournamentPrizesCell.h"
#include "core/widgets/GameTournamentRankCell.h"
#include "core/widgets/GameTournamentRules.h"
#include "core/widgets/LeaderboardShareCell.h"
#include "core/widgets/TrailingTextCell.h"
#include "games/LiveHistoryCell.h"
#include "support/ProcessState.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/dispatch/VirtualClock.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/ScreenRegistry.h>

#include <gtest/gtest.h>

using namespace ruvo;

namespace {

// Cells made as the screens make them, from the registry, under a theme colour.
class TournamentCells : public ::testing::Test {
protected:
    // The colour has to be set before make() is called, since a band keeps the colour it woke
    // with.
    void SetUp() override
    {
        Ruvo::sharedInstance();
        Ruvo::RUVO_COLOR_PRIMARY.set("#3366CC");
    }

    template <class Cell>
    static std::shared_ptr<Cell> make(const char* name)
    {
        // A function that returns a value cannot use the ASSERT macros, so a failed lookup is
        // recorded with the cell's name and the pointer is returned as it is.
        auto cell = ui::ScreenRegistry::shared().makeView<Cell>(name);
        EXPECT_TRUE(cell) << name;
        return cell;
    }

private:
    // Constructed before SetUp and destroyed after the test body, so the change of colour falls
    // within its lifetime.
    test::ProcessState m_processState;
};

} // namespace

TEST_F(TournamentCells, WakeStyling)
{
    // No cell is filled in this test: the styling has to be there from waking alone.
    const auto light = RuvoUtility::colorFromHex("#ECECEC");
    auto prizes = make<GameTournamentPrizesCell>("GameTournamentPrizesCell");
    EXPECT_EQ(prizes->layer().cornerRadius, 5);
    EXPECT_TRUE(prizes->clipsToBounds());
    EXPECT_EQ(prizes->viewBG->backgroundColor(), light);
    EXPECT_EQ(make<GameTournamentRules>("GameTournamentRules")->viewBG->backgroundColor(), light);
    EXPECT_EQ(make<TrailingTextCell>("TrailingTextCell")->bgView->backgroundColor(), RuvoUtility::colorFromHex("#5E1010"));
    EXPECT_EQ(make<LeaderboardShareCell>("LeaderboardShareCell")->bgView->backgroundColor(),
        RuvoUtility::colorFromHex("#3366CC"));
}

TEST_F(TournamentCells, ABandKeepsThePrimaryColourItWokeWith)
{
    Ruvo::RUVO_COLOR_PRIMARY.set("");
    auto share = make<LeaderboardShareCell>("LeaderboardShareCell");
    auto live = make<LiveHistoryCell>("LiveHistoryCell");
    Ruvo::RUVO_COLOR_PRIMARY.set("#3366CC");
    // The primary colour is read once, on waking. The two cells made before the change stay gray,
    // while one made after it takes the new colour.
    EXPECT_EQ(share->bgView->backgroundColor(), graphics::Color::gray());
    EXPECT_EQ(live->bgView->backgroundColor(), graphics::Color::gray());
    EXPECT_EQ(make<LiveHistoryCell>("LiveHistoryCell")->bgView->backgroundColor(), RuvoUtility::colorFromHex("#3366CC"));
}

TEST_F(TournamentCells, PrizeHeaderAndBands)
{
    auto header = make<GameTournamentPrizesCell>("GameTournamentPrizesCell");
    // What shows the header is that the prizes are present, not how many there are: an empty list
    // shows it, an absent list or a null tournament hides it. An absent percentage leaves the
    // number out but keeps the rest of the text.
    RuvoTournamentData tournament;
    tournament.winner_percent = 25;
    tournament.prizes = std::vector<RuvoTournamentPrize> {};
    header->fill(&tournament);
    EXPECT_FALSE(header->isHidden());
    EXPECT_EQ(header->winnersPercent->text(), "25% Winners");
    tournament.winner_percent.reset();
    header->fill(&tournament);
    EXPECT_EQ(header->winnersPercent->text(), "% Winners");
    tournament.prizes.reset();
    header->fill(&tournament);
    EXPECT_TRUE(header->isHidden());
    // The header was hidden by the fill before, so this shows that fill() also brings it back.
    tournament.prizes = std::vector<RuvoTournamentPrize> { {} };
    header->fill(&tournament);
    EXPECT_FALSE(header->isHidden());
    header->fill(nullptr);
    EXPECT_TRUE(header->isHidden());

    struct Case {
        RuvoTournamentPrize band;
        const char* rank;
        const char* prizeWon;
    };
    // Equal ends give one number, 1 and 1 becoming "Rank: 1", while 4 and 10 become "Rank: 4 to
    // 10". An absent upper end leaves the text open after "to", and with both ends absent there is
    // no "to". The prize and its type are joined by a space that stays when both are missing.
    const Case cases[] = {
        { { .from_rank = 1, .to_rank = 1, .prize = 500, .prize_type = "coins" }, "Rank: 1", "500 coins" },
        { { .from_rank = 4, .to_rank = 10, .prize = 20, .prize_type = "Coins" }, "Rank: 4 to 10", "20 Coins" },
        { { .from_rank = 4 }, "Rank: 4 to ", " " },
        { {}, "Rank: ", " " },
    };
    auto band = make<GameTournamentRankCell>("GameTournamentRankCell");
    for (const auto& c : cases) {
        band->fill(c.band);
        EXPECT_EQ(band->rank->text(), c.rank);
        EXPECT_EQ(band->prizeWon->text(), c.prizeWon);
    }
}

TEST_F(TournamentCells, RulesShowThePlainTextOfTheirHtml)
{
    struct Case {
        std::optional<std::string> rules;
        const char* shown;
    };
    const Case cases[] = {
        { "<p>Play <b>fair</b></p>", "Play fair" },
        { "Play fair", "Play fair" },
        { std::nullopt, "" },
    };
    // One cell serves every case, so the absent rules at the end must clear the text of the case
    // before.
    auto cell = make<GameTournamentRules>("GameTournamentRules");
    for (const auto& c : cases) {
        cell->fill(c.rules);
        EXPECT_EQ(cell->gameRules->text(), c.shown) << c.rules.value_or("(absent)");
        EXPECT_FALSE(cell->gameRules->attributedText()) << "plain characters";
    }
}

TEST_F(TournamentCells, WinTextsJoinedByTwoSpaces)
{
    auto cell = make<TrailingTextCell>("TrailingTextCell");
    // A known text is put in first to show that filling with nothing leaves the label untouched. A
    // reply whose texts are empty or absent hides the label instead, and the next one with texts
    // shows it again.
    cell->winText->setText("from the interface file");
    cell->fill(std::nullopt);
    EXPECT_EQ(cell->winText->text(), "from the interface file");
    EXPECT_FALSE(cell->winText->isHidden());

    // The two spaces go between texts only: A and B become "A  B", and C alone gets none.
    cell->fill(RuvoWinText { .success = true, .texts = std::vector<std::string> { "A", "B" } });
    EXPECT_EQ(cell->winText->text(), "A  B");
    EXPECT_FALSE(cell->winText->isHidden());
    cell->fill(RuvoWinText { .success = true, .texts = std::vector<std::string> {} });
    EXPECT_TRUE(cell->winText->isHidden());
    cell->fill(RuvoWinText { .success = true });
    EXPECT_TRUE(cell->winText->isHidden());
    cell->fill(RuvoWinText { .success = true, .texts = std::vector<std::string> { "C" } });
    EXPECT_EQ(cell->winText->text(), "C");
    EXPECT_FALSE(cell->winText->isHidden());
}

TEST_F(TournamentCells, TheMarqueeSlidesTheWinTextOffToTheLeftAndStartsOverWhenTakenOff)
{
    dispatch::VirtualClock clock;
    auto cell = make<TrailingTextCell>("TrailingTextCell");
    // A frame 300 wide at x 0 has its centre at 150. The slide moves it left by its full width, to
    // x -300 and centre -150.
    cell->winText->setFrame({ 0, 10, 300, 24 });
    ASSERT_EQ(cell->winText->center().x, 150);
    cell->autoScroll();
    const ui::Animation slide { { 0, 10, 300, 24 }, { -300, 10, 300, 24 }, 12, 1,
        ui::Animation::kRepeat | ui::Animation::kCurveLinear };
    EXPECT_EQ(cell->winText->animations(), std::vector { slide }) << "centre x 150 to -150, y as it was";
    clock.advance(3600);
    EXPECT_EQ(cell->winText->animations(), std::vector { slide }) << "it repeats";

    // Removing the animations runs the completion, which starts the slide again as long as the
    // cell exists.
    cell->winText->removeAllAnimations();
    EXPECT_EQ(cell->winText->animations(), std::vector { slide }) << "the completion starts it over";

    // The running marquee does not keep its cell.
    std::weak_ptr<TrailingTextCell> weak = cell;
    // The label is held on its own so that it outlives the cell. With the cell gone, removing the
    // animations has nothing to start them over, and the list stays empty.
    auto label = cell->winText;
    cell.reset();
    EXPECT_TRUE(weak.expired());
    label->removeAllAnimations();
    EXPECT_TRUE(label->animations().empty());
}

TEST_F(TournamentCells, TheMarqueeWithAnimationsOffMovesOnceAndStops)
{
    auto cell = make<TrailingTextCell>("TrailingTextCell");
    cell->winText->setFrame({ 0, 10, 300, 24 });
    // The switch is static, so it holds for views in general and is turned on again right after
    // the call under test.
    ui::View::setAnimationsEnabled(false);
    cell->autoScroll();
    ui::View::setAnimationsEnabled(true);
    // The label jumps straight to the end of the slide: x 150 - 300 = -150, y 10 + 24 / 2 = 22. No
    // animation remains, so here the completion does not start it over.
    EXPECT_EQ(cell->winText->center(), (graphics::Point { -150, 22 }));
    EXPECT_TRUE(cell->winText->animations().empty());
}
