#pragma once

#include <ruvo/platform/ui/IndexPath.h>

#include <memory>
#include <optional>
#include <vector>

namespace ruvo::ui {
class TableView;
class TableViewCell;
class View;
}

namespace ruvo {

class RankSharer;
struct RuvoLeaderboard;

// A tournament's leaderboard as a table, the same in every screen that
// shows one: a title row, the column titles, one row per entry (the user's
// own first) and the share row, each section under a clear header. The
// screen is the table's data source and delegate and answers from here.
class LeaderboardList {
public:
    LeaderboardList() = delete;

    enum Section { Title, ColumnTitles, Entries, Share, SectionCount };

    // The pop-up that holds the list: a dimmed backdrop over the whole of
    // `root`, the white panel on it and the table inside the panel, added
    // on top of `root`'s views.
    struct PopUp {
        std::shared_ptr<ui::View> backdrop;
        std::shared_ptr<ui::View> panel;
        std::shared_ptr<ui::TableView> table;
    };
    static PopUp addPopUp(ui::View& root);
    // Reloads the pop-up's list and, while it is open, fits the panel to the
    // rows it then holds, up to the height it was built with, centred again.
    static void reloadPopUp(ui::View& panel, ui::TableView& table);

    // Registers the four cells under their class names.
    static void registerCells(ui::TableView& table);

    static int numberOfSections() { return SectionCount; }
    static int numberOfRows(int section, const std::optional<std::vector<RuvoLeaderboard>>& entries);
    // Every row has corners of radius 10 and clips. Entry row 0, the user's
    // own, is white on the primary colour, the others "#323232" on white; a
    // row whose entry the list no longer holds is empty. The share row calls
    // `screen`'s shareRank.
    static std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, ui::IndexPath indexPath,
        const std::optional<std::vector<RuvoLeaderboard>>& entries, const std::shared_ptr<RankSharer>& screen);
    // A clear, blank header above each section.
    static std::shared_ptr<ui::View> viewForHeader();
};

} // namespace ruvo
