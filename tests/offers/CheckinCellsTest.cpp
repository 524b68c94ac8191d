/*
 * Builds check-in cells from small JSON replies, with no table or screen around them, and checks
 * what their day cells show. Each test gets its cell from showing(), which decodes a reply, gives
 * the cell a size and configures it, then reads single days from the collection view through
 * day(). The tests cover ticks and open days, centring, milestone days, the prize pop-over and
 * server figures that fit no day. The primary colour is a static of Ruvo, so it is set before a
 * test and emptied after it.
 */
#include "offers/CheckinCollectionViewCell.h"
#include "offers/CheckinOfferCell.h"
#include "support/MainLoop.h"
#include "support/SandboxTest.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/CollectionView.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/ScreenRegistry.h>
#include <ruvo/platform/ui/Touch.h>

#include <gtest/gtest.h>

using namespace ruvo;

namespace {

class CheckinCells : public test::SandboxTest {
protected:
    void SetUp() override
    {
        // The sandbox is set up before the shared instance is asked for, and the colour is written
        // last, so nothing these two steps assign to it can replace the red the tests compare
        // with.
        SandboxTest::SetUp();
        Ruvo::sharedInstance();
        Ruvo::RUVO_COLOR_PRIMARY.set("#FF0000");
    }
    void TearDown() override { Ruvo::RUVO_COLOR_PRIMARY.set(""); }

    // A check-in cell showing the offer (members of one JSON object) as
    // offer `index` of a reply holding only it, its days `width` wide.
    static std::shared_ptr<CheckinOfferCell> showing(const std::string& offer, int index = 0, double width = 600)
    {
        // The caller's members follow a comma, so `offer` must hold at least one member and no
        // braces of its own, or the reply does not decode.
        auto reply = json::Decoder::decode<RuvoAppInfo>(
            R"({"success":true,"info":{"popup_data":{},"offers":[{"offer_type_code":"checkin",)" + offer + "}]}}");
        // An EXPECT, since an ASSERT cannot be used in a function that returns a value. After a
        // failed decode the cell is configured with an empty app info.
        EXPECT_TRUE(reply);
        auto cell = ui::ScreenRegistry::shared().makeView<CheckinOfferCell>("CheckinOfferCell");
        // As a table row holds it: a finger reaches only what lies within the cell.
        cell->setFrame({ 0, 0, width, 250 });
        cell->checkinView->setFrame({ 0, 0, width, 70 });
        cell->configure(reply.value_or(RuvoAppInfo {}), index);
        return cell;
    }

    static std::shared_ptr<CheckinCollectionViewCell> day(const CheckinOfferCell& cell, int row)
    {
        // Null when the collection view has no cell at that row or one of another class, so
        // callers assert the result before reading it.
        return std::dynamic_pointer_cast<CheckinCollectionViewCell>(cell.checkinView->cellForItem({ 0, row }));
    }
};

} // namespace

// Rows count from 0 and days from 1: with a streak of 3, rows 0 to 2 (Day 1 to Day 3) are ticked
// and row 3, Day 4, is the first open one.
TEST_F(CheckinCells, DaysBeforeTheStreakAreTickedTheOthersOpen)
{
    auto cell = showing(R"("total_streak":7,"streak":3)");
    ASSERT_EQ(cell->checkinView->numberOfItems(0), 7);
    // The same red as the "#FF0000" given in SetUp.
    const auto primary = graphics::Color::fromRGB(255, 0, 0);
    for (int row = 0; row < 7; ++row) {
        SCOPED_TRACE(row);
        auto shown = day(*cell, row);
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->checkintitle->text(), "Day " + std::to_string(row + 1));
        EXPECT_TRUE(shown->checkinImg->isHidden());
        EXPECT_FALSE(shown->checkBox->isHidden());
        if (row < 3) {
            EXPECT_EQ(shown->checkBox->title(ui::ControlState::Normal), "\u2713");
            EXPECT_EQ(shown->checkBox->backgroundColor(), primary);
            EXPECT_TRUE(shown->circleBox->isHidden());
        } else {
            EXPECT_EQ(shown->checkBox->title(ui::ControlState::Normal), "");
            EXPECT_EQ(shown->checkBox->backgroundColor(), graphics::Color::white());
            EXPECT_EQ(shown->checkBox->layer().borderColor, primary);
            EXPECT_FALSE(shown->circleBox->isHidden());
        }
        // The outer ends of the run have no neighbour, so the first day hides its left piece and
        // the last day its right one.
        EXPECT_EQ(shown->leftSpace->isHidden(), row == 0);
        EXPECT_EQ(shown->rightSpace->isHidden(), row == 6);
    }
}

TEST_F(CheckinCells, ShortRunsAreCentred)
{
    struct Case {
        int days;
        double side;
    };
    // The sides fit days of 60 points with gaps of 10 in a width of 320. Three days take 3 * 60 +
    // 2 * 10 = 200, leaving 60 a side; five take 340, giving -10. Seven would give -80 by the same
    // sum, but a run that long is expected to start at 0.
    const Case cases[] = { { 3, 60 }, { 5, -10 }, { 1, 130 }, { 7, 0 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.days);
        auto cell = showing(R"("total_streak":)" + std::to_string(c.days), 0, 320);
        EXPECT_EQ(cell->insetForSection(*cell->checkinView, 0), (graphics::EdgeInsets { 0, c.side, 0, c.side }));
        EXPECT_EQ(cell->sizeForItem(*cell->checkinView, { 0, 0 }), (graphics::Size { 60, 60 }));
    }
    // A single day is both first and last, so both of its side pieces are hidden.
    auto single = showing(R"("total_streak":1)");
    EXPECT_TRUE(day(*single, 0)->leftSpace->isHidden());
    EXPECT_TRUE(day(*single, 0)->rightSpace->isHidden());
}

TEST_F(CheckinCells, MilestoneDayShowsWonOnceReachedElseItsCurrency)
{
    const auto coin = url("/images/coin.png");
    struct Case {
        int streak;
        const char* caption;
        std::string picture;
    };
    // The milestone is Day 3, so a streak of 3 already wins it and 5 is past it, while 2 falls one
    // short and keeps the day's caption and the currency picture.
    const Case cases[] = {
        { 3, "WON", url("/images/Won.png") },
        { 5, "WON", url("/images/Won.png") },
        { 2, "Day 3", coin },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.streak);
        auto cell = showing(R"("total_streak":5,"streak":)" + std::to_string(c.streak) + R"(,"currency_icon_url":")"
            + coin + R"(","milestones":[{"value":"3","min_price":10,"max_price":50}])");
        test::pump();
        // The milestone's value "3" is a string counted from 1, hence row 2.
        auto prize = day(*cell, 2);
        ASSERT_TRUE(prize);
        EXPECT_EQ(prize->checkintitle->text(), c.caption);
        EXPECT_FALSE(prize->checkinImg->isHidden());
        EXPECT_TRUE(prize->checkBox->isHidden());
        EXPECT_TRUE(prize->circleBox->isHidden());
        EXPECT_EQ(prize->checkinImg->imageAddress(), c.picture);
    }
}

TEST_F(CheckinCells, TappingAPrizeDayShowsItsRange)
{
    // Milestones on Day 3 and Day 4, rows 2 and 3. The second leaves out min_price.
    auto cell = showing(R"("total_streak":4,"streak":1,"milestones":[{"value":"3","min_price":10,"max_price":50},)"
                        R"({"value":"4","max_price":80}])");
    auto prize = day(*cell, 2);
    ASSERT_TRUE(prize && prize->winView->isHidden());
    EXPECT_TRUE(cell->checkinView->select({ 0, 2 }));
    EXPECT_FALSE(prize->winView->isHidden());
    EXPECT_EQ(prize->prizeValue->text(), "\u20B910 to \u20B950");
    EXPECT_TRUE(cell->checkinView->indexPathsForSelectedItems().empty()) << "deselected at once";

    EXPECT_TRUE(cell->checkinView->select({ 0, 3 }));
    EXPECT_EQ(day(*cell, 3)->prizeValue->text(), "\u20B90 to \u20B980") << "an absent price reads 0";

    EXPECT_TRUE(ui::tap(prize->winView));
    EXPECT_TRUE(prize->winView->isHidden()) << "a tap on the pop-over closes it";

    auto plain = day(*cell, 0);
    // Day 1 has no milestone, so its pop-over is opened by hand to see that a tap on the day
    // closes it.
    plain->winView->setHidden(false);
    // On its caption: the pop-over over the day's centre closes itself when tapped.
    EXPECT_TRUE(ui::tap(plain, plain->checkintitle->center()));
    EXPECT_TRUE(plain->winView->isHidden()) << "a day without a prize closes its pop-over";
}

// Server figures used to be trusted as indexes and counts.
TEST_F(CheckinCells, AnyServerDataShowsWithoutACrash)
{
    struct Case {
        const char* offer;
        int index;
        int days;
    };
    // Negative and absent day counts give no days, as do indexes 1 and -1, since the reply holds
    // only offer 0. 9000000000 does not fit 32 bits and ends at the cap of 366 days. In the last
    // case the streak exceeds the three days, and the values "x", " 2", "-1" and a missing one
    // mark no day, so " 2" is not trimmed to 2.
    const Case cases[] = {
        { R"("total_streak":-4,"streak":2)", 0, 0 },
        { R"("streak":2)", 0, 0 },
        { R"("total_streak":3)", 1, 0 },
        { R"("total_streak":3)", -1, 0 },
        { R"("total_streak":9000000000,"streak":-3)", 0, 366 },
        { R"("total_streak":3,"streak":99,"milestones":[{"value":"x"},{"value":" 2"},{"value":"-1"},{}])", 0, 3 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offer);
        auto cell = showing(c.offer, c.index, 300);
        EXPECT_EQ(cell->checkinView->numberOfItems(0), c.days);
        for (const auto& shown : cell->checkinView->visibleCells()) {
            auto dayCell = std::dynamic_pointer_cast<CheckinCollectionViewCell>(shown);
            EXPECT_TRUE(dayCell->checkinImg->isHidden()) << "no milestone that does not parse";
        }
        // Without days there is no first cell to tap.
        if (c.days) {
            // On its caption: the day's check box covers its centre.
            auto first = day(*cell, 0);
            ASSERT_TRUE(first);
            EXPECT_TRUE(ui::tap(first, first->checkintitle->center()));
        }
    }
}
