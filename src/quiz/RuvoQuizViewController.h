#pragma once

#include "core/widgets/LatestRequest.h"
#include "quiz/QuizGame.h"
#include "quiz/QuizHomeReplies.h"
#include "quiz/RuvoQuizLeaderboardDataModel.h"
#include "quiz/RuvoQuizPrizeDataModel.h"

#include <ruvo/platform/notify/Observation.h>
#include <ruvo/platform/ui/TableViewDataSource.h>
#include <ruvo/platform/ui/TableViewDelegate.h>
#include <ruvo/platform/ui/ViewController.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ruvo::dispatch {
class Timer;
}
namespace ruvo::graphics {
class Image;
}
namespace ruvo::ui {
class Button;
class Label;
class LayoutConstraint;
class TableView;
}

namespace ruvo {

class RuvoQuizPrizeRankingCell;

// The home of one quiz: its banner and the countdown to its start or end,
// the prize table and prize details on the "Prize" tab and the leaderboard on
// the "Leaderboard" tab, or, for a themed quiz, a banner, a rules picture, a
// prize table and another picture in the server's order. The play button
// starts the quiz, or asks to be notified before a themed quiz goes live.
// Opened by the quiz list (getQuizId, topTitle) or the facade (quiz 0); the
// result screen brings the user back with "NotificationIdentifier".
class RuvoQuizViewController : public ui::ViewController,
                               public ui::TableViewDataSource,
                               public ui::TableViewDelegate {
public:
    std::shared_ptr<ui::TableView> quizView;
    std::shared_ptr<ui::Button> playQuizBtn;
    std::shared_ptr<ui::Button> backBtn;
    std::shared_ptr<ui::Button> shareBtn;
    std::shared_ptr<ui::View> bgView;
    std::shared_ptr<ui::Label> loaderLbl;
    // The header panel's height: 170 for the default theme, 420 for any other.
    std::shared_ptr<ui::LayoutConstraint> bgImgHeight;
    std::shared_ptr<const graphics::Image> ruleImage;
    std::shared_ptr<const graphics::Image> otherImage;

    // Set by the opener before the view loads.
    std::int64_t getQuizId = 0;
    std::string topTitle;

    // The quiz as the last applied reply gave it.
    std::string bannerUrl;
    std::string ruleUrl;
    std::string otherImageUrl;
    std::string showTheme;
    std::string shareMessage;
    bool notified = false;
    // The sections (1 to 3) of the themed layout's three items.
    std::int64_t rulesPriority = 0;
    std::int64_t prizesPriority = 0;
    std::int64_t otherImagePriority = 0;
    std::string ruleImageDeepLink;
    std::string otherImageDeepLink;
    std::int64_t totalPrize = 0;
    // The server time the countdown runs to, and its caption ("Ends in" for
    // a live quiz, "Start in" otherwise).
    std::string quizTime;
    std::string quizTitle;
    // HTML.
    std::string quizPrizeDetail;
    // "Prize" or "Leaderboard".
    std::string btnClickStatus;
    // The server's text of the last failed leaderboard or notify request,
    // cleared by a successful leaderboard reply.
    std::string leaderboardErrorMsg;
    std::vector<RuvoQuizPrizeDataModel> quizPrizeList;
    std::vector<RuvoQuizLeaderboardDataModel> quizLeaderboardList;
    // The 0.6-second countdown, started by the table's first row.
    std::shared_ptr<dispatch::Timer> timer;
    static constexpr double cellSpacingHeight = 10;

    // Hides the table until the quiz is loaded again (a load that brings no
    // quiz shows the one held again), shows the "Prize" tab,
    // paints the header and loads the quiz (offline: the offline alert).
    void setUpScreen();

    void playQuiz();
    void historyAction();
    void shareAction();
    void backAction();
    // The tab buttons of the cells.
    void prizeBtn();
    void leaderboardBtn();
    // The result screen brought the user back to this home.
    void methodOfReceivedNotification();
    // One countdown tick.
    void getDiff(dispatch::Timer& timer);

    void showPlayButtonActive(const std::string& title);
    void showPlayButtonInactive();
    void showQuizTable();

    int numberOfSections(ui::TableView& tableView) override;
    int numberOfRows(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& tableView, ui::IndexPath indexPath) override;
    std::optional<double> heightForRow(ui::TableView& tableView, ui::IndexPath indexPath) override;
    std::optional<double> heightForHeader(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::View> viewForHeader(ui::TableView& tableView, int section) override;
    void didSelectRow(ui::TableView& tableView, ui::IndexPath indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    // The table's four layouts, chosen anew on every call.
    enum class Layout { Themed, Prize, LeaderboardError, Leaderboard };
    // What a section of the themed layout shows.
    enum class ThemedItem { Banner, RulesImage, Prizes, OtherImage, Unmatched };

    void loadQuizGame();
    void loadLeaderboard();
    void notifyUser();
    // Each handler returns whether it took the reply as its content: the
    // quiz applied; the leaderboard's rows, or a failure shown as its row.
    bool handleQuizGame(QuizHomeReplies::GameOutcome outcome);
    void applyGame(QuizGame game);
    // The rest of an applied reply, once both pictures have been fetched.
    void showGame(bool isLive, bool hasPlayed);
    // After a load that brought no quiz: the table and share button of the
    // last quiz shown, if any.
    void showHeldGame();
    bool handleLeaderboard(QuizHomeReplies::LeaderboardOutcome outcome);
    void handleNotify(QuizHomeReplies::NotifyOutcome outcome);
    void showQuizAlert(const std::string& message);
    void showLeaderboardAlert(const std::string& message);
    void showOfflineAlert();
    // The back button as wide as the quiz's name allows, beside share and history.
    void layOutHeader();

    // The table's first row asks for the countdown; it runs only while the
    // screen is shown.
    void requestCountdown();
    void startCountdown();
    void stopCountdown();
    // The start is reached: the quiz is asked for again, now live.
    void reloadAtStart();

    Layout layout() const;
    ThemedItem themedItem(int section) const;
    bool hasPodium() const { return quizLeaderboardList.size() >= 3; }
    // The prize rows of a section: a heading, the column titles, one row per
    // band and the total.
    void fillPrizeRow(RuvoQuizPrizeRankingCell& cell, int row, const char* heading, const char* columnTitle) const;
    std::shared_ptr<ui::TableViewCell> imageRow(ui::TableView& tableView, ui::IndexPath indexPath,
        const std::string& address);
    std::shared_ptr<ui::TableViewCell> leaderboardRow(ui::TableView& tableView, ui::IndexPath indexPath);
    double imageRowHeight(ui::TableView& tableView, const std::shared_ptr<const graphics::Image>& image) const;
    void openLink(const std::string& link);

    std::shared_ptr<ui::Button> m_historyBtn;
    notify::Observation m_resultObservation;
    // Between viewWillAppear and viewWillDisappear.
    bool m_shown = false;
    // The countdown should run whenever the screen is shown.
    bool m_countdownWanted = false;
    // A quiz reply has been shown.
    bool m_gameShown = false;
    // The countdown reached the quiz's start and the quiz was asked for
    // again: until a quiz comes, the one held, shown again, reads zero at its
    // start rather than asking once more.
    bool m_startReached = false;
    LatestRequest m_gameRequest;
    LatestRequest m_leaderboardRequest;
    // Begun anew by each applied quiz reply, so that the pictures of a reply
    // applied before do not show with the later one.
    LatestRequest m_gamePictures;
};

} // namespace ruvo
