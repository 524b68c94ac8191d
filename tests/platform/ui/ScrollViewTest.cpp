/*
 * Checks where scroll views come to rest and how stack views place their children. A drag is held
 * to the range of the content and reports its progress through callbacks, which have run by the
 * time drag returns; an offset set in code is not held to that range but must be finite. The
 * non-finite test compares two independent answers, the rendered pixel and the hit-tested view, at
 * the same points. The stack tests compare frames with sums of lengths and spacing.
 */
#include "support/GeometryPrinting.h"
#include "support/MainLoop.h"

#include <ruvo/platform/graphics/GraphicsContext.h>
#include <ruvo/platform/graphics/Image.h>
#include <ruvo/platform/graphics/ImageRenderer.h>
#include <ruvo/platform/ui/ScrollView.h>
#include <ruvo/platform/ui/StackView.h>

#include <gtest/gtest.h>

#include <limits>

using namespace ruvo;
using graphics::Point;

TEST(ScrollView, DragComesToRestWithinTheContent)
{
    struct Case {
        const char* what;
        bool paging;
        Point target;
        Point resting;
    };
    // A 300 × 200 view over 1200 × 200 of content.
    const Case cases[] = {
        { "inside", false, { 250, 0 }, { 250, 0 } },
        { "past the end", false, { 5000, 40 }, { 900, 0 } },
        { "before the start", false, { -80, -10 }, { 0, 0 } },
        { "paging rounds to a page", true, { 470, 0 }, { 600, 0 } },
        { "paging rounds down", true, { 420, 0 }, { 300, 0 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto scroll = std::make_shared<ui::ScrollView>();
        scroll->setFrame({ 0, 0, 300, 200 });
        scroll->setContentSize({ 1200, 200 });
        scroll->setPagingEnabled(c.paging);
        std::vector<std::string> calls;
        scroll->willBeginDragging = [&](ui::ScrollView&) { calls.push_back("begin"); };
        // The cast drops the decimals that std::to_string would print for a double, so the entry
        // reads "scroll 250" and matches the expected text.
        scroll->didScroll = [&](ui::ScrollView& view) { calls.push_back("scroll " + std::to_string(static_cast<int>(view.contentOffset().x))); };
        scroll->didEndDragging = [&](ui::ScrollView&, bool decelerate) { calls.push_back(decelerate ? "end decelerating" : "end"); };
        scroll->didEndDecelerating = [&](ui::ScrollView&) { calls.push_back("rest"); };
        EXPECT_TRUE(scroll->drag(c.target));
        EXPECT_EQ(scroll->contentOffset(), c.resting);
        // The exact list fixes both order and count: one scroll, already at the resting place and
        // not at the target, between the begin and end of the drag, then the deceleration and the
        // rest.
        EXPECT_EQ(calls, (std::vector<std::string> { "begin", "scroll " + std::to_string(static_cast<int>(c.resting.x)), "end decelerating", "rest" }));
    }
}

TEST(ScrollView, ProgrammaticOffsetAndRefusedDrags)
{
    auto scroll = std::make_shared<ui::ScrollView>();
    scroll->setFrame({ 0, 0, 300, 200 });
    scroll->setContentSize({ 300, 1000 });
    // With the inset the range for y is -20 to 1000 - 200 = 800. The 5000 set below lies far
    // outside it and is kept, whereas the drag to -100 stops at -20.
    scroll->setContentInset({ .top = 20, .left = 0, .bottom = 0, .right = 0 });
    int animations = 0;
    scroll->didEndScrollingAnimation = [&](ui::ScrollView&) { ++animations; };
    scroll->setContentOffset({ 0, 5000 }, true);
    EXPECT_EQ(scroll->contentOffset(), (Point { 0, 5000 })) << "code may scroll anywhere";
    // Scrolling moves the origin of the bounds, so the two must agree at any offset, even one
    // beyond the content.
    EXPECT_EQ(scroll->bounds().origin, scroll->contentOffset());
    // The end of the animation has been reported by the time setContentOffset returns, so no
    // waiting is needed here.
    EXPECT_EQ(animations, 1);

    EXPECT_TRUE(scroll->drag({ 0, -100 }));
    EXPECT_EQ(scroll->contentOffset(), (Point { 0, -20 })) << "the inset is part of the range";
    scroll->setScrollEnabled(false);
    EXPECT_FALSE(scroll->drag({ 0, 100 }));
    // Scrolling is switched on again first, so that the next refusal can only be due to the
    // disabled interaction.
    scroll->setScrollEnabled(true);
    scroll->setUserInteractionEnabled(false);
    EXPECT_FALSE(scroll->drag({ 0, 100 }));
    EXPECT_EQ(scroll->contentOffset(), (Point { 0, -20 }));
}

// What a finger finds must be what the picture shows there. An offset of NaN
// or infinity has no place to show the content at: it is refused, and the
// view stays where it was scrolled to, drawn and touched alike.
TEST(ScrollView, AnOffsetThatIsNotFiniteIsRefused)
{
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    // Each entry spoils a single coordinate, so a check that looked at x alone, or for NaN alone,
    // would let some of them through.
    const Point offsets[] = {
        { kNaN, 60 },
        { 0, kNaN },
        { kInfinity, 60 },
        { 0, kInfinity },
        { -kInfinity, 60 },
        { 0, -kInfinity },
    };
    for (const auto& offset : offsets) {
        SCOPED_TRACE(::testing::Message() << offset.x << "," << offset.y);
        // A 100 × 100 view on 100 × 300 of content: a blue tile at the top,
        // a red one from 100 to 150, in sight from 40 to 90 once scrolled by 60.
        auto root = std::make_shared<ui::View>(graphics::Rect(0, 0, 100, 100));
        // The names given to these views are the strings drawnAt returns for their colours; a name
        // and its colour have to change together.
        root->setName("root");
        root->setBackgroundColor(graphics::Color::fromRGB(128, 128, 128));
        auto scroll = root->add<ui::ScrollView>("scroll", { 0, 0, 100, 100 });
        scroll->setBackgroundColor(graphics::Color::white());
        scroll->setContentSize({ 100, 300 });
        scroll->add("top", { 0, 0, 100, 50 })->setBackgroundColor(graphics::Color::fromRGB(0, 0, 255));
        scroll->add("tile", { 0, 100, 100, 50 })->setBackgroundColor(graphics::Color::fromRGB(255, 0, 0));
        // A valid offset is set first, so that keeping the old place can be told apart from
        // falling back to zero.
        scroll->setContentOffset({ 0, 60 });

        scroll->setContentOffset(offset);
        EXPECT_EQ(scroll->contentOffset(), (Point { 0, 60 }));
        const auto image = graphics::ImageRenderer(root->frame().size).image([&](graphics::GraphicsContext& context) { root->render(context); });
        ASSERT_TRUE(image);
        auto drawnAt = [&](Point point) -> std::string {
            const auto pixel = image->pixelAt(static_cast<int>(point.x), static_cast<int>(point.y));
            // Colours are compared exactly, so the sampled points must lie away from the edges of
            // the tiles. A pixel of any other colour counts as the root.
            if (pixel == graphics::Rgba { 0, 0, 255, 255 })
                return "top";
            if (pixel == graphics::Rgba { 255, 0, 0, 255 })
                return "tile";
            if (pixel == graphics::Rgba { 255, 255, 255, 255 })
                return "scroll";
            return "root";
        };
        // Scrolled by 60, these points fall on content y 80, 120 and 155: the gap between the
        // tiles, the red tile from 100 to 150, and the space just below it.
        for (const Point point : { Point { 50, 20 }, Point { 50, 60 }, Point { 50, 95 } }) {
            SCOPED_TRACE(::testing::Message() << "at " << point.x << "," << point.y);
            const auto hit = root->hitTest(point);
            ASSERT_TRUE(hit);
            EXPECT_EQ(hit->name(), drawnAt(point));
        }
        // Drawing and touch could agree and still both be wrong, so this pins the picture itself
        // to the offset of 60.
        EXPECT_EQ(drawnAt({ 50, 60 }), "tile");
    }
}

TEST(StackView, ArrangesVisibleViewsAlongItsAxis)
{
    auto stack = std::make_shared<ui::StackView>();
    stack->setFrame({ 0, 0, 200, 300 });
    stack->setAxis(ui::StackView::Axis::Vertical);
    stack->setSpacing(10);
    auto first = std::make_shared<ui::View>(graphics::Rect(0, 0, 50, 40));
    auto second = std::make_shared<ui::View>(graphics::Rect(0, 0, 50, 60));
    auto third = std::make_shared<ui::View>(graphics::Rect(0, 0, 50, 30));
    for (const auto& view : { first, second, third })
        stack->addArrangedSubview(view);
    stack->layoutIfNeeded();
    // 40 + 10 + 60 + 10 = 120. The height of 30 is the view's own, while its width of 50 is
    // stretched to the stack's 200.
    EXPECT_EQ(third->frame(), graphics::Rect(0, 120, 200, 30));

    second->setHidden(true);
    // There is no explicit layout call this time: hiding the view must itself lead to a new layout
    // by the time the main loop has been pumped. The third view then starts at 40 + 10 = 50.
    test::pump();
    EXPECT_EQ(third->frame(), graphics::Rect(0, 50, 200, 30)) << "a hidden view leaves no gap";

    // Leaving the superview also ends the arrangement. The two that remain include the hidden
    // second view, which still counts as arranged. The other direction, tested next, does not
    // hold.
    third->removeFromSuperview();
    EXPECT_EQ(stack->arrangedSubviews().size(), 2U);
    stack->removeArrangedSubview(first);
    EXPECT_EQ(first->superview(), stack) << "it stays a subview";
}

TEST(StackView, SharesTheLengthEqually)
{
    auto stack = std::make_shared<ui::StackView>();
    stack->setFrame({ 0, 0, 320, 100 });
    stack->setSpacing(10);
    stack->setDistribution(ui::StackView::Distribution::FillEqually);
    stack->setAlignment(ui::StackView::Alignment::Center);
    std::vector<std::shared_ptr<ui::View>> items;
    for (int i = 0; i < 3; ++i) {
        items.push_back(std::make_shared<ui::View>(graphics::Rect(0, 0, 10, 40)));
        stack->addArrangedSubview(items.back());
    }
    stack->layoutIfNeeded();
    // The spacing is taken off first: (320 - 2 × 10) / 3 = 100 for each, replacing their own width
    // of 10. The third starts at 2 × (100 + 10) = 220, and centring puts y at (100 - 40) / 2 = 30.
    EXPECT_EQ(items[0]->frame(), graphics::Rect(0, 30, 100, 40));
    EXPECT_EQ(items[2]->frame(), graphics::Rect(220, 30, 100, 40));
}
