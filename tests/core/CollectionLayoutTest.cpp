/*
 * Checks the wallet cell and the two collection classes that lay such cells out: a flow layout
 * that packs items from the left, and a collection view that asks its parent for the height of its
 * content. Strip supplies item sizes and the section inset as both data source and delegate, and
 * collectionOf connects it to whichever view class a test needs. Tests then reload and either read
 * frames directly or let layout passes and the main loop settle them. Expected frames are worked
 * out for a width of 375.
 */
#include "core/widgets/CollectionViewFlowLayout.h"
#include "core/widgets/DynamicHeightCollectionView.h"
#include "core/widgets/ReferralWalletCell.h"
#include "navigation/ScreenRegistration.h"
#include "support/GeometryPrinting.h"
#include "support/MainLoop.h"

#include <ruvo/platform/ui/CollectionViewCell.h>
#include <ruvo/platform/ui/CollectionViewDataSource.h>
#include <ruvo/platform/ui/CollectionViewDelegate.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/ScreenRegistry.h>
#include <ruvo/platform/ui/StackView.h>

#include <gtest/gtest.h>

using namespace ruvo;
using graphics::EdgeInsets;
using graphics::Rect;
using graphics::Size;
using ui::IndexPath;

namespace {

// One section of wallet cells whose sizes and inset the test chooses.
struct Strip : ui::CollectionViewDataSource, ui::CollectionViewDelegate {
    // The item count and the sizes both come from this vector, so an index below the count is
    // valid here. After changing it a test must call reloadData for the view to see the new items.
    std::vector<Size> sizes;
    EdgeInsets inset;

    int numberOfItems(ui::CollectionView&, int) override { return static_cast<int>(sizes.size()); }
    std::shared_ptr<ui::CollectionViewCell> cellForItem(ui::CollectionView& view, IndexPath indexPath) override
    {
        auto cell = view.dequeue<ReferralWalletCell>("ReferralWalletCell", indexPath);
        cell->balance->setText(std::to_string(indexPath.item() * 100));
        return cell;
    }
    std::optional<Size> sizeForItem(ui::CollectionView&, IndexPath indexPath) override
    {
        return sizes[static_cast<std::size_t>(indexPath.item())];
    }
    std::optional<EdgeInsets> insetForSection(ui::CollectionView&, int) override { return inset; }
};

template <class View>
std::shared_ptr<View> collectionOf(const std::shared_ptr<Strip>& strip, Rect frame)
{
    // Registration comes first so that the cell can be made by the name given to registerCell
    // below. The data source and the delegate are the same strip.
    registerScreens();
    auto view = std::make_shared<View>();
    view->setFrame(frame);
    view->registerCell("ReferralWalletCell", "ReferralWalletCell");
    view->setDataSource(strip);
    view->setDelegate(strip);
    return view;
}

// Builds sizes that differ in width alone; the height of 50 is what the expected line positions
// are computed from.
std::vector<Size> widths(std::initializer_list<double> list)
{
    std::vector<Size> sizes;
    for (double width : list)
        sizes.push_back({ width, 50 });
    return sizes;
}

} // namespace

TEST(CollectionViewFlowLayout, LinesItemsUpFromTheLeft)
{
    // Items follow each other 8 points apart and must end before 375 - 10 = 365. From x 226 a
    // width of 138 ends at 364 and fits, while 139 ends at 365 and wraps to x 10, y 50 + 8 = 58.
    // In the fourth row 0 + 100 + 8 + 260 = 368 wraps as well, but its top stays 0. The single
    // item sits centred, at (375 - 100) / 2 = 137.5.
    const struct {
        const char* what;
        std::vector<Size> sizes;
        EdgeInsets inset;
        std::vector<Rect> frames;
    } cases[] = {
        { "three fit, the fourth wraps under the third", widths({ 100, 100, 100, 100 }), { 0, 10, 0, 10 },
            { { 10, 0, 100, 50 }, { 118, 0, 100, 50 }, { 226, 0, 100, 50 }, { 10, 58, 100, 50 } } },
        { "ending one point short of the width less 10 fits", widths({ 100, 100, 138 }), { 0, 10, 0, 10 },
            { { 10, 0, 100, 50 }, { 118, 0, 100, 50 }, { 226, 0, 138, 50 } } },
        { "ending exactly at the width less 10 wraps", widths({ 100, 100, 139 }), { 0, 10, 0, 10 },
            { { 10, 0, 100, 50 }, { 118, 0, 100, 50 }, { 10, 58, 139, 50 } } },
        { "after an item at x 0 the wrapped one keeps its own top", widths({ 100, 260 }), {},
            { { 0, 0, 100, 50 }, { 10, 0, 260, 50 } } },
        { "a single item stays where the base put it", widths({ 100 }), { 0, 10, 0, 10 }, { { 137.5, 0, 100, 50 } } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto strip = std::make_shared<Strip>();
        strip->sizes = c.sizes;
        strip->inset = c.inset;
        auto view = collectionOf<ui::CollectionView>(strip, { 0, 0, 375, 600 });
        view->setCollectionViewLayout(std::make_shared<CollectionViewFlowLayout>());
        view->reloadData();

        std::vector<Rect> frames;
        for (const auto& attributes : view->collectionViewLayout()->layoutAttributesForElements(view->bounds()))
            frames.push_back(attributes.frame);
        // Whole lists are compared, so a missing, extra or reordered item fails as well as a
        // misplaced one.
        EXPECT_EQ(frames, c.frames);
        // The collection view places its cells by them.
        for (std::size_t i = 0; i < c.frames.size(); ++i)
            EXPECT_EQ(view->cellForItem({ 0, static_cast<int>(i) })->frame(), c.frames[i]);
    }
}

TEST(DynamicHeightCollectionView, AStackViewGivesItTheHeightOfItsContent)
{
    auto strip = std::make_shared<Strip>();
    strip->sizes = widths({ 100, 100, 100, 100 });
    // The view starts with an empty frame, so its final size has to come from the stack.
    auto view = collectionOf<DynamicHeightCollectionView>(strip, {});
    auto stack = std::make_shared<ui::StackView>();
    stack->setAxis(ui::StackView::Axis::Vertical);
    stack->setFrame({ 0, 0, 375, 800 });
    stack->addArrangedSubview(view);
    test::pump();
    // Three items a line, lines 10 apart.
    EXPECT_EQ(view->frame(), (Rect { 0, 0, 375, 110 }));

    // Seven items make lines of three, three and one: 3 * 50 + 2 * 10 = 170. The four before made
    // two lines, 50 + 10 + 50 = 110.
    strip->sizes = widths({ 100, 100, 100, 100, 100, 100, 100 });
    view->reloadData();
    test::pump();
    EXPECT_EQ(view->frame(), (Rect { 0, 0, 375, 170 }));
}

TEST(DynamicHeightCollectionView, InvalidatesOncePerMismatch)
{
    auto strip = std::make_shared<Strip>();
    strip->sizes = widths({ 100, 100, 100, 100 });
    auto parent = std::make_shared<ui::View>(Rect { 0, 0, 375, 800 });

    // Sized to its content already: nothing to tell.
    auto fitting = collectionOf<DynamicHeightCollectionView>(strip, { 0, 0, 375, 110 });
    parent->addSubview(fitting);
    fitting->reloadData();
    parent->layoutIfNeeded();
    // A second pass is forced to show that laying out again at the right size does not trouble the
    // parent either.
    fitting->setNeedsLayout();
    fitting->layoutIfNeeded();
    EXPECT_FALSE(parent->needsLayout());
    // Taken out so that the parent's state below depends on the second view alone.
    fitting->removeFromSuperview();

    // Another size: the parent hears of it once, even when it does not resize the view.
    auto fixed = collectionOf<DynamicHeightCollectionView>(strip, { 0, 0, 375, 60 });
    parent->addSubview(fixed);
    // Settles the layout that adding the view may have asked for, so the request seen after the
    // reload comes from the mismatch between 60 and the content's 110.
    parent->layoutIfNeeded();
    fixed->reloadData();
    fixed->layoutIfNeeded();
    EXPECT_TRUE(parent->needsLayout());
    // The parent's pass lays the view out again: the same mismatch is not told twice,
    // or the two would lay each other out on every turn of the main loop.
    parent->layoutIfNeeded();
    EXPECT_FALSE(parent->needsLayout());
    EXPECT_FALSE(fixed->needsLayout());
}

TEST(ReferralWalletCell, RoundedPanelThatDoesNotClip)
{
    registerScreens();
    auto cell = ui::ScreenRegistry::shared().makeView<ReferralWalletCell>("ReferralWalletCell");
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->whiteView->layer().cornerRadius, 15);
    EXPECT_FALSE(cell->whiteView->clipsToBounds());
    // The named subviews and the cell's members must be the same objects, or text set through a
    // member would not show in the cell.
    EXPECT_EQ(cell->find<ui::Label>("balance"), cell->balance);
    EXPECT_EQ(cell->find<ui::Label>("rewardType"), cell->rewardType);
    EXPECT_EQ(cell->find<ui::ImageView>("rewardIcon"), cell->rewardIcon);
    cell->setFrame({ 0, 0, 160, 60 });
    cell->layoutIfNeeded();
    EXPECT_EQ(cell->whiteView->frame(), (Rect { 0, 0, 160, 60 }));
}
