#pragma once

#include "core/models/RuvoTournament.h"
#include "core/models/RuvoTournamentData.h"
#include "core/widgets/LatestRequest.h"
#include "core/widgets/QuizCardCountdown.h"

#include <ruvo/platform/ui/TableViewDataSource.h>
#include <ruvo/platform/ui/TableViewDelegate.h>
#include <ruvo/platform/ui/ViewController.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo::dispatch {
class Timer;
}
namespace ruvo::ui {
class Button;
class ImageView;
class Label;
class TableView;
}

namespace ruvo {

// The partner's game tournaments, one card each, loaded afresh on every
// appearance. A card counts down to its tournament's start, or its end while
// it is live, and opens the tournament's detail; when a card in view reaches
// its target the list loads again. The view controller's title is not shown.
class RuvoGamesListVC : public ui::ViewController, public ui::TableViewDataSource, public ui::TableViewDelegate {
public:
    // The last reply that decoded, whatever its success.
    std::optional<RuvoTournament> jsonData;
    // What the last card or play button opened.
    std::string selectedGamesCardTitle;
    std::int64_t selectedGameId = 0;
    std::int64_t selectedTournamentId = 0;

    std::shared_ptr<ui::View> bgView;
    // The title, which also takes the user back.
    std::shared_ptr<ui::Button> gamesPageTitle;
    std::shared_ptr<ui::TableView> gameListView;
    std::shared_ptr<ui::Label> loaderLbl;
    std::shared_ptr<ui::ImageView> gamesHistoryImg;

    static constexpr double cellSpacingHeight = 10;
    // The tournaments of the last successful reply; tournament i is section i.
    std::vector<RuvoTournamentData> gamesList;
    // The cards' countdowns, at most one per section, running only while the
    // list is shown: they start again at every appearance and after a reload
    // that brought no cards.
    QuizCardCountdown::Timers timerStart;
    // The plain text of the offer that opened the list, shown behind two blanks.
    std::string offersTitle;

    // Pops the screen, animated.
    void backAction();
    // Opens the tournament of the card whose play button was tapped (its tag).
    void playAction(ui::Button& sender);
    // The games history, handed the last reply's share text.
    void historyAction();
    // One tick of the card of `section`.
    void getDiff(dispatch::Timer& timer, std::size_t section);
    // The end of a load, on the main queue: the decoded reply, or nothing
    // when none came or it did not decode. Whether it replaced the cards.
    bool handleReply(std::optional<RuvoTournament> reply);

    int numberOfSections(ui::TableView& tableView) override;
    int numberOfRows(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& tableView, ui::IndexPath indexPath) override;
    std::optional<double> heightForRow(ui::TableView& tableView, ui::IndexPath indexPath) override;
    std::optional<double> heightForHeader(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::View> viewForHeader(ui::TableView& tableView, int section) override;
    void didSelectRow(ui::TableView& tableView, ui::IndexPath indexPath) override;

protected:
    void loadView() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    std::shared_ptr<RuvoGamesListVC> self();
    // The set-up of every appearance and the load (offline: the offline alert).
    void setUpAndLoad();
    // GET v1/fetch_tournaments; a reply older than one shown is dropped.
    void loadTournaments();
    void openTournament(std::size_t index);
    // The cards in view count again from the tournaments held.
    void resumeCountdowns();

    QuizCardCountdown m_countdown;
    LatestRequest m_loads;
    // Between viewWillAppear and viewWillDisappear.
    bool m_shown = false;
};

} // namespace ruvo
