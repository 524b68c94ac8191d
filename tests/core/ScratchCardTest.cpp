/*
 * Checks the scratch card: which touches it records, what share it reports, and what it paints.
 * Touches add segments and widen a box around the finger, and the next drawing pass erases the
 * segments from the cover and reports the share of the card that the box covers. That pass runs on
 * the main loop, so a test has to pump the loop before it looks at reports or pixels. The cover is
 * a static shared by all cards, so the fixture clears it before and after each test.
 */
#include "core/widgets/ScratchCard.h"
#include "core/widgets/ScratchDelegate.h"
#include "support/MainLoop.h"
#include "support/ProcessState.h"
#include "support/TempFolder.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/graphics/GraphicsContext.h>
#include <ruvo/platform/graphics/Image.h>
#include <ruvo/platform/graphics/ImageRenderer.h>
#include <ruvo/platform/notify/NotificationCenter.h>
#include <ruvo/platform/store/DefaultsStore.h>
#include <ruvo/platform/ui/Touch.h>

#include <gtest/gtest.h>

using namespace ruvo;
using graphics::Point;
using graphics::Rect;
using ui::TouchPhase;

namespace {

// Keeps the reports in order, so a comparison also catches one too many or one too few.
struct Recorder : ScratchDelegate {
    std::vector<int> reports;
    void scratchPercentageChanged(int percentage) override { reports.push_back(percentage); }
};

std::shared_ptr<const graphics::Image> solidCover(graphics::Size size, graphics::Color color)
{
    return graphics::ImageRenderer(size).image([&](graphics::GraphicsContext& context) {
        context.setFillColor(color);
        context.fillRect({ {}, size });
    });
}

class ScratchCardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A store in a temporary folder keeps a cover saved elsewhere from reaching these tests.
        store::DefaultsStore::standard().reopen(m_folder / "defaults.json");
        Ruvo::scratchCardImage.set(nullptr);
    }
    void TearDown() override { Ruvo::scratchCardImage.set(nullptr); }

    std::shared_ptr<ScratchCard> makeCard(graphics::Size size = { 300, 300 })
    {
        auto card = std::make_shared<ScratchCard>(Rect({}, size));
        card->scratchDelegate = recorder;
        return card;
    }

    // One finger: down at the first point, moved through the others, lifted;
    // then the main loop runs the drawing pass.
    static void scratch(const std::shared_ptr<ScratchCard>& card, const std::vector<Point>& points)
    {
        // A failed check here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(ui::touch(card, TouchPhase::Began, { points.front() }));
        for (std::size_t i = 1; i < points.size(); ++i)
            ui::touch(card, TouchPhase::Moved, { points[i] });
        ui::touch(card, TouchPhase::Ended, { points.back() });
        test::pump();
    }

    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();

private:
    test::ProcessState m_processState;
    test::TempFolder m_folder;
};

} // namespace

TEST_F(ScratchCardTest, ReportsTheShareOfTheBoxAroundTheFinger)
{
    // The share is the box's area over the card's, cut to a whole number. Taps at (60, 90) and
    // (200, 250) give 140 * 160 = 22400 of 90000, so 24. From 95 up it counts as 100: 296 * 296 is
    // 97 per cent. A single tap makes a box without area, which is not reported.
    const struct {
        const char* what;
        graphics::Size size;
        std::vector<std::vector<Point>> fingers; // none: a drawing pass without any touch
        std::vector<int> reports;
    } cases[] = {
        { "an untouched card", { 300, 300 }, {}, {} },
        { "an untouched large card", { 800, 700 }, {}, {} },
        { "a tap", { 300, 300 }, { { { 60, 90 } } }, {} },
        { "a tap near the far corner", { 300, 300 }, { { { 290, 290 } } }, {} },
        { "two taps: the box between their dots", { 300, 300 }, { { { 60, 90 } }, { { 200, 250 } } }, { 24 } },
        { "a short stroke", { 300, 300 }, { { { 100, 100 }, { 150, 120 } } }, { 1 } },
        { "a stroke back toward the origin: its start lowers only the minima", { 300, 300 }, { { { 150, 150 }, { 100, 100 } } }, {} },
        { "nearly corner to corner", { 300, 300 }, { { { 5, 5 }, { 295, 295 } } }, { 93 } },
        { "95 per cent or more", { 300, 300 }, { { { 2, 2 }, { 298, 298 } } }, { 100 } },
        { "a whole large card", { 800, 700 }, { { { 0, 0 }, { 799, 699 } } }, { 100 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        recorder->reports.clear();
        auto card = makeCard(c.size);
        // Without a touch nothing asks for a redraw, so the test asks for one itself.
        if (c.fingers.empty()) {
            card->setNeedsDisplay();
            test::pump();
        }
        for (const auto& finger : c.fingers)
            scratch(card, finger);
        EXPECT_EQ(recorder->reports, c.reports);
    }
}

TEST_F(ScratchCardTest, EveryRedrawReportsTheBoxSoFar)
{
    auto card = makeCard();
    scratch(card, { { 100, 100 }, { 150, 120 } });
    // The box grows from the first stroke and is not started anew: 190 * 190 = 36100 of 90000
    // gives 40.
    scratch(card, { { 10, 10 }, { 200, 200 } });
    // The second box: min (10, 10), max (200, 200).
    EXPECT_EQ(recorder->reports, (std::vector<int> { 1, 40 }));

    // The owner starts the card over; a tap after a swipe adds no dot.
    card->co_ordinates.clear();
    // Clearing the segments alone is not enough, because the reported share comes from these four
    // limits. `swiped` is left as it was, which is why the tap below leaves no dot.
    card->min_x = card->min_y = ScratchCard::kNoMinimum;
    card->max_x = card->max_y = ScratchCard::kNoMaximum;
    card->setNeedsDisplay();
    scratch(card, { { 60, 90 } });
    EXPECT_TRUE(card->co_ordinates.empty());
    EXPECT_EQ(recorder->reports.size(), 2u);

    // An owner that resets to the first values (1000 and 0) gets no report either.
    card->min_x = card->min_y = 1000;
    // Both sides of this box are 0 - 1000. Multiplied, two negative sides give a large positive
    // area, so a check of the area alone would not hold the report back.
    card->max_x = card->max_y = 0;
    card->setNeedsDisplay();
    test::pump();
    EXPECT_EQ(recorder->reports.size(), 2u);
}

TEST_F(ScratchCardTest, LiftedFingerIsAnnouncedBeforeTheDotWithTheCardAsSender)
{
    auto card = makeCard();
    auto other = makeCard();
    std::vector<std::string> heard;
    auto& center = notify::NotificationCenter::defaultCenter();
    // With no sender given, the observer hears every card; the one below names a sender and hears
    // only that one.
    auto anyCard = center.addObserver(ScratchCard::kNotificationName, nullptr, [&](const notify::Notification& note) {
        // The segment count is taken at the moment of the announcement: 0 shows that the dot has
        // not been added yet.
        heard.push_back("any: " + std::to_string(card->co_ordinates.size()) + " segments, from "
            + (note.object == card.get() ? "card" : "other"));
    });
    auto thisCard = center.addObserver(ScratchCard::kNotificationName, card.get(), [&](const notify::Notification&) { heard.push_back("this card"); });

    scratch(card, { { 60, 90 } });
    EXPECT_EQ(heard, (std::vector<std::string> { "any: 0 segments, from card", "this card" }));
    ASSERT_EQ(card->co_ordinates.size(), 1u);
    // A dot is a segment that starts and ends at the same point.
    EXPECT_EQ(card->co_ordinates[0], (ScratchCard::Segment { { 60, 90 }, { 60, 90 } }));

    heard.clear();
    scratch(other, { { 10, 10 }, { 20, 20 } });
    // The count is still that of the first card, which has its one dot. The sender is the other
    // card, so the observer bound to the first stays silent.
    EXPECT_EQ(heard, (std::vector<std::string> { "any: 1 segments, from other" }));

    // A cancelled touch announces nothing and adds no dot.
    heard.clear();
    auto fresh = makeCard();
    ui::touch(fresh, TouchPhase::Began, { { 30, 30 } });
    ui::touch(fresh, TouchPhase::Cancelled, { { 30, 30 } });
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(fresh->co_ordinates.empty());
}

TEST_F(ScratchCardTest, PointsOutsideTheCardAreIgnored)
{
    auto card = makeCard();
    // Three of these points are outside. The right edge itself is one of them: on a card 300 wide,
    // x = 300 is already out.
    scratch(card, { { 100, 100 }, { 120, 100 }, { 320, 100 }, { 150, -1 }, { 300, 150 }, { 140, 140 } });
    // Ignored points do not break the stroke: the next segment starts from the last accepted
    // point, (120, 100).
    EXPECT_EQ(card->co_ordinates, (std::vector<ScratchCard::Segment> { { { 100, 100 }, { 120, 100 } }, { { 120, 100 }, { 140, 140 } } }));
    // The ignored points must not widen the box either, or the share would be too large.
    EXPECT_EQ(card->max_x, 140);
    EXPECT_EQ(card->endPoint, (Point { 140, 140 }));
    EXPECT_TRUE(card->swiped);
}

TEST_F(ScratchCardTest, ErasedStrokesAreTransparentInARenderingOfTheCard)
{
    // Set before the first drawing pass. The image is only 30 by 30, yet it has to cover the whole
    // 300 by 300 card, as the pixel at 299,299 shows.
    Ruvo::scratchCardImage.set(solidCover({ 30, 30 }, graphics::Color::fromRGB(200, 200, 200)));
    auto card = makeCard();
    scratch(card, { { 100, 100 }, { 200, 100 } });
    EXPECT_EQ(card->overlayImage, Ruvo::scratchCardImage.get());

    auto picture = graphics::ImageRenderer({ 300, 300 }).image([&](graphics::GraphicsContext& context) { card->render(context); });
    ASSERT_TRUE(picture);
    const graphics::Rgba cover { 200, 200, 200, 255 };
    // The stroke runs from (100, 100) to (200, 100). Points 20 away from it are erased and points
    // 30 away are not, and the erased band reaches past both ends of the stroke.
    const struct {
        int x, y;
        bool erased;
    } pixels[] = {
        { 150, 100, true }, { 150, 120, true }, { 80, 100, true }, { 215, 110, true },
        { 150, 130, false }, { 70, 100, false }, { 10, 10, false }, { 299, 299, false },
    };
    for (const auto& p : pixels) {
        SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
        if (p.erased)
            EXPECT_EQ(picture->pixelAt(p.x, p.y).alpha, 0);
        else
            EXPECT_EQ(picture->pixelAt(p.x, p.y), cover);
    }
}

TEST_F(ScratchCardTest, CoverFromTheStoredImageOnceThenFromTheStatic)
{
    const auto stored = solidCover({ 10, 10 }, graphics::Color::fromRGB(0, 0, 255));
    // Stored as PNG bytes under the key that the card reads when the static is empty.
    store::DefaultsStore::standard().setData("scratch_Img", crypto::asBytes(stored->pngData()));
    auto first = makeCard();
    first->setNeedsDisplay();
    test::pump();
    auto cover = Ruvo::scratchCardImage.get();
    ASSERT_TRUE(cover) << "the first pass fills the static";
    EXPECT_EQ(cover->pixelAt(5, 5), (graphics::Rgba { 0, 0, 255, 255 }));
    EXPECT_EQ(first->scratchImage, cover);

    // With the stored picture gone, the second card can only get its cover from the static.
    store::DefaultsStore::standard().remove("scratch_Img");
    auto second = makeCard();
    second->setNeedsDisplay();
    test::pump();
    EXPECT_EQ(second->scratchImage, cover);
}

TEST_F(ScratchCardTest, WithoutACoverNothingIsPaintedButTheShareIsReported)
{
    // These bytes cannot be decoded as an image, so the card has neither a stored cover nor a
    // static one.
    store::DefaultsStore::standard().setData("scratch_Img", crypto::asBytes("not a picture"));
    auto card = makeCard();
    scratch(card, { { 100, 100 }, { 150, 120 } });
    EXPECT_EQ(recorder->reports, std::vector<int> { 1 });
    EXPECT_FALSE(Ruvo::scratchCardImage.get());
    EXPECT_FALSE(card->overlayImage);
    // The pass still produces a layer image, but it is fully transparent.
    ASSERT_TRUE(card->layer().contents);
    EXPECT_EQ(card->layer().contents->pixelAt(10, 10).alpha, 0);
}

TEST_F(ScratchCardTest, HoldsItsDelegateWithoutOwningIt)
{
    auto card = makeCard();
    std::weak_ptr<Recorder> watch = recorder;
    // Drops the only strong reference held here. Had the card kept one of its own, the weak
    // pointer would not expire.
    recorder.reset();
    EXPECT_TRUE(watch.expired());
    // With its delegate gone the card still records the stroke and draws, and simply has nobody to
    // report to.
    scratch(card, { { 100, 100 }, { 150, 120 } });
    EXPECT_EQ(card->co_ordinates.size(), 1u);
}
