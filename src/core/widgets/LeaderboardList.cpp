#include "core/widgets/LeaderboardList.h"

#include "core/models/RuvoLeaderboard.h"
#include "core/widgets/LeaderboardDataCell.h"
#include "core/widgets/LeaderboardShareCell.h"
#include "platform/ui/TableView.h"

#include <algorithm>

namespace ruvo {

namespace {

constexpr const char* kCells[] = { "LeaderboardTitleCell", "LeaderboardRankTitleCell", "LeaderboardDataCell",
    "LeaderboardShareCell" };

} // namespace

void LeaderboardList::registerCells(ui::TableView& table)
{
    for (const char* cell : kCells)
        table.registerCell(cell, cell);
}

int LeaderboardList::numberOfRows(int section, const std::optional<std::vector<RuvoLeaderboard>>& entries)
{
    if (section == Entries)
        return entries ? static_cast<int>(entries->size()) : 0;
    return section >= 0 && section < SectionCount ? 1 : 0;
}

std::shared_ptr<ui::TableViewCell> LeaderboardList::cellForRow(ui::TableView& table, ui::IndexPath indexPath,
    const std::optional<std::vector<RuvoLeaderboard>>& entries, const std::shared_ptr<RankSharer>& screen)
{
    const int section = std::clamp(indexPath.section, 0, SectionCount - 1);
    auto cell = table.dequeueReusableCell(kCells[section], indexPath);
    if (!cell)
        return cell;
    if (section == Entries) {
        const int row = indexPath.row;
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
    auto header = std::make_shared<ui::View>();
    header->setBackgroundColor(graphics::Color::clear());
    return header;
}

} // namespace ruvo
