#include "platform/ui/ScrollView.h"
#include "platform/ui/StackView.h"
#include "support/MainLoop.h"

#include <gtest/gtest.h>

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
        scroll->didScroll = [&](ui::ScrollView& view) { calls.push_back("scroll " + std::to_string(static_cast<int>(view.contentOffset().x))); };
        scroll->didEndDragging = [&](ui::ScrollView&, bool decelerate) { calls.push_back(decelerate ? "end decelerating" : "end"); };
        scroll->didEndDecelerating = [&](ui::ScrollView&) { calls.push_back("rest"); };
        EXPECT_TRUE(scroll->drag(c.target));
        EXPECT_EQ(scroll->contentOffset(), c.resting);
        EXPECT_EQ(calls, (std::vector<std::string> { "begin", "scroll " + std::to_string(static_cast<int>(c.resting.x)), "end decelerating", "rest" }));
    }
}

TEST(ScrollView, ProgrammaticOffsetAndRefusedDrags)
{
    auto scroll = std::make_shared<ui::ScrollView>();
    scroll->setFrame({ 0, 0, 300, 200 });
    scroll->setContentSize({ 300, 1000 });
    scroll->setContentInset({ .top = 20, .left = 0, .bottom = 0, .right = 0 });
    int animations = 0;
    scroll->didEndScrollingAnimation = [&](ui::ScrollView&) { ++animations; };
    scroll->setContentOffset({ 0, 5000 }, true);
    EXPECT_EQ(scroll->contentOffset(), (Point { 0, 5000 })) << "code may scroll anywhere";
    EXPECT_EQ(scroll->bounds().origin, scroll->contentOffset());
    EXPECT_EQ(animations, 1);

    EXPECT_TRUE(scroll->drag({ 0, -100 }));
    EXPECT_EQ(scroll->contentOffset(), (Point { 0, -20 })) << "the inset is part of the range";
    scroll->setScrollEnabled(false);
    EXPECT_FALSE(scroll->drag({ 0, 100 }));
    scroll->setScrollEnabled(true);
    scroll->setUserInteractionEnabled(false);
    EXPECT_FALSE(scroll->drag({ 0, 100 }));
    EXPECT_EQ(scroll->contentOffset(), (Point { 0, -20 }));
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
    EXPECT_EQ(third->frame(), graphics::Rect(0, 120, 200, 30));

    second->setHidden(true);
    test::pump();
    EXPECT_EQ(third->frame(), graphics::Rect(0, 50, 200, 30)) << "a hidden view leaves no gap";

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
    EXPECT_EQ(items[0]->frame(), graphics::Rect(0, 30, 100, 40));
    EXPECT_EQ(items[2]->frame(), graphics::Rect(220, 30, 100, 40));
}
