/*
 * Supplies a leaderboard table with its cells and row counts, and builds and sizes the pop-up
 * panel that can hold it. registerCells has to run before cellForRow, which dequeues by the same
 * names. For a pop-up, addPopUp makes the views at their tallest, and reloadPopUp, called when the
 * entries change or the pop-up opens, fits panel and table to the content. No entries are kept
 * here: the caller passes them to each call.
 */
#include "core/widgets/LeaderboardList.h"

#include "core/models/RuvoLeaderboard.h"
#include "core/widgets/LeaderboardDataCell.h"
#include "core/widgets/LeaderboardShareCell.h"

#include <ruvo/platform/ui/TableView.h>
#include <ruvo/platform/ui/View.h>

#include <algorithm>

namespace ruvo {

namespace {

// The pop-up's panel: inset from the screen's sides, at most as tall as the
// screen less its top and bottom margins, the list a little inside it.
constexpr double kPopUpSide = 20;
constexpr double kPopUpMargin = 130;
constexpr double kPopUpInset = 8;
constexpr double kPopUpSectionGap = 10;

double tallestPanel(const ui::View& root)
{
    // A root 844 high allows 844 - 260 = 584; one lower than 260 gives 0 instead of a negative
    // height.
    return std::max(0.0, root.bounds().size.height - 2 * kPopUpMargin);
}

// Indexed by section, so the order must follow the section numbers, with one name for each.
constexpr const char* kLeaderboardCells[] = { "LeaderboardTitleCell", "LeaderboardRankTitleCell", "LeaderboardDataCell",
    "LeaderboardShareCell" };

} // namespace

LeaderboardList::PopUp LeaderboardList::addPopUp(ui::View& root)
{
    const auto size = root.bounds().size;
    const double height = tallestPanel(root);
    PopUp popUp;
    popUp.backdrop = root.add("transparentView", { {}, size });
    popUp.backdrop->setBackgroundColor(graphics::Color::black().withAlpha(0.5));
    // Centred at the tallest height until reloadPopUp fits it. On a root 390 wide the panel is 350
    // wide and the list, 8 further in on each side, 334.
    popUp.panel = root.add("leaderboardView",
        { kPopUpSide, (size.height - height) / 2, size.width - 2 * kPopUpSide, height });
    popUp.panel->setBackgroundColor(graphics::Color::white());
    popUp.table = popUp.panel->add<ui::TableView>("leaderboardListView",
        { kPopUpInset, kPopUpInset, size.width - 2 * (kPopUpSide + kPopUpInset), height - 2 * kPopUpInset });
    return popUp;
}

void LeaderboardList::reloadPopUp(ui::View& panel, ui::TableView& table)
{
    table.reloadData();
    // A closed pop-up is fitted when it opens.
    const auto root = panel.superview();
    if (!root || panel.isHidden())
        return;
    // Laid out at the tallest first, so that every row it can show is built and measured.
    const double tallest = tallestPanel(*root);
    const double width = table.frame().width();
    table.setFrame({ kPopUpInset, kPopUpInset, width, std::max(0.0, tallest - 2 * kPopUpInset) });
    table.layoutIfNeeded();
    // The list's sections each start below a blank header: as much again below the last.
    const double height = std::min(tallest, table.contentSize().height + 2 * kPopUpInset + kPopUpSectionGap);
    const auto frame = panel.frame();
    // With a root 844 high, content of 300 gives a panel of 300 + 16 + 10 = 326 at y 259 and a
    // list of 310. Content of 900 is held to 584, and the rest scrolls in a list of 568.
    panel.setFrame({ frame.x(), (root->bounds().size.height - height) / 2, frame.width(), height });
    table.setFrame({ kPopUpInset, kPopUpInset, width, std::max(0.0, height - 2 * kPopUpInset) });
}

void LeaderboardList::registerCells(ui::TableView& table)
{
    for (const char* cell : kLeaderboardCells)
        table.registerCell(cell, cell);
}

int LeaderboardList::numberOfRows(int section, const std::optional<std::vector<RuvoLeaderboard>>& entries)
{
    // Missing and empty entries both give no rows here, while the other sections keep their single
    // row.
    if (section == Entries)
        return entries ? static_cast<int>(entries->size()) : 0;
    return section >= 0 && section < SectionCount ? 1 : 0;
}

std::shared_ptr<ui::TableViewCell> LeaderboardList::cellForRow(ui::TableView& table, ui::IndexPath indexPath,
    const std::optional<std::vector<RuvoLeaderboard>>& entries, const std::shared_ptr<RankSharer>& screen)
{
    // A section out of range takes the nearest valid one, -1 the first, so the name lookup below
    // keeps to known sections.
    const int section = std::clamp(indexPath.section, 0, SectionCount - 1);
    auto cell = table.dequeueReusableCell(kLeaderboardCells[section], indexPath);
    if (!cell)
        return cell;
    if (section == Entries) {
        const int row = indexPath.row;
        // A row beyond the entries is filled from null and shows empty texts. Row 0 gets the
        // own-entry colours whatever it holds, so the user's entry has to come first in the list.
        // The pointer into the vector is used during fill and not kept by the cell.
        const bool held = entries && row >= 0 && row < static_cast<int>(entries->size());
        if (auto data = std::dynamic_pointer_cast<LeaderboardDataCell>(cell))
            data->fill(held ? &(*entries)[static_cast<std::size_t>(row)] : nullptr, row == 0);
    } else if (section == Share) {
        if (auto share = std::dynamic_pointer_cast<LeaderboardShareCell>(cell))
            share->fill(screen);
    }
    cell->layer().cornerRadius = 10;
    cell->setClipsToBounds(true);
    return cell;
}

std::shared_ptr<ui::View> LeaderboardList::viewForHeader()
{
    // A new view for each call, since a view can sit under one parent only and several sections
    // ask for a header.
    auto header = std::make_shared<ui::View>();
    header->setBackgroundColor(graphics::Color::clear());
    return header;
}

} // namespace ruvo
