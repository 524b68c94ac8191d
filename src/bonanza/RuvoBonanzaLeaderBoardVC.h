#pragma once

#include "bonanza/RuvoBonanzaContestLeaderData.h"
#include "core/widgets/LatestRequest.h"

#include <ruvo/platform/ui/TableViewDataSource.h>
#include <ruvo/platform/ui/TableViewDelegate.h>
#include <ruvo/platform/ui/ViewController.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace ruvo::dispatch {
class Timer;
}
namespace ruvo::ui {
class Button;
class Label;
class TableView;
}

namespace ruvo {

// The leaderboard of one bonanza contest: the number of players with a
// countdown to the contest's end, the podium, the user's own standing and the
// ranked players; the way to the user's score history. Requested again on
// every appearance.
class RuvoBonanzaLeaderBoardVC : public ui::ViewController,
                                 public ui::TableViewDataSource,
                                 public ui::TableViewDelegate {
public:
    std::shared_ptr<ui::Label> loaderLbl;
    std::shared_ptr<ui::View> bgView;
    std::shared_ptr<ui::TableView> bonanzaListView;
    std::shared_ptr<ui::Button> backBtn;
    std::shared_ptr<ui::Button> historyBtn;
    // The empty-list message, made on the first empty reply.
    std::shared_ptr<ui::Label> messageText;
    // The last reply that decoded.
    std::optional<RuvoBonanzaContestLeaderData> jsonData;
    // The contest, handed over by its opener; 0 is asked for without one.
    std::optional<std::int64_t> bonanzaId;
    // The running countdown; at most one per screen.
    std::shared_ptr<dispatch::Timer> timerStart;

    // Pops the screen; the host is not told.
    void backAction();
    // The user's score history, through the segue "showHistory".
    void historyAction();
    void prepare(const ui::StoryboardSegue& segue) override;
    // The countdown's tick, every 0.6 s: the clock of the timer row on screen,
    // if any; at the end the timer stops.
    void getDiff(dispatch::Timer& timer);

    // Table: the timer row, then by the number of entries the podium, the
    // column titles, the own row and the ranked rows.
    int numberOfSections(ui::TableView& tableView) override;
    int numberOfRows(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& tableView, ui::IndexPath indexPath) override;
    void didSelectRow(ui::TableView& tableView, ui::IndexPath indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

private:
    enum class Row { Timer, Podium, Titles, Own, Ranked };
    std::vector<Row> sections() const;

    void setupView();
    void loadLeaderboard();
    // Whether the reply was shown (applyBonanzaReply).
    bool handleLeaderboardReply(std::optional<RuvoBonanzaContestLeaderData> reply);
    void displayLeaderboard();
    void showAlert(const std::string& message);
    void startCountdown();
    void stopCountdown();
    std::shared_ptr<ui::TableViewCell> timerRow(ui::TableView& tableView, ui::IndexPath indexPath);
    std::shared_ptr<ui::TableViewCell> podiumRow(ui::TableView& tableView, ui::IndexPath indexPath);
    std::shared_ptr<ui::TableViewCell> rankRow(ui::TableView& tableView, ui::IndexPath indexPath, Row row);
    std::shared_ptr<RuvoBonanzaLeaderBoardVC> self();

    LatestRequest m_leaderboardLoad;
};

} // namespace ruvo
