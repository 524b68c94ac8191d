
/*
 * Checks a table view that builds cells just for the rows on screen and takes them back into a
 * pool. ListScreen serves as both data source and delegate: tests fill its maps and counts, call
 * reloadData, then read which rows it was asked to build and which events it got. RowCell stands
 * for cells that report no height and TallCell for those that do; cellForRow picks between them by
 * the reportedHeights map. The fixture connects these for each test, and a change to the screen's
 * data takes effect at the next reload.
 */
#include "support/GeometryPrinting.h"

#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/ScreenRegistry.h>
#include <ruvo/platform/ui/TableView.h>
#include <ruvo/platform/ui/TableViewCell.h>
#include <ruvo/platform/ui/TableViewDataSource.h>
#include <ruvo/platform/ui/TableViewDelegate.h>
#include <ruvo/platform/ui/Touch.h>

#include <gtest/gtest.h>

#include <set>

using namespace ruvo;
using ui::IndexPath;

namespace {

// Counts constructions, so a cell that comes back from the pool adds nothing. It lives outside the
// fixture and would carry over between tests if SetUp did not reset it.
int cellsMade = 0;

// A row cell with a title and a badge that its screen only ever shows.
class RowCell : public ui::TableViewCell {
public:
    RowCell() { ++cellsMade; }
    void awakeFromNib() override
    {
        titleLbl = add<ui::Label>("titleLbl", { 10, 0, 200, 20 });
        badge = add("badge", { 250, 0, 20, 20 });
        // Hidden once, when the cell is made. Nothing hides it again later, and the reuse test
        // depends on that.
        badge->setHidden(true);
        panel = add("panel", { 0, 20, 200, 20 });
        actionBtn = add<ui::Button>("actionBtn", { 300, 0, 40, 40 });
    }
    // Counts and resets nothing, so whatever the last row left on the cell is still there when the
    // next row fills it.
    void prepareForReuse() override { ++reuses; }

    std::shared_ptr<ui::Label> titleLbl;
    std::shared_ptr<ui::View> badge;
    std::shared_ptr<ui::View> panel;
    std::shared_ptr<ui::Button> actionBtn;
    int reuses = 0;
};

// A cell whose height comes from its content, which it places when laid out.
class TallCell : public ui::TableViewCell {
public:
    double height = -1;
    // What the cell shows, set without marking it; and what it last laid out.
    std::string content;
    std::string laidOut;
    std::shared_ptr<ui::Button> actionBtn;
    void awakeFromNib() override { actionBtn = add<ui::Button>("actionBtn"); }
    // Gives a height but no width of its own; -1 stands for no value in either place, and is also
    // the height until cellForRow sets one.
    graphics::Size intrinsicContentSize() const override { return { -1, height }; }

protected:
    void layoutSubviews() override
    {
        // Placed from the bottom right corner, so the button is in the right spot only if layout
        // ran after the cell got its final size. For 375 × 120 that is x 325 and y 70.
        actionBtn->setFrame({ bounds().width() - 50, bounds().height() - 50, 40, 40 });
        // Copied during layout and not when content is set, so a difference between the two means
        // that the cell was not laid out again.
        laidOut = content;
    }
};

// A table that counts its passes over the rows on screen.
class PassCountingTable : public ui::TableView {
public:
    int passes = 0;

protected:
    void updatePass() override
    {
        // Counted before the base class does its work, and from the table's construction onwards,
        // so passes during SetUp would show up too.
        ++passes;
        TableView::updatePass();
    }
};

// The screen: sections of rows, with optional heights, headers and footers.
struct ListScreen : ui::TableViewDataSource, ui::TableViewDelegate {
    std::vector<int> rowsPerSection { 100 };
    // A row missing from this map gets nullopt from heightForRow, which leaves its height to the
    // table's own setting. The header and footer maps work the same way.
    std::map<IndexPath, double> rowHeights;
    std::map<int, double> headerHeights;
    std::map<int, double> footerHeights;
    std::map<IndexPath, double> reportedHeights; // rows drawn with a TallCell
    // Each request for a cell in the order it came, repeats included. Tests clear it before a
    // scroll to see just the rows that scroll asked for.
    std::vector<IndexPath> built;
    std::vector<std::string> events;
    std::function<void(ui::TableView&, IndexPath)> onSelect;

    int numberOfSections(ui::TableView&) override { return static_cast<int>(rowsPerSection.size()); }
    // Indexed without a check, so the table must ask only for sections below the count given by
    // numberOfSections.
    int numberOfRows(ui::TableView&, int section) override { return rowsPerSection[static_cast<std::size_t>(section)]; }
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, IndexPath indexPath) override
    {
        // Recorded before the dequeue, so a request that ends without a cell is listed as well.
        built.push_back(indexPath);
        if (auto reported = reportedHeights.find(indexPath); reported != reportedHeights.end()) {
            auto cell = table.dequeue<TallCell>("TallCell", indexPath);
            cell->height = reported->second;
            // A plain member is assigned, which does not tell the cell that it needs layout. The
            // test of reused cells relies on this.
            cell->content = "Row " + std::to_string(indexPath.row);
            return cell;
        }
        auto cell = table.dequeue<RowCell>("RowCell", indexPath);
        // Without a registration dequeue gives null, and the table is handed that null to deal
        // with.
        if (!cell)
            return nullptr;
        cell->titleLbl->setText("Row " + std::to_string(indexPath.row));
        // Shows the badge for row 0 but has no branch to hide it for the others, so a reused cell
        // can carry it to another row.
        if (indexPath.row == 0)
            cell->badge->setHidden(false);
        return cell;
    }
    std::optional<double> heightForRow(ui::TableView&, IndexPath indexPath) override
    {
        auto it = rowHeights.find(indexPath);
        return it == rowHeights.end() ? std::nullopt : std::optional(it->second);
    }
    std::optional<double> heightForHeader(ui::TableView&, int section) override
    {
        // The count comes first because operator[] would add an entry of height 0 for a missing
        // section, and later calls would then take that for an answer.
        return headerHeights.count(section) ? std::optional(headerHeights[section]) : std::nullopt;
    }
    std::optional<double> heightForFooter(ui::TableView&, int section) override
    {
        return footerHeights.count(section) ? std::optional(footerHeights[section]) : std::nullopt;
    }
    std::shared_ptr<ui::View> viewForHeader(ui::TableView&, int section) override
    {
        events.push_back("header " + std::to_string(section));
        auto view = std::make_shared<ui::View>();
        // The name lets a test find the header among the table's subviews and tell one section
        // from another.
        view->setName("header" + std::to_string(section));
        return view;
    }
    void didSelectRow(ui::TableView& table, IndexPath indexPath) override
    {
        // Logged before the callback runs, so the event is kept in order even if onSelect reloads
        // the table.
        events.push_back("select " + std::to_string(indexPath.row));
        if (onSelect)
            onSelect(table, indexPath);
    }
    void didDeselectRow(ui::TableView&, IndexPath indexPath) override { events.push_back("deselect " + std::to_string(indexPath.row)); }
};

struct TableFixture : ::testing::Test {
    std::shared_ptr<ListScreen> screen = std::make_shared<ListScreen>();
    std::shared_ptr<PassCountingTable> table = std::make_shared<PassCountingTable>();

    void SetUp() override
    {
        // Two steps are needed: the shared registry learns how to make the class by name, then
        // registerCell ties a reuse identifier of this table to that name.
        ui::ScreenRegistry::shared().registerView<RowCell>("RowCell");
        ui::ScreenRegistry::shared().registerView<TallCell>("TallCell");
        table->setFrame({ 0, 0, 375, 600 });
        table->registerCell("RowCell", "RowCell");
        table->registerCell("TallCell", "TallCell");
        table->setDataSource(screen);
        table->setDelegate(screen);
        cellsMade = 0;
    }

    // Keeps the row and drops the section, so it suits tests with one section; with more, rows of
    // different sections would look the same.
    std::vector<int> visibleRows() const
    {
        std::vector<int> rows;
        for (auto indexPath : table->indexPathsForVisibleRows())
            rows.push_back(indexPath.row);
        return rows;
    }
    // Both ends are included: range(0, 13) holds 14 rows.
    static std::vector<int> range(int from, int to)
    {
        std::vector<int> rows;
        for (int row = from; row <= to; ++row)
            rows.push_back(row);
        return rows;
    }
    std::vector<int> builtRows() const
    {
        std::vector<int> rows;
        for (auto indexPath : screen->built)
            rows.push_back(indexPath.row);
        return rows;
    }
};

} // namespace

TEST_F(TableFixture, BuildsOnlyTheRowsOnScreenAndReusesTheirCells)
{
    table->reloadData();
    // 600 / 44 is about 13.6, so 14 rows are needed. Row 13 runs from 13 × 44 = 572 to 616 and is
    // cut by the lower edge.
    EXPECT_EQ(builtRows(), range(0, 13)) << "600 points show rows 0 to 13, the last one in part";
    EXPECT_EQ(visibleRows(), range(0, 13));
    EXPECT_EQ(cellsMade, 14);
    EXPECT_EQ(table->contentSize(), (graphics::Size { 375, 4400 }));
    EXPECT_EQ(table->cellForRow({ 0, 13 })->frame(), graphics::Rect(0, 572, 375, 44));
    EXPECT_EQ(table->cellForRow({ 0, 14 }), nullptr);
    EXPECT_EQ(table->cellForRow({ 0, 50 }), nullptr);

    auto firstCell = table->cellForRow({ 0, 0 });
    // Only the addresses are compared with the later set, to show that the very same cells are in
    // use after the scroll.
    std::set<ui::TableViewCell*> before;
    for (const auto& cell : table->visibleCells())
        before.insert(cell.get());

    screen->built.clear();
    table->scrollToRow({ 0, 80 }, ui::TableView::ScrollPosition::Top, false);
    // 80 × 44 = 3520. The view then ends at 4120, inside row 93, which starts at 4092, so again 14
    // rows are in sight.
    EXPECT_EQ(table->contentOffset(), (graphics::Point { 0, 3520 }));
    EXPECT_EQ(builtRows(), range(80, 93));
    EXPECT_EQ(visibleRows(), range(80, 93));
    EXPECT_EQ(cellsMade, 14) << "no new cells: the pool gave them back";
    std::set<ui::TableViewCell*> after;
    for (const auto& cell : table->visibleCells())
        after.insert(cell.get());
    EXPECT_EQ(after, before);
    EXPECT_EQ(table->cellForRow({ 0, 0 }), nullptr) << "off screen";

    // Row 0's cell went into the pool first, so row 80 got it, with the badge
    // that only row 0 shows: stale until a screen hides it.
    auto reused = std::static_pointer_cast<RowCell>(table->cellForRow({ 0, 80 }));
    EXPECT_EQ(reused, firstCell);
    EXPECT_EQ(reused->titleLbl->text(), "Row 80");
    EXPECT_FALSE(reused->badge->isHidden());
    EXPECT_EQ(reused->reuses, 1);
    EXPECT_EQ(reused->frame(), graphics::Rect(0, 3520, 375, 44));
    EXPECT_EQ(reused->superview(), table);
    EXPECT_EQ(table->subviews().size(), 14U) << "cells off screen are no subviews";
}

TEST_F(TableFixture, ScrollingBuildsRowsAsTheyComeIntoView)
{
    table->reloadData();
    screen->built.clear();
    std::vector<int> seenInDidScroll;
    // Asks the table from within the callback, which catches cells that would be put in place only
    // after it.
    table->didScroll = [&](ui::ScrollView&) { seenInDidScroll = visibleRows(); };

    // Row 0 ends exactly at 44, and touching the edge does not count as visible. The lower edge at
    // 644 falls in row 14, which starts at 616.
    table->setContentOffset({ 0, 44 });
    EXPECT_EQ(builtRows(), std::vector<int> { 14 });
    EXPECT_EQ(seenInDidScroll, range(1, 14)) << "the cells are in place when didScroll runs";
    EXPECT_EQ(table->cellForRow({ 0, 0 }), nullptr);

    // The view now covers 10 to 610. Row 14 starts at 616 and leaves, row 0 returns and is the one
    // row built; the twelve or so between them keep their cells.
    table->setContentOffset({ 0, 10 }); // row 0 shows again at the top
    EXPECT_EQ(visibleRows(), range(0, 13));
    EXPECT_EQ(builtRows(), (std::vector<int> { 14, 0 }));

    EXPECT_TRUE(table->drag({ 0, 99999 }));
    // 4400 - 600 = 3800, and 3800 / 44 is about 86.4, so row 86 is the first in sight, in part.
    EXPECT_EQ(table->contentOffset(), (graphics::Point { 0, 3800 })) << "a drag rests at the end of the content";
    EXPECT_EQ(visibleRows(), range(86, 99));
    EXPECT_EQ(cellsMade, 14);
}

TEST_F(TableFixture, ContentSizeCountsHeadersRowsAndFooters)
{
    screen->rowsPerSection = { 3, 2 };
    screen->headerHeights = { { 0, 30 }, { 1, 25 } };
    screen->footerHeights = { { 1, 15 } };
    screen->rowHeights = { { { 1, 1 }, 100 } };
    table->setSectionFooterHeight(5); // section 0 takes it; the delegate answers for section 1
    // The table takes the height of 50 from this view and replaces its width of 10 with its own
    // 375.
    auto top = std::make_shared<ui::View>(graphics::Rect(0, 0, 10, 50));
    table->setTableHeaderView(top);
    table->setFrame({ 0, 0, 375, 200 });
    table->reloadData();

    // 50 + (30 + 3 × 44 + 5) + (25 + 44 + 100 + 15)
    EXPECT_EQ(table->contentSize().height, 401);
    EXPECT_EQ(table->rectForRow({ 0, 0 }), graphics::Rect(0, 80, 375, 44));
    // Section 0 ends at 50 + 30 + 132 + 5 = 217. The header of section 1 takes that to 242 and its
    // first row to 286.
    EXPECT_EQ(table->rectForRow({ 1, 1 }), graphics::Rect(0, 286, 375, 100));
    EXPECT_EQ(top->frame(), graphics::Rect(0, 0, 375, 50));
    EXPECT_EQ(table->headerView(0)->frame(), graphics::Rect(0, 50, 375, 30));
    EXPECT_EQ(table->headerView(1), nullptr) << "section 1 begins below the frame";
    EXPECT_EQ(screen->events, std::vector<std::string> { "header 0" });

    // The view covers 150 to 350: the last two rows of section 0, from 124 to 212, and section 1
    // from its header at 217 on. The header of section 0 ended at 80 and is gone.
    table->setContentOffset({ 0, 150 });
    EXPECT_EQ(table->headerView(0), nullptr);
    ASSERT_NE(table->headerView(1), nullptr);
    EXPECT_EQ(table->headerView(1)->frame(), graphics::Rect(0, 217, 375, 25));
    std::vector<std::string> order;
    for (const auto& subview : table->subviews())
        order.push_back(subview->name().empty() ? subview->className() : subview->name());
    EXPECT_EQ(order, (std::vector<std::string> { "View", "RowCell", "RowCell", "header1", "RowCell", "RowCell" }))
        << "top to bottom: the table header, the last rows of section 0, then section 1";

    // The offsets are kept between passes: a taller table header moves every row.
    top->setFrame({ 0, 0, 375, 80 });
    // Setting the offset brings about a new pass, in which the 30 extra points move the content
    // height from 401 to 431.
    table->setContentOffset({ 0, 0 });
    EXPECT_EQ(table->contentSize().height, 431);
    EXPECT_EQ(table->rectForRow({ 0, 0 }), graphics::Rect(0, 110, 375, 44));
    EXPECT_EQ(table->headerView(0)->frame(), graphics::Rect(0, 80, 375, 30));
}

TEST_F(TableFixture, AutomaticRowsUseTheStandInUntilTheCellReportsItsHeight)
{
    screen->rowsPerSection = { 20 };
    table->setRowHeight(ui::TableView::kAutomaticDimension);
    screen->reportedHeights = { { { 0, 0 }, 300 }, { { 0, 1 }, 250 } };
    table->reloadData();

    EXPECT_EQ(table->rectForRow({ 0, 1 }), graphics::Rect(0, 300, 375, 250)) << "reported heights";
    EXPECT_EQ(table->rectForRow({ 0, 2 }), graphics::Rect(0, 550, 375, 44)) << "a plain cell reports nothing";
    // Rows 0 and 1 take up 550, row 2 runs to 594 and row 3 to 638, past the edge at 600. Heights
    // therefore have to be applied while building, not after a first guess at what is visible.
    EXPECT_EQ(visibleRows(), range(0, 3)) << "rows 4 to 13, first thought to be on screen, were not built";
    EXPECT_EQ(builtRows(), range(0, 3));
    EXPECT_EQ(table->contentSize().height, 300 + 250 + 18 * 44);

    table->setEstimatedRowHeight(80);
    // With no reported heights the rows become plain cells again, so the estimate of 80 stays in
    // force: 600 / 80 is 7.5, which shows rows 0 to 7.
    screen->reportedHeights.clear();
    screen->built.clear();
    table->reloadData();
    EXPECT_EQ(table->contentSize().height, 20 * 80) << "the estimate stands in";
    EXPECT_EQ(visibleRows(), range(0, 7));
}

TEST_F(TableFixture, RowsOfAutomaticHeightThatReportNoneAreBuiltInOnePass)
{
    // A list as tall as its content, as a page scrolled as a whole shows one:
    // every row is on screen, and none reports a height of its own, so none
    // moves another.
    screen->rowsPerSection = { 2000 };
    table->setRowHeight(ui::TableView::kAutomaticDimension);
    table->setFrame({ 0, 0, 375, 2000 * 44 });
    table->reloadData();
    EXPECT_EQ(builtRows(), range(0, 1999)) << "each once, in order";
    EXPECT_EQ(table->passes, 1) << "not a pass over every row for each row";
}

TEST_F(TableFixture, AScrollToARowOfAutomaticHeightLandsOnItOnceTheRowsAboveReportTheirs)
{
    screen->rowsPerSection = { 20 };
    table->setRowHeight(ui::TableView::kAutomaticDimension);
    for (int row = 0; row < 20; ++row)
        screen->reportedHeights[{ 0, row }] = 180;
    table->reloadData();
    // Aimed at by the stand-in height, row 14 would be scrolled past once
    // the rows on the way are built at their own height.
    table->scrollToRow({ 0, 14 }, ui::TableView::ScrollPosition::None, false);
    const auto row = table->rectForRow({ 0, 14 });
    EXPECT_EQ(row.height(), 180);
    EXPECT_EQ(row.maxY(), table->contentOffset().y + table->bounds().size.height) << "at the bottom edge, whole";
    EXPECT_TRUE(table->cellForRow({ 0, 14 }));
}

TEST_F(TableFixture, SelectionIsATapOnARowOnScreen)
{
    table->reloadData();
    // Row 40 starts at 1760, far below the frame, and has no cell to tap. The refusal must not
    // reach the delegate either.
    EXPECT_FALSE(table->select({ 0, 40 })) << "off screen";
    EXPECT_TRUE(screen->events.empty());

    EXPECT_TRUE(table->select({ 0, 2 }));
    EXPECT_TRUE(table->cellForRow({ 0, 2 })->isSelected());
    EXPECT_TRUE(table->select({ 0, 5 }));
    // The old row is given up before the new one is announced, so a delegate never hears of two
    // selected rows at once.
    EXPECT_EQ(screen->events, (std::vector<std::string> { "select 2", "deselect 2", "select 5" }));
    EXPECT_FALSE(table->cellForRow({ 0, 2 })->isSelected());
    EXPECT_EQ(table->indexPathForSelectedRow(), (IndexPath { 0, 5 }));

    screen->events.clear();
    table->deselectRow({ 0, 5 }, true);
    EXPECT_EQ(table->indexPathForSelectedRow(), std::nullopt);
    EXPECT_TRUE(screen->events.empty()) << "deselecting in code tells the delegate nothing";

    // A finger on a cell's content selects the row; on its button it presses the button.
    auto cell = std::static_pointer_cast<RowCell>(table->cellForRow({ 0, 3 }));
    int presses = 0;
    // Holds a reference to the counter, which is declared earlier and so outlives it. The shared
    // pointer below stays in scope until the test ends and keeps the target alive for the taps.
    struct Target {
        int& presses;
        void press() { ++presses; }
    };
    auto target = std::make_shared<Target>(Target { presses });
    cell->actionBtn->addTarget(target, &Target::press, ui::ControlEvent::TouchUpInside);
    EXPECT_TRUE(ui::tap(cell->panel));
    EXPECT_FALSE(ui::tap(cell->badge)) << "hidden";
    EXPECT_TRUE(ui::tap(cell->actionBtn));
    EXPECT_FALSE(ui::tap(cell->titleLbl)) << "labels take no touches";
    // Four taps and one selection, from the panel. The tap on the button must not select the row
    // as well, and no deselect comes first because row 5 was already cleared in code.
    EXPECT_EQ(screen->events, std::vector<std::string> { "select 3" });
    EXPECT_EQ(presses, 1);

    table->setUserInteractionEnabled(false);
    EXPECT_FALSE(table->select({ 0, 4 }));
    EXPECT_EQ(screen->events.size(), 1U);
}

TEST_F(TableFixture, RowsShownAreLaidOutBeforeAFingerCanReachThem)
{
    // Without waiting for the run loop: a tap may follow the reload at once.
    screen->rowsPerSection = { 3 };
    table->setRowHeight(ui::TableView::kAutomaticDimension);
    screen->reportedHeights = { { { 0, 1 }, 120 } };
    table->reloadData();
    auto cell = std::dynamic_pointer_cast<TallCell>(table->cellForRow({ 0, 1 }));
    ASSERT_TRUE(cell);
    // The frame follows from the reported height: 375 - 50 = 325 and 120 - 50 = 70. It would
    // differ if layout had run before the row got its 120 points.
    EXPECT_EQ(cell->actionBtn->frame(), graphics::Rect(325, 70, 40, 40));
    EXPECT_TRUE(ui::tap(cell->actionBtn));

    // And again for the rows a scroll brings into view.
    screen->rowsPerSection = { 40 };
    for (int row = 0; row < 40; ++row)
        screen->reportedHeights[{ 0, row }] = 100;
    table->reloadData();
    table->scrollToRow({ 0, 30 }, ui::TableView::ScrollPosition::None, false);
    cell = std::dynamic_pointer_cast<TallCell>(table->cellForRow({ 0, 30 }));
    ASSERT_TRUE(cell);
    EXPECT_TRUE(ui::tap(cell->actionBtn));
}

// A reused cell lays out what it is filled with, though only an inner view of
// it (here, none) was told of the change and its size stays the same.
TEST_F(TableFixture, AReusedCellLaysOutItsNewContent)
{
    screen->rowsPerSection = { 40 };
    // A fixed height equal to the reported one keeps each cell at 375 × 100, so a change of size
    // cannot be what causes the new layout.
    table->setRowHeight(100);
    for (int row = 0; row < 40; ++row)
        screen->reportedHeights[{ 0, row }] = 100;
    table->reloadData();
    // Lays out the first rows, so a cell taken from the pool already holds the text of an earlier
    // row in laidOut. Without a fresh layout on reuse, the check below would find that text.
    table->layoutIfNeeded();
    table->scrollToRow({ 0, 30 }, ui::TableView::ScrollPosition::None, false);
    table->layoutIfNeeded();
    auto cell = std::dynamic_pointer_cast<TallCell>(table->cellForRow({ 0, 30 }));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->laidOut, "Row 30");
}

TEST_F(TableFixture, ADelegateThatReloadsOnSelection)
{
    table->reloadData();
    // The reload takes place inside didSelectRow, while select is still running. The table has to
    // survive losing its rows at that point and still report the selection as made.
    screen->onSelect = [this](ui::TableView& tableView, IndexPath) {
        screen->rowsPerSection = { 3 };
        tableView.reloadData();
    };
    EXPECT_TRUE(table->select({ 0, 7 }));
    EXPECT_EQ(visibleRows(), range(0, 2));
    EXPECT_EQ(table->indexPathForSelectedRow(), std::nullopt) << "a reload clears the selection";
    EXPECT_EQ(table->contentSize().height, 3 * 44);
}

TEST_F(TableFixture, AnIdentifierNobodyRegisteredGivesNoCell)
{
    log::Capture console;
    // This table has no registerCell call. The class itself is known to the shared registry from
    // SetUp, so the message shows that a table needs its own registration too.
    auto table2 = std::make_shared<ui::TableView>();
    table2->setFrame({ 0, 0, 375, 100 });
    table2->setDataSource(screen);
    table2->reloadData();
    // cellForRow handed back null for the rows asked for; the table leaves them out and carries
    // on.
    EXPECT_TRUE(table2->visibleCells().empty());
    EXPECT_TRUE(console.contains("no cell class registered for RowCell"));
}
