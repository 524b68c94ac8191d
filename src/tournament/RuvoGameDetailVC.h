#pragma once

#include "core/models/RuvoLeaderboard.h"
#include "core/models/RuvoPlayGame.h"
#include "core/models/RuvoTournament.h"
#include "core/models/RuvoWinText.h"
#include "core/widgets/LatestRequest.h"
#include "core/widgets/RankSharer.h"
#include "core/widgets/SpinnerAlert.h"

#include <ruvo/platform/ui/TableViewDataSource.h>
#include <ruvo/platform/ui/TableViewDelegate.h>
#include <ruvo/platform/ui/ViewController.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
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
class TapGestureRecognizer;
}

namespace ruvo {

class GameDetailCardCell;

// One tournament of one game. Every appearance loads the game's tournament
// (GET v1/web_games) and, while the screen is shown, refreshes it every 10
// seconds (GET v1/live_tournament): an accepted live reply whose game has a
// tournament becomes the record on screen; a reply of either kind older than
// a record shown is dropped. The screen counts down to the tournament's
// start, or to its end once the record says whether it is live, and reloads
// itself at the zero. Its leaderboard pop-up lists the user's own entry
// first and shares the user's rank; the history icon opens the games
// history. Play asks the server for a game and opens its page.
class RuvoGameDetailVC : public ui::ViewController,
                         public ui::TableViewDataSource,
                         public ui::TableViewDelegate,
                         public RankSharer {
public:
    // The game to show, sent as game_id.
    std::int64_t gameId = 0;
    // The tournament to show, sent as tr_id; 0 when the facade opened the screen.
    std::int64_t tournamentId = 0;
    // The record on screen: the last web reply that decoded (a refusal only
    // while no tournament is held), or a live reply that took its place.
    std::optional<RuvoTournament> jsonData;
    // The last live reply that decoded.
    std::optional<RuvoTournament> jsonDataLiveTournament;
    std::optional<RuvoPlayGame> jsonDataPlayTournament;
    // Nothing fills it: the win texts are not shown.
    std::optional<RuvoWinText> winTextsJsonData;
    // The tournament's title, shown after two blanks in the title button.
    std::string gameName;
    // The height of the tables' section headers.
    static constexpr double cellSpacingHeight = 10;
    // The 0.6 s countdown and the 10 s refresh; at most one of each.
    std::shared_ptr<dispatch::Timer> timerStart;
    std::shared_ptr<dispatch::Timer> apiTimer;
    // The leaderboard's rows, the user's own entry first.
    std::optional<std::vector<RuvoLeaderboard>> leaderboardList;
    // The share template of the record, filled with the user's results.
    std::string shareTextMessage;

    std::shared_ptr<ui::View> bgView;
    std::shared_ptr<ui::Button> tournamentTitle;
    std::shared_ptr<ui::TableView> tournamentDetailViewList;
    std::shared_ptr<ui::Label> loaderLbl;
    std::shared_ptr<ui::ImageView> gamesHistoryImg;
    std::shared_ptr<ui::Label> chancesLeft;
    std::shared_ptr<ui::Button> playBtn;
    std::shared_ptr<ui::Label> gameEndsIn;
    std::shared_ptr<ui::TableView> leaderboardListView;
    std::shared_ptr<ui::View> transparentView;
    std::shared_ptr<ui::View> leaderboardView;
    std::shared_ptr<ui::Button> backBtn;

    // GET v1/web_games for gameId with the user's name, and GET
    // v1/live_tournament for tournamentId: a reply older than a record
    // already shown, by either, is dropped.
    void getTournamentData();
    void getLiveTournamentData();
    // A live reply on the main queue (nothing: none came, or it did not
    // decode): stored, then its message shown, or the reply taken over when
    // its game has a tournament, and the share text and the leaderboard
    // rebuilt from the record on screen and both tables reloaded. A reply
    // taken over starts the countdown when none runs. Whether it was taken
    // over.
    bool handleLiveReply(std::optional<RuvoTournament> reply);
    // Starts the countdown (only while the screen is shown) and sets Play by
    // whether the record says if the tournament is live. Neither text is read.
    void setStartsAndEndTimeText(const std::string& startsAt, const std::string& endsAt);
    // The countdown tick.
    void getDiff(dispatch::Timer& timer);
    // "Alert" with the message and one "OK" running `handler`; the loader
    // hidden, the detail list hidden or shown by `hideList`.
    void showAlert(const std::string& message, std::function<void()> handler, bool hideList);
    void backAction();
    // Asks for a play (GET play_tournament) under a "Loading Game..." alert;
    // a grant opens the game page a second later. One play at a time.
    void playAction();
    // The loading alert goes, then the game page of the last play reply is
    // pushed, animated.
    void openGameWebView();
    // The leaderboard pop-up as leaderboardList held it at this reload; both
    // timers run on while it is open.
    void showLeaderBoard(ui::TapGestureRecognizer& sender);
    void hideLeaderboardView(ui::TapGestureRecognizer& sender);
    // The share sheet with shareTextMessage.
    void shareRank(ui::TapGestureRecognizer& sender) override;
    // The games history of the tournament's prize type, handed the record's
    // share text filled with the user's results.
    void historyAction(ui::TapGestureRecognizer& sender);
    // A server timestamp's time ("HH:mm") and date ("MMM d") in UTC, the
    // month in the device's language; "" when it does not read.
    static std::string getTime(const std::string& dateString);
    static std::string getDate(const std::string& dateString);

    // Both tables: the detail list, and every other table (the pop-up's) as
    // the leaderboard list.
    int numberOfSections(ui::TableView& tableView) override;
    int numberOfRows(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& tableView, ui::IndexPath indexPath) override;
    std::optional<double> heightForHeader(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::View> viewForHeader(ui::TableView& tableView, int section) override;
    // Only deselects, animated.
    void didSelectRow(ui::TableView& tableView, ui::IndexPath indexPath) override;

protected:
    void loadView() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    std::shared_ptr<RuvoGameDetailVC> self();
    // Everything an appearance does; the countdown's zero runs it again.
    // Whether it went on to load (online).
    bool setUp();
    void startRefresh();
    // Whether the reply became the record on screen (it succeeded).
    bool handleWebReply(std::optional<RuvoTournament> reply);
    // Whether an accepted reply goes on to its update step: a refusal shows
    // its message, a reply that brought nothing gives the screen back.
    bool accepted(const std::optional<RuvoTournament>& reply);
    // The share text and the leaderboard from the record on screen.
    void rebuildFromRecord();
    void showContent();
    void showChances();
    // The countdown of the record on screen.
    void startCountdown();
    void stopCountdown();
    // The tournament of the record on screen.
    const RuvoTournamentData* tournament() const;
    bool isShown() const;
    bool isDetailList(const ui::TableView& tableView) const;
    std::shared_ptr<ui::TableViewCell> detailRow(ui::TableView& tableView, ui::IndexPath indexPath);
    void fillCard(GameDetailCardCell& cell);
    void handlePlayReply(std::optional<RuvoPlayGame> reply);
    // Dismisses the loading alert, if it is what the screen presents, and
    // lets Play start again.
    void endLoading();

    // The countdowns whose zero has reloaded the screen, by kind and target:
    // a target the server keeps sending after it passed reloads once.
    std::set<std::string> m_zeroesReached;
    // The web reloads and the live refreshes in one order: a reply older
    // than a record shown is dropped, whichever kind either is.
    LatestRequest m_recordRequests;
    // The play under way: its loading alert, from the tap until it is
    // dismissed or the screen goes.
    SpinnerAlert m_loadingAlert;
    bool m_playing = false;
};

} // namespace ruvo
