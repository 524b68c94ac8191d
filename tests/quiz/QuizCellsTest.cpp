/*
 * Checks the quiz cells as the screen registry builds them: by class name, with their outlets in
 * place and their colours set. The primary colour is a static setting shared by the whole program,
 * and a cell takes it while it is loaded, so the order of setting the colour and loading a cell
 * decides the result. The fixture starts the Ruvo singleton before each test and resets the colour
 * after it. The last test covers how an image cell swaps its one aspect constraint.
 */
#include "quiz/RuvoQuizLeaderboardButtonsCell.h"
#include "quiz/RuvoQuizLeaderboardErrorCell.h"
#include "quiz/RuvoQuizLeaderboardImgCell.h"
#include "quiz/RuvoQuizPrizeCell.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/LayoutConstraint.h>
#include <ruvo/platform/ui/ScreenRegistry.h>

#include <gtest/gtest.h>

using namespace ruvo;

namespace {

// The colour of the marked tab and its underline in a cell that was loaded before the theme was
// set.
const auto kGray = graphics::Color::gray();
const auto kRed = graphics::Color::fromRGB(255, 0, 0);

class QuizCellsTest : public ::testing::Test {
protected:
    void SetUp() override { Ruvo::sharedInstance(); }
    // The setting outlives the test, so without this the red theme would carry over into cells
    // loaded by later tests.
    void TearDown() override { Ruvo::RUVO_COLOR_PRIMARY.set(""); }

    template <class Cell>
    static std::shared_ptr<Cell> load(const std::string& className)
    {
        // The registry finds the cell by its name, while the template argument gives the type that
        // lets tests reach the outlets as members. The check below is an EXPECT because ASSERT
        // macros cannot be used in a function that returns a value.
        auto cell = ui::ScreenRegistry::shared().makeView<Cell>(className);
        EXPECT_TRUE(cell) << className;
        return cell;
    }
};

} // namespace

TEST_F(QuizCellsTest, EveryCellIsRegisteredWithItsOutletsByName)
{
    // The names are those the cells' subviews carry. They are looked up with find, so renaming a
    // view in a layout shows up here.
    const struct {
        const char* cell;
        std::vector<const char*> outlets;
    } cases[] = {
        { "RuvoQuizBannerCell", { "quizMainImg", "quizTime", "quizTitle" } },
        { "RuvoQuizPrizeCell", { "quizMainImg", "quizTitle", "quizTime", "leaderboardBtn", "prizeBtn", "underlineView" } },
        { "RuvoQuizLeaderboardButtonsCell", { "prizeBtn", "leaderboardBtn", "underlineView" } },
        { "RuvoQuizLeaderboardErrorCell", { "quizMainImg", "errorMsg", "prizeBtn", "leaderboardBtn", "underlineView" } },
        { "RuvoQuizLeaderboardImgCell", { "quizMainImg" } },
        { "RuvoQuizPrizeRankingCell", { "headingTitle", "leftTitle", "rightTitle", "bgView" } },
        { "RuvoQuizPrizeDetailCell", { "txtView" } },
        { "RuvoQuizWinnerCell", { "topTitle", "firstPlace", "secondPlace", "thirdPlace" } },
        { "RuvoQuizWinnerHeadingCell", { "rank", "score", "userName", "prize" } },
    };
    for (const auto& c : cases) {
        auto cell = ui::ScreenRegistry::shared().makeView(c.cell);
        // Ends the test when a cell is missing, because the lines below dereference it.
        ASSERT_TRUE(cell) << c.cell;
        EXPECT_EQ(cell->className(), c.cell);
        for (const char* outlet : c.outlets)
            EXPECT_TRUE(cell->find(outlet)) << c.cell << "." << outlet;
    }
}

TEST_F(QuizCellsTest, TheMarkedTabKeepsThePrimaryColourOfItsLoading)
{
    Ruvo::RUVO_COLOR_PRIMARY.set("");
    // Loaded before the theme is set and looked at after, which shows that the colour is read once
    // and not followed.
    auto early = load<RuvoQuizPrizeCell>("RuvoQuizPrizeCell");
    Ruvo::RUVO_COLOR_PRIMARY.set("#FF0000");
    EXPECT_EQ(early->prizeBtn->titleColor(ui::ControlState::Normal), kGray);
    EXPECT_EQ(early->underlineView->backgroundColor(), kGray) << "the theme that came later changes nothing";

    auto prize = load<RuvoQuizPrizeCell>("RuvoQuizPrizeCell");
    auto buttons = load<RuvoQuizLeaderboardButtonsCell>("RuvoQuizLeaderboardButtonsCell");
    auto error = load<RuvoQuizLeaderboardErrorCell>("RuvoQuizLeaderboardErrorCell");
    // Laid out in their rows of the quiz home.
    for (const auto& [cell, height] : { std::pair<std::shared_ptr<ui::View>, double> { prize, 370 }, { buttons, 46 }, { error, 350 } }) {
        // The underline is compared with its button's frame further down, so each cell needs a
        // real size and a finished layout first. layoutIfNeeded does this at once, without waiting
        // for the main loop.
        cell->setFrame({ 0, 0, 390, height });
        cell->layoutIfNeeded();
    }
    // Names the marked tab of each cell: the prize button in the prize cell, the leaderboard
    // button in the other two. The unmarked button is listed as well, to show that the theme
    // leaves it alone.
    const struct {
        const char* name;
        std::shared_ptr<ui::Button> marked;
        std::shared_ptr<ui::Button> other;
        std::shared_ptr<ui::View> underline;
    } cases[] = {
        { "prize", prize->prizeBtn, prize->leaderboardBtn, prize->underlineView },
        { "buttons", buttons->leaderboardBtn, buttons->prizeBtn, buttons->underlineView },
        { "error", error->leaderboardBtn, error->prizeBtn, error->underlineView },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.marked->titleColor(ui::ControlState::Normal), kRed);
        EXPECT_EQ(c.underline->backgroundColor(), kRed);
        EXPECT_EQ(c.other->titleColor(ui::ControlState::Normal), graphics::Color::black()) << "the layout's colour";
        EXPECT_EQ(c.underline->frame().x(), c.marked->frame().x()) << "the line stands under the marked tab";
        // The top of the line meets the bottom edge of the button, with no gap and no overlap.
        EXPECT_EQ(c.underline->frame().y(), c.marked->frame().maxY());
        EXPECT_EQ(c.underline->frame().width(), c.marked->frame().width());
    }
    EXPECT_EQ(prize->prizeBtn->currentTitle(), "Prize");
    EXPECT_EQ(prize->leaderboardBtn->currentTitle(), "Leaderboard");
}

TEST_F(QuizCellsTest, AnAspectConstraintReplacesTheOneBefore)
{
    auto cell = load<RuvoQuizLeaderboardImgCell>("RuvoQuizLeaderboardImgCell");
    EXPECT_FALSE(cell->aspectConstraint());
    // A freshly loaded cell brings no constraint of its own, so whatever is found on the image
    // later was put there through the setter.
    EXPECT_TRUE(cell->quizMainImg->constraints().empty());

    auto first = ui::LayoutConstraint::aspectRatio(cell->quizMainImg, 2);
    auto second = ui::LayoutConstraint::aspectRatio(cell->quizMainImg, 3);
    cell->setAspectConstraint(first);
    // Setting the second has to take the first off the image view as well. With both active,
    // ratios 2 and 3 would ask for different sizes of the same image.
    cell->setAspectConstraint(second);
    EXPECT_EQ(cell->aspectConstraint(), second);
    EXPECT_EQ(cell->quizMainImg->constraints(), std::vector { second });
    EXPECT_EQ(second->priority(), 999);
    EXPECT_FALSE(first->isActive());

    // Null clears the constraint: the cell forgets it, and it is also taken off the image view and
    // becomes inactive.
    cell->setAspectConstraint(nullptr);
    EXPECT_FALSE(cell->aspectConstraint());
    EXPECT_TRUE(cell->quizMainImg->constraints().empty());
    EXPECT_FALSE(second->isActive());
}
