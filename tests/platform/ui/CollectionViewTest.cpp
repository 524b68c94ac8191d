
/*
 * Checks where a flow layout puts items, which cells a collection view builds and reuses, and how
 * selection reaches the delegate. `Strip` is both data source and delegate: a test fills in its
 * sizes and insets, calls `reloadData`, and reads back the visible cells' frames or the calls that
 * `Strip` recorded. The sizes must be set before the reload, since they also give the number of
 * items. Most expected positions follow from a gap of 10 between items and between lines, which
 * applies unless a test changes it.
 */
#include "support/GeometryPrinting.h"

#include <ruvo/platform/ui/CollectionView.h>
#include <ruvo/platform/ui/CollectionViewCell.h>
#include <ruvo/platform/ui/CollectionViewDataSource.h>
#include <ruvo/platform/ui/CollectionViewDelegate.h>
#include <ruvo/platform/ui/FlowLayout.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/ScreenRegistry.h>

#include <gtest/gtest.h>

using namespace ruvo;
using graphics::EdgeInsets;
using graphics::Rect;
using graphics::Size;
using ui::IndexPath;

namespace {

class DayCell : public ui::CollectionViewCell {
public:
    // The label is created here and used by `cellForItem` without a check, so this must have run
    // by the time `dequeue` returns a cell.
    void awakeFromNib() override { checkintitle = add<ui::Label>("checkintitle", { 0, 0, 60, 20 }); }
    std::shared_ptr<ui::Label> checkintitle;
};

// One section of items whose sizes and insets the test chooses.
struct Strip : ui::CollectionViewDataSource, ui::CollectionViewDelegate {
    // Gives both the number of items and their sizes, so an index path within the reported count
    // is always a valid index here.
    std::vector<Size> sizes;
    // When empty, the section inset set on the layout itself applies; the subclass test relies on
    // this.
    std::optional<EdgeInsets> inset;
    // Every index path a cell was asked for, in order. Tests use it to see that items off screen
    // are not built.
    std::vector<IndexPath> built;
    std::vector<std::string> events;

    int numberOfItems(ui::CollectionView&, int) override { return static_cast<int>(sizes.size()); }
    std::shared_ptr<ui::CollectionViewCell> cellForItem(ui::CollectionView& view, IndexPath indexPath) override
    {
        built.push_back(indexPath);
        auto cell = view.dequeue<DayCell>("DayCell", indexPath);
        cell->checkintitle->setText("Day " + std::to_string(indexPath.item() + 1));
        return cell;
    }
    std::optional<Size> sizeForItem(ui::CollectionView&, IndexPath indexPath) override
    {
        return sizes[static_cast<std::size_t>(indexPath.item())];
    }
    std::optional<EdgeInsets> insetForSection(ui::CollectionView&, int) override { return inset; }
    void didSelectItem(ui::CollectionView& view, IndexPath indexPath) override
    {
        events.push_back("select " + std::to_string(indexPath.item()));
        // Deselects from inside the selection callback, so by the time `select` returns nothing is
        // selected any more.
        view.deselectItem(indexPath, false);
    }
    void didDeselectItem(ui::CollectionView&, IndexPath indexPath) override { events.push_back("deselect " + std::to_string(indexPath.item())); }
};

// Moves every item after the first to the right of the one before when it fits, else to a new row at x 10.
class LeftAlignedLayout : public ui::FlowLayout {
public:
    // Works on the list the base class returns, so the base layout's own frames stay as they were.
    // Each item is placed against the one before it, which has already been moved. The first item
    // of the list keeps its base position.
    std::vector<ui::LayoutAttributes> layoutAttributesForElements(Rect rect) const override
    {
        auto attributes = FlowLayout::layoutAttributesForElements(rect);
        const double width = collectionViewContentSize().width;
        for (std::size_t i = 1; i < attributes.size(); ++i) {
            const auto& previous = attributes[i - 1].frame;
            auto& frame = attributes[i].frame;
            // With a width of 375 and items of 100, the second goes to 118 and the third to 226,
            // ending at 326, below the limit of 365. The fourth would end at 434, so it starts a
            // new row at x 10, 8 below the third.
            if (previous.maxX() + 8 + frame.width() < width - 10)
                frame.origin = { previous.maxX() + 8, previous.y() };
            else
                frame.origin = { 10, previous.maxY() + 8 };
        }
        return attributes;
    }
};

struct CollectionFixture : ::testing::Test {
    std::shared_ptr<Strip> strip = std::make_shared<Strip>();
    std::shared_ptr<ui::CollectionView> view = std::make_shared<ui::CollectionView>();

    void SetUp() override
    {
        ui::ScreenRegistry::shared().registerView<DayCell>("DayCell");
        view->registerCell("DayCell", "DayCell");
        view->setDataSource(strip);
        view->setDelegate(strip);
    }

    // Covers visible cells only, so items outside the view are missing from the result.
    std::vector<Rect> frames() const
    {
        std::vector<Rect> out;
        for (const auto& cell : view->visibleCells())
            out.push_back(cell->frame());
        return out;
    }
};

std::vector<Size> squares(int count, double side)
{
    return std::vector<Size>(static_cast<std::size_t>(count), Size { side, side });
}

} // namespace

TEST_F(CollectionFixture, FlowLayoutPlacesItemsByWidthsAndInsets)
{
    struct Case {
        const char* what;
        Size viewSize;
        std::vector<Size> sizes;
        EdgeInsets inset;
        ui::FlowLayout::ScrollDirection direction;
        std::vector<Rect> frames;
        Size contentSize;
    };
    using Direction = ui::FlowLayout::ScrollDirection;
    // In the third case seven items need 7 × 60 + 6 × 10 = 480, but the sixth starts at 350, past
    // the view's 320, so five frames are listed. In the fourth, the insets leave 355: three items
    // of 100 fit, and the remaining 55 is split into two gaps of 27.5, giving x 10, 137.5 and 265.
    // The fourth item, alone, is centred at 10 + 255 / 2 = 137.5. In the fifth, three items would
    // need 320 of 300, so two share a line as high as the taller one, and the lower one sits at
    // (80 - 40) / 2 = 20.
    const Case cases[] = {
        { "three days centred by their insets", { 320, 60 }, squares(3, 60), { 0, 60, 0, 60 }, Direction::Vertical,
            { { 60, 0, 60, 60 }, { 130, 0, 60, 60 }, { 200, 0, 60, 60 } }, { 320, 60 } },
        { "five days wider than the view: negative insets", { 320, 60 }, squares(5, 60), { 0, -10, 0, -10 }, Direction::Vertical,
            { { -10, 0, 60, 60 }, { 60, 0, 60, 60 }, { 130, 0, 60, 60 }, { 200, 0, 60, 60 }, { 270, 0, 60, 60 } }, { 320, 60 } },
        { "seven days in a horizontal strip", { 320, 60 }, squares(7, 60), {}, Direction::Horizontal,
            { { 0, 0, 60, 60 }, { 70, 0, 60, 60 }, { 140, 0, 60, 60 }, { 210, 0, 60, 60 }, { 280, 0, 60, 60 } }, { 480, 60 } },
        { "lines spread to the width; a lone item centred", { 375, 400 }, squares(4, 100), { 5, 10, 5, 10 }, Direction::Vertical,
            { { 10, 5, 100, 100 }, { 137.5, 5, 100, 100 }, { 265, 5, 100, 100 }, { 137.5, 115, 100, 100 } }, { 375, 220 } },
        { "items centred across a line of mixed heights", { 300, 400 }, { { 100, 40 }, { 100, 80 }, { 100, 60 } }, { 0, 0, 0, 0 }, Direction::Vertical,
            { { 0, 20, 100, 40 }, { 200, 0, 100, 80 }, { 100, 90, 100, 60 } }, { 300, 150 } },
        { "an item wider than the line keeps to the inset", { 200, 400 }, { { 260, 30 } }, { 0, 15, 0, 15 }, Direction::Vertical,
            { { 15, 0, 260, 30 } }, { 200, 30 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        view->setFrame({ { 0, 0 }, c.viewSize });
        // The view and its layout are kept from case to case, so the direction is set anew each
        // time, before the reload.
        view->collectionViewLayout()->setScrollDirection(c.direction);
        strip->sizes = c.sizes;
        strip->inset = c.inset;
        view->reloadData();
        EXPECT_EQ(frames(), c.frames);
        EXPECT_EQ(view->contentSize(), c.contentSize);
    }
}

// Items of mixed sizes, centred across their lines, do not start in index
// order: the search for those a rectangle meets must still find each one.
TEST_F(CollectionFixture, ItemsMeetingARectangleAreThoseAPlainFilterFinds)
{
    for (auto direction : { ui::FlowLayout::ScrollDirection::Vertical, ui::FlowLayout::ScrollDirection::Horizontal }) {
        view->setFrame({ 0, 0, 300, 300 });
        view->collectionViewLayout()->setScrollDirection(direction);
        strip->sizes.clear();
        // Gives widths from 40 to 109 and heights from 20 to 109 in a scattered but repeatable
        // order.
        for (int i = 0; i < 60; ++i)
            strip->sizes.push_back({ 40.0 + (i * 37) % 70, 20.0 + (i * 53) % 90 });
        strip->inset = EdgeInsets { 5, 5, 5, 5 };
        view->reloadData();
        const auto& layout = *view->collectionViewLayout();
        // A rectangle large enough to meet every item, which gives the full list that the plain
        // filter works on.
        const auto all = layout.layoutAttributesForElements({ -1e6, -1e6, 2e6, 2e6 });
        ASSERT_EQ(all.size(), 60U);
        // Starts before the content and moves by 17 with a band 45 deep, so neighbouring bands
        // overlap and none of the content in their range is skipped.
        for (double along = -40; along < 2000; along += 17) {
            const bool vertical = direction == ui::FlowLayout::ScrollDirection::Vertical;
            const Rect rect = vertical ? Rect { 0, along, 300, 45 } : Rect { along, 0, 45, 300 };
            std::vector<IndexPath> expected, found;
            for (const auto& attributes : all) {
                if (attributes.frame.intersects(rect))
                    expected.push_back(attributes.indexPath);
            }
            for (const auto& attributes : layout.layoutAttributesForElements(rect))
                found.push_back(attributes.indexPath);
            // Compares the order as well as the items, so the search has to return them in the
            // same order as the full list.
            ASSERT_EQ(found, expected) << "at " << along;
            for (const auto& attributes : all)
                ASSERT_EQ(layout.layoutAttributesForItem(attributes.indexPath)->frame, attributes.frame);
        }
    }
}

TEST_F(CollectionFixture, ASubclassRewritesWhereItemsGo)
{
    view->setFrame({ 0, 0, 375, 600 });
    view->setCollectionViewLayout(std::make_shared<LeftAlignedLayout>());
    view->collectionViewLayout()->setSectionInset({ 0, 10, 0, 10 });
    strip->sizes = squares(4, 100);
    view->reloadData();
    EXPECT_EQ(frames(), (std::vector<Rect> { { 10, 0, 100, 100 }, { 118, 0, 100, 100 }, { 226, 0, 100, 100 }, { 10, 108, 100, 100 } }));
    // The base layout has rows of three and one: 100 + 10 + 100 = 210. The moved items end at 208,
    // which does not count.
    EXPECT_EQ(view->contentSize(), (Size { 375, 210 })) << "the content stays the base layout's";
    EXPECT_EQ(view->collectionViewLayout()->layoutAttributesForItem({ 0, 1 })->frame, Rect(137.5, 0, 100, 100))
        << "the base layout's own attributes are untouched";
}

TEST_F(CollectionFixture, BuildsOnlyItemsOnScreenAndReusesTheirCells)
{
    view->setFrame({ 0, 0, 100, 200 });
    // Without line gaps, item n starts at n × 100. The view, 200 high, then shows exactly two
    // items, and the third, which only touches the bottom edge, is not built.
    view->collectionViewLayout()->setMinimumLineSpacing(0);
    strip->sizes = squares(50, 100);
    view->reloadData();
    EXPECT_EQ(strip->built, (std::vector<IndexPath> { { 0, 0 }, { 0, 1 } }));
    EXPECT_EQ(view->contentSize(), (Size { 100, 5000 }));
    auto first = view->cellForItem({ 0, 0 });

    strip->built.clear();
    // 4800 / 100 = 48, so the last two items come into view and both first cells leave it. No
    // reload or layout call follows: moving the offset is enough to change the cells.
    view->setContentOffset({ 0, 4800 });
    EXPECT_EQ(view->indexPathsForVisibleItems(), (std::vector<IndexPath> { { 0, 48 }, { 0, 49 } }));
    EXPECT_EQ(view->cellForItem({ 0, 0 }), nullptr);
    EXPECT_EQ(view->cellForItem({ 0, 48 }), first) << "the first cell into the pool is the first out";
    // Item 48 shows "Day 49", so the reused cell was filled again by the data source and did not
    // keep its old text.
    EXPECT_EQ(std::static_pointer_cast<DayCell>(first)->checkintitle->text(), "Day 49");
    EXPECT_EQ(first->frame(), Rect(0, 4800, 100, 100));
}

TEST_F(CollectionFixture, SelectionIsATapOnAnItem)
{
    view->setFrame({ 0, 0, 320, 60 });
    view->collectionViewLayout()->setScrollDirection(ui::FlowLayout::ScrollDirection::Horizontal);
    strip->sizes = squares(10, 60);
    view->reloadData();
    // Items are 70 apart, so item 8 starts at 560, beyond the view's 320. An item without a cell
    // on screen cannot be tapped, and the delegate hears nothing of it.
    EXPECT_FALSE(view->select({ 0, 8 })) << "off screen";
    EXPECT_TRUE(view->select({ 0, 2 }));
    EXPECT_TRUE(view->indexPathsForSelectedItems().empty()) << "the delegate deselected it";
    EXPECT_FALSE(view->cellForItem({ 0, 2 })->isSelected());
    EXPECT_TRUE(view->select({ 0, 3 }));
    EXPECT_EQ(strip->events, (std::vector<std::string> { "select 2", "select 3" })) << "deselecting in code tells the delegate nothing";
}
