#pragma once

#include "core/models/RuvoLeaderboard.h"
#include "core/models/RuvoTournamentData.h"
#include "core/widgets/LatestRequest.h"
#include "core/widgets/RankSharer.h"
#include "games/RuvoTournamentHistory.h"

#include <ruvo/platform/ui/TableViewDataSource.h>
#include <ruvo/platform/ui/TableViewDelegate.h>
#include <ruvo/platform/ui/ViewController.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo::ui {
class Button;
class Label;
class TableView;
class TapGestureRecognizer;
}

namespace ruvo {

class TournamentHistoryCell;

// The games history: the user's live and completed tournaments of one prize
// type, loaded on every appearance. A tap on a row's rank opens the overlay
// with that tournament's leaderboard, the user's own entry first, whose share
// row shares the user's result.
class RuvoGamesHistoryVC : public ui::ViewController,
                           public ui::TableViewDataSource,
                           public ui::TableViewDelegate,
                           public RankSharer {
public:
    // Sent as the prize type of the history request.
    std::string prizeType;
    // The last reply that decoded, whatever its success; a refusal does not
    // replace the reply of the rows held.
    std::optional<RuvoTournamentHistory> jsonData;
    // The rows: a successful reply's non-empty list replaces them, any other
    // leaves them as they are.
    std::optional<std::vector<RuvoTournamentData>> liveHistoryList;
    std::optional<std::vector<RuvoTournamentData>> completedHistoryList;
    // The blank header above each section of the overlay.
    static constexpr double cellSpacingHeight = 10;
    // The overlay's rows: the user's own entry, then the tournament's leaderboard.
    std::optional<std::vector<RuvoLeaderboard>> leaderboardList;
    // What the share row shares: the opener's text until a rank tap fills
    // the reply's template with that row's results.
    std::string shareTextMessage;

    std::shared_ptr<ui::TableView> historyListView;
    std::shared_ptr<ui::Label> loaderLbl;
    std::shared_ptr<ui::View> bgView;
    // The title, which also takes the user back.
    std::shared_ptr<ui::Button> titleBtn;
    std::shared_ptr<ui::TableView> leaderboardListView;
    // The backdrop behind the overlay; a tap on it closes the overlay.
    std::shared_ptr<ui::View> transparentView;
    // The overlay's panel, holding leaderboardListView.
    std::shared_ptr<ui::View> leaderboardView;

    // GET v1/web_games_history for one page; the reply of the latest load fills the screen.
    void loadGamesHistory(int page);
    void backAction();
    // The rank of a history row: the overlay with that row's leaderboard. A
    // row whose tournament the lists no longer hold opens nothing.
    void showLeaderBoard(ui::TapGestureRecognizer& sender);
    void hideLeaderboardView();
    // The share sheet with shareTextMessage.
    void shareRank(ui::TapGestureRecognizer& sender) override;
    // A server timestamp as "HH:mm d MMM" in UTC; "" when it does not read.
    static std::string getTimeAndDate(const std::string& dateString);

    // Both tables: the history's four sections (live title and rows,
    // completed title and rows) and the overlay's leaderboard list.
    int numberOfSections(ui::TableView& tableView) override;
    int numberOfRows(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& tableView, ui::IndexPath indexPath) override;
    std::optional<double> heightForHeader(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::View> viewForHeader(ui::TableView& tableView, int section) override;
    // Only deselects.
    void didSelectRow(ui::TableView& tableView, ui::IndexPath indexPath) override;

protected:
    void loadView() override;
    void viewWillAppear(bool animated) override;

private:
    std::shared_ptr<RuvoGamesHistoryVC> self();
    // Whether the reply replaced a list.
    bool handleReply(std::optional<RuvoTournamentHistory> reply);
    // The tournament of a history row, if the lists still hold it.
    const RuvoTournamentData* tournamentAt(ui::IndexPath indexPath) const;
    void fillRow(TournamentHistoryCell& cell, const RuvoTournamentData& tournament);

    LatestRequest m_loads;
};

} // namespace ruvo
