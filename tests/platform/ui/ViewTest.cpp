/*
 * Checks how a tree of views keeps its order, ownership, window membership, touch rules, layout
 * timing and size constraints. The tests build small trees by hand and read the results back
 * through the views' public accessors. Layout and drawing are put off to a later turn of the main
 * loop, so tests that depend on them either call test::pump to let that turn run or force the pass
 * with layoutIfNeeded and displayIfNeeded. CountingView and WidthFillingCard make such a pass
 * visible, one through counters and the other through the frame it gives its content.
 */
#include "support/MainLoop.h"

#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/LayoutConstraint.h>
#include <ruvo/platform/ui/Window.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace ruvo;

namespace {

// Gives the names in the order of subviews(), where index 0 is the bottom and the last entry is on
// top. A test can then compare a whole stacking order in one expression.
std::vector<std::string> names(const ui::View& view)
{
    std::vector<std::string> out;
    for (const auto& subview : view.subviews())
        out.push_back(subview->name());
    return out;
}

// Counts its layout and display passes.
class CountingView : public ui::View {
public:
    int layouts = 0;
    int draws = 0;

protected:
    void layoutSubviews() override { ++layouts; }
    void draw(graphics::GraphicsContext&, graphics::Rect) override { ++draws; }
};

// A card whose content takes its width, set when the card is laid out.
class WidthFillingCard : public ui::View {
public:
    // Made here but not yet a subview: the test has to add it to the card. Its width comes from
    // the card's layout pass, so reading that width tells whether the pass has run.
    std::shared_ptr<ui::View> content = std::make_shared<ui::View>();

protected:
    void layoutSubviews() override { content->setFrame({ 0, 0, bounds().size.width, 20 }); }
};

} // namespace

TEST(View, SubviewsInZOrder)
{
    auto root = std::make_shared<ui::View>();
    auto a = root->add("a");
    auto b = root->add("b");
    auto c = std::make_shared<ui::View>();
    c->setName("c");
    root->insertSubview(c, 0);
    EXPECT_EQ(names(*root), (std::vector<std::string> { "c", "a", "b" }));

    // The view is already a subview, so this is a move: the list keeps three entries and does not
    // gain a second "a".
    root->addSubview(a);
    EXPECT_EQ(names(*root), (std::vector<std::string> { "c", "b", "a" })) << "adding again brings it to the top";

    auto other = std::make_shared<ui::View>();
    other->addSubview(b);
    EXPECT_EQ(names(*root), (std::vector<std::string> { "c", "a" })) << "a view has one superview";
    EXPECT_EQ(b->superview(), other);

    // From here the weak pointer watches c. After the removal the local variable is the last
    // owner, so resetting it must destroy the view; a reference left behind in root would keep
    // weakC alive.
    std::weak_ptr<ui::View> weakC = c;
    c->removeFromSuperview();
    c->removeFromSuperview(); // no superview: nothing happens
    EXPECT_EQ(c->superview(), nullptr);
    c.reset();
    EXPECT_TRUE(weakC.expired()) << "the superview held it";
}

// Removals leave slots behind until the list is read or they pile up; moves
// and inserts in between must still find each view where it is. Checked
// against a plain list after each burst of changes.
TEST(View, SubviewOrderHoldsThroughBurstsOfChanges)
{
    auto root = std::make_shared<ui::View>();
    std::vector<std::shared_ptr<ui::View>> views;
    for (int i = 0; i < 12; ++i) {
        views.push_back(std::make_shared<ui::View>());
        views.back()->setName(std::to_string(i));
    }
    // The plain list that root is checked against. Each change below is made to both, and names
    // serve as keys because every view has its own number.
    std::vector<std::string> expected;
    // The seed is fixed, so a failing burst fails again on the next run. The output of mt19937 is
    // set by the C++ standard, and pick uses a plain remainder because the results of the standard
    // distributions may differ between libraries.
    std::mt19937 random(41);
    auto pick = [&](std::size_t bound) { return static_cast<std::size_t>(random() % bound); };
    for (int burst = 0; burst < 300; ++burst) {
        // Makes one to six changes without reading root's list in between. Reading it after every
        // change would never let several removals pile up before a move or an insert.
        for (auto changes = 1 + pick(6); changes > 0; --changes) {
            const auto& view = views[pick(views.size())];
            auto at = std::find(expected.begin(), expected.end(), view->name());
            if (pick(3) == 0) {
                view->removeFromSuperview();
                // A view that is not in the tree may be picked as well; removing it must change
                // nothing, so the plain list stays as it is too.
                if (at != expected.end())
                    expected.erase(at);
                continue;
            }
            // Runs up to two past the current size, so that indexes beyond the end are tried as
            // well. With 4 views listed the index is 0 to 6, and one that is too large must put
            // the view on top.
            const auto index = pick(expected.size() + 3);
            root->insertSubview(view, index);
            // The old place is erased before the insert, so the index counts places in the list
            // without the view itself. Moving a to index 1 in a, b, c gives b, a, c. The clamp
            // below also uses the size after the erase.
            if (at != expected.end())
                expected.erase(at);
            expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(std::min(index, expected.size())), view->name());
        }
        // Stops at the first burst that differs, since every later one would start from a list
        // that is already wrong.
        ASSERT_EQ(names(*root), expected) << "after burst " << burst;
        for (const auto& subview : root->subviews())
            ASSERT_EQ(subview->superview(), root);
    }
}

TEST(View, RefusesToContainItself)
{
    // Must exist before the refused calls, because it is asked afterwards for what they logged.
    log::Capture console;
    auto root = std::make_shared<ui::View>();
    auto child = root->add("child");
    auto grandchild = child->add("grandchild");
    // Root is two levels above grandchild, so the check has to look at all ancestors and not just
    // at the direct superview. The next call covers the shortest loop, a view added to itself.
    grandchild->addSubview(root);
    root->addSubview(root);
    EXPECT_EQ(root->superview(), nullptr);
    EXPECT_EQ(grandchild->subviews().size(), 0U);
    EXPECT_TRUE(console.contains("refused"));
}

TEST(View, WindowMembership)
{
    auto window = std::make_shared<ui::Window>();
    auto panel = std::make_shared<ui::View>();
    auto label = panel->add<ui::Label>("label");
    EXPECT_EQ(label->window(), nullptr);
    // Only the panel is added, yet the label inside it must report the window too: membership
    // follows the chain of superviews and reaches views that were nested beforehand.
    window->addSubview(panel);
    EXPECT_EQ(label->window(), window);
    EXPECT_EQ(window->window(), window);
    panel->removeFromSuperview();
    EXPECT_EQ(label->window(), nullptr);
}

TEST(View, CanReceiveTouches)
{
    struct Case {
        const char* what;
        std::function<void(ui::View& parent, ui::Button& button)> change;
        bool touchable;
    };
    // Each case changes a fresh parent and button, so no setting carries over to the next one. The
    // two alpha cases enclose the limit: at 0.005 the parent counts as invisible and blocks its
    // button, at 0.05 it does not.
    const Case cases[] = {
        { "plain", [](ui::View&, ui::Button&) { }, true },
        { "hidden", [](ui::View&, ui::Button& button) { button.setHidden(true); }, false },
        { "hidden parent", [](ui::View& parent, ui::Button&) { parent.setHidden(true); }, false },
        { "transparent parent", [](ui::View& parent, ui::Button&) { parent.setAlpha(0.005); }, false },
        { "faint parent", [](ui::View& parent, ui::Button&) { parent.setAlpha(0.05); }, true },
        { "parent takes no touches", [](ui::View& parent, ui::Button&) { parent.setUserInteractionEnabled(false); }, false },
        { "disabled", [](ui::View&, ui::Button& button) { button.setEnabled(false); }, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto parent = std::make_shared<ui::View>();
        auto button = parent->add<ui::Button>("button");
        c.change(*parent, *button);
        EXPECT_EQ(button->canReceiveTouches(), c.touchable);
    }
    EXPECT_FALSE(std::make_shared<ui::Label>()->canReceiveTouches()) << "labels take no touches unless told to";
    EXPECT_FALSE(std::make_shared<ui::ImageView>()->canReceiveTouches());
}

TEST(View, LayoutAndDisplayRunOnALaterTurn)
{
    auto view = std::make_shared<CountingView>();
    view->setFrame({ 0, 0, 100, 100 });
    view->setNeedsDisplay();
    view->setNeedsDisplay();
    // The sum is zero only if neither pass has run; the setters have merely marked the view.
    EXPECT_EQ(view->layouts + view->draws, 0);
    test::pump();
    EXPECT_EQ(view->layouts, 1);
    EXPECT_EQ(view->draws, 1) << "asked twice, drawn once";

    view->setFrame({ 10, 10, 100, 100 }); // moved, not resized
    test::pump();
    EXPECT_EQ(view->layouts, 1);
    // A new child marks its superview for layout, which is why the forced call on the next line
    // has work to do.
    view->add("child");
    view->layoutIfNeeded(); // forced
    EXPECT_EQ(view->layouts, 2);
    view->setNeedsDisplay();
    view->displayIfNeeded();
    EXPECT_EQ(view->draws, 2);
    test::pump();
    // Two layouts and two draws so far. The forced passes must clear their marks, or the turn run
    // by pump would repeat them and raise the sum.
    EXPECT_EQ(view->layouts + view->draws, 4) << "nothing left for the later turn";
}

// A card resized in a list that went before its layout ran, then put in
// another: the new list's layout lays the card out.
TEST(View, AViewMovedOnFromASuperviewThatWentIsLaidOutInItsNewOne)
{
    // Runs once with the new list fully at rest and once with a layout already pending in it, as
    // the card's own pending layout has to be found in both states.
    for (const bool busy : { false, true }) {
        SCOPED_TRACE(busy ? "into a list with another subview to lay out" : "into a list at rest");
        auto card = std::make_shared<WidthFillingCard>();
        card->addSubview(card->content);
        {
            // Goes away at the end of this block with no turn of the main loop in between, so the
            // card leaves it still marked for layout.
            auto oldList = std::make_shared<ui::View>(graphics::Rect(0, 0, 390, 844));
            oldList->addSubview(card);
            card->setFrame({ 0, 0, 300, 100 });
        }
        auto list = std::make_shared<ui::View>(graphics::Rect(0, 0, 390, 844));
        // Clears the list's own first layout, so that what follows starts from a list with nothing
        // pending.
        list->layoutIfNeeded();
        if (busy)
            list->add("header", { 0, 0, 390, 40 })->setNeedsLayout();
        list->addSubview(card);
        list->layoutIfNeeded();
        // The card was made 300 wide in the old list, and its content takes that width only in
        // layoutSubviews. Any other value means that the card's pass was skipped.
        EXPECT_EQ(card->content->frame().width(), 300);
    }
}

TEST(LayoutConstraint, SizeConstraintsSetTheFrame)
{
    auto table = std::make_shared<ui::View>(graphics::Rect(0, 100, 390, 200));
    // The factory only describes the constraint. The table's height stays 200 until addConstraint
    // makes it active, and then becomes 300 while origin and width stay.
    auto heightConstraint = ui::LayoutConstraint::height(table, 300);
    EXPECT_FALSE(heightConstraint->isActive());
    table->addConstraint(heightConstraint);
    EXPECT_TRUE(heightConstraint->isActive());
    EXPECT_EQ(table->frame(), graphics::Rect(0, 100, 390, 300));
    heightConstraint->setConstant(88);
    EXPECT_EQ(table->frame().height(), 88);

    // A banner's ratio constraint is swapped, never stacked.
    auto banner = std::make_shared<ui::ImageView>();
    // The height of 100 is what the ratios work from: ratio 3 gives a width of 300, and ratio 1
    // gives 100.
    banner->setFrame({ 0, 0, 0, 100 });
    auto wide = ui::LayoutConstraint::aspectRatio(banner, 3);
    wide->setPriority(999);
    banner->addConstraint(wide);
    EXPECT_EQ(banner->frame().width(), 300);
    auto square = ui::LayoutConstraint::aspectRatio(banner, 1);
    // The old ratio goes before the new one comes, so the two never compete for the same width.
    banner->removeConstraint(wide);
    banner->addConstraint(square);
    EXPECT_EQ(banner->constraints(), (std::vector { square }));
    EXPECT_FALSE(wide->isActive());
    EXPECT_EQ(banner->frame().width(), 100);

    // Were it still active, a ratio of 5 would make the banner 500 wide.
    wide->setConstant(5); // inactive: the frame stays
    EXPECT_EQ(banner->frame().width(), 100);
}
