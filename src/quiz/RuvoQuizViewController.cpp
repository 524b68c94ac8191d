#include "quiz/RuvoQuizViewController.h"

#include "core/Countdown.h"
#include "core/RuvoUtility.h"
#include "core/ScreenPresenter.h"
#include "core/widgets/HeaderBar.h"
#include "core/widgets/HeaderPanel.h"
#include "core/widgets/ImageLoading.h"
#include "core/widgets/LoaderLabel.h"
#include "core/widgets/OfflineAlert.h"
#include "core/widgets/ScreenAlert.h"
#include "core/widgets/ScreenRequest.h"
#include "core/widgets/StatusBarBand.h"
#include "quiz/RuvoQuizBannerCell.h"
#include "quiz/RuvoQuizCongratualtionsViewController.h"
#include "quiz/RuvoQuizPrizeCell.h"
#include "quiz/RuvoQuizQuestionVC.h"

#include <ruvo/Reachability.h>
#include <ruvo/Ruvo.h>
#include <ruvo/platform/device/Device.h>
#include <ruvo/platform/dispatch/Timer.h>
#include <ruvo/platform/notify/NotificationCenter.h>
#include <ruvo/platform/ui/ActivityViewController.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/LayoutConstraint.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/ui/TableView.h>
#include <ruvo/platform/ui/Window.h>

namespace ruvo {

namespace {

constexpr const char* kPlayTitle = "PLAY QUIZ NOW";
constexpr const char* kNotifyTitle = "Notify me";
constexpr double kCountdownInterval = 0.6;

// The nine cells, each under its class name.
constexpr const char* kCells[] = { "RuvoQuizPrizeCell", "RuvoQuizBannerCell", "RuvoQuizPrizeRankingCell",
    "RuvoQuizPrizeDetailCell", "RuvoQuizLeaderboardErrorCell", "RuvoQuizLeaderboardImgCell",
    "RuvoQuizLeaderboardButtonsCell", "RuvoQuizWinnerCell", "RuvoQuizWinnerHeadingCell" };

} // namespace

void RuvoQuizViewController::loadView()
{
    const auto size = ui::Window::kDefaultSize;
    const double top = device::Device::current().facts().statusBarHeight;
    setView(std::make_shared<ui::View>(graphics::Rect({}, size)));
    auto root = view();
    root->setBackgroundColor(graphics::Color::white());

    bgView = root->add("bgView", { 0, 0, size.width, 170 });
    bgImgHeight = ui::LayoutConstraint::height(bgView, 170);
    bgView->addConstraint(bgImgHeight);
    const auto bar = HeaderBar::quizBar();
    backBtn = HeaderBar::addBack(*bgView, bar);
    shareBtn = HeaderBar::addButton(*bgView, bar, "shareBtn", "Share");
    m_historyBtn = HeaderBar::addButton(*bgView, bar, "historyBtn", "History");
    layOutHeader();

    const double barBottom = top + bar.height;
    quizView = root->add<ui::TableView>("quizView", { 0, barBottom, size.width, size.height - barBottom - 76 });
    quizView->setSeparatorColor(graphics::Color::clear());
    playQuizBtn = root->add<ui::Button>("playQuizBtn", { 20, size.height - 66, size.width - 40, 50 });
    playQuizBtn->layer().cornerRadius = 5;
    // Off until a quiz gives it its state: blank, a tap would ask to be
    // notified of a quiz the user never saw.
    playQuizBtn->setEnabled(false);
    loaderLbl = LoaderLabel::add(*root, "loaderLbl");
    loaderLbl->setText("Loading...");

    auto self = std::static_pointer_cast<RuvoQuizViewController>(shared_from_this());
    playQuizBtn->addTarget(self, &RuvoQuizViewController::playQuiz, ui::ControlEvent::TouchUpInside);
    m_historyBtn->addTarget(self, &RuvoQuizViewController::historyAction, ui::ControlEvent::TouchUpInside);
    shareBtn->addTarget(self, &RuvoQuizViewController::shareAction, ui::ControlEvent::TouchUpInside);
    backBtn->addTarget(self, &RuvoQuizViewController::backAction, ui::ControlEvent::TouchUpInside);
    // The layout makes the screen the table's data source and delegate.
    quizView->setDataSource(self);
    quizView->setDelegate(self);
}

void RuvoQuizViewController::viewDidLoad()
{
    setUpScreen();
}

void RuvoQuizViewController::viewWillAppear(bool)
{
    setOverrideUserInterfaceStyle(InterfaceStyle::Light);
    m_shown = true;
    if (!m_countdownWanted)
        return;
    // The start passed while the home was covered: it loads the now live
    // quiz, as it does when the countdown reaches the start on screen.
    const auto left = RuvoUtility::hoursLeftUntil(quizTime);
    if (quizTitle == "Start in" && left && left->ended) {
        reloadAtStart();
        return;
    }
    startCountdown();
}

void RuvoQuizViewController::viewWillDisappear(bool)
{
    m_shown = false;
    if (timer)
        timer->invalidate();
}

void RuvoQuizViewController::setUpScreen()
{
    quizView->setHidden(true);
    shareBtn->setHidden(true);
    if (!m_resultObservation.isActive()) {
        // The result screen posts with the home it returns to as the sender.
        std::weak_ptr weak = std::static_pointer_cast<RuvoQuizViewController>(shared_from_this());
        m_resultObservation = notify::NotificationCenter::defaultCenter().addObserver(
            RuvoQuizCongratualtionsViewController::kNotificationName, static_cast<ui::ViewController*>(this),
            [weak](const notify::Notification&) {
                if (auto screen = weak.lock())
                    screen->methodOfReceivedNotification();
            });
    }
    // The quiz list hands over the quiz's name; the facade none, and a back
    // button without a title would draw nothing.
    backBtn->setTitle(topTitle.empty() ? HeaderBar::quizBar().backTitle : topTitle);
    auto insets = backBtn->titleEdgeInsets();
    insets.left = 5;
    backBtn->setTitleEdgeInsets(insets);
    layOutHeader();
    StatusBarBand::show(*view());
    btnClickStatus = "Prize";
    HeaderPanel::shape(*bgView);
    HeaderPanel::paint(*bgView);
    shareBtn->setBackgroundColor(RuvoUtility::primaryColor());
    for (const char* cell : kCells)
        quizView->registerCell(cell, cell);

    if (!Reachability::isConnectedToNetwork()) {
        LoaderLabel::stopLoading(*view(), *loaderLbl);
        showOfflineAlert();
        return;
    }
    LoaderLabel::startLoading(*view(), *loaderLbl);
    loadQuizGame();
}

void RuvoQuizViewController::layOutHeader()
{
    // The quiz's name, the back button's title, ends short of the other two.
    HeaderBar::layOut(*bgView, HeaderBar::quizBar(), *backBtn, nullptr, { m_historyBtn.get(), shareBtn.get() });
}

void RuvoQuizViewController::showOfflineAlert()
{
    OfflineAlert::present(shared_from_this());
}

// Quiz ----------------------------------------------------------------------

void RuvoQuizViewController::loadQuizGame()
{
    // The set-up, the Prize tab and the result notification all ask for the
    // quiz: a reply older than one applied is dropped; one that brings no
    // quiz leaves a slower one to be applied.
    auto self = std::static_pointer_cast<RuvoQuizViewController>(shared_from_this());
    ScreenRequest::get<QuizGameReply>(self, &RuvoQuizViewController::m_gameRequest,
        "v1/quiz_game/" + std::to_string(getQuizId),
        [](RuvoQuizViewController& screen, std::optional<QuizGameReply> reply) {
            return screen.handleQuizGame(QuizHomeReplies::readQuizGame(reply));
        });
}

bool RuvoQuizViewController::handleQuizGame(QuizHomeReplies::GameOutcome outcome)
{
    if (auto* game = std::get_if<QuizGame>(&outcome)) {
        applyGame(std::move(*game));
        return true;
    }
    if (const auto* message = std::get_if<QuizHomeReplies::Message>(&outcome))
        showQuizAlert(message->text);
    else
        LoaderLabel::recover(*view(), *loaderLbl, *backBtn);
    showHeldGame();
    return false;
}

void RuvoQuizViewController::showHeldGame()
{
    // A repeated set-up hid them for a quiz that did not come: the quiz held
    // stays on show, its rows filled again so that its countdown runs.
    if (!m_gameShown)
        return;
    shareBtn->setHidden(shareMessage.empty());
    showQuizTable();
}

void RuvoQuizViewController::applyGame(QuizGame game)
{
    bannerUrl = std::move(game.bannerUrl);
    totalPrize = game.totalPrize;
    auto keep = [](std::string& property, std::optional<std::string>& value) {
        if (value)
            property = std::move(*value);
    };
    keep(quizPrizeDetail, game.quizPrizeDetail);
    keep(ruleImageDeepLink, game.ruleImageDeepLink);
    keep(otherImageDeepLink, game.otherImageDeepLink);
    keep(shareMessage, game.shareMessage);
    showTheme = std::move(game.showTheme);
    rulesPriority = game.rulesPriority;
    prizesPriority = game.prizesPriority;
    otherImagePriority = game.otherImagePriority;
    notified = game.notified;
    quizTitle = game.isLive ? "Ends in" : "Start in";
    m_startReached = false;
    quizTime = std::move(game.quizTime);
    quizPrizeList = std::move(game.quizPrizeList);

    // Both pictures are fetched again, off the main thread; the rest waits
    // for both, and for the last reply applied only.
    using Picture = std::shared_ptr<const graphics::Image> RuvoQuizViewController::*;
    struct Fetch {
        std::string address;
        Picture picture;
        // The address is not the one the picture came from: no picture (an
        // unusable address, a failed download) replaces it.
        bool replaces;
    };
    struct Pending {
        int left = 0;
    };
    auto pending = std::make_shared<Pending>();
    m_gamePictures.dropEarlier();
    const auto ticket = m_gamePictures.begin();
    std::weak_ptr weak = std::static_pointer_cast<RuvoQuizViewController>(shared_from_this());
    const bool isLive = game.isLive;
    const bool hasPlayed = game.hasPlayed;
    auto fetched = [weak, pending, ticket, isLive, hasPlayed](std::shared_ptr<const graphics::Image> image,
                       const Fetch& fetch) {
        auto screen = weak.lock();
        // A picture of a reply applied before must not replace the later
        // one's.
        if (!screen || !screen->m_gamePictures.wants(ticket))
            return;
        if (image || fetch.replaces)
            (*screen).*fetch.picture = std::move(image);
        if (--pending->left == 0)
            screen->showGame(isLive, hasPlayed);
    };
    std::vector<Fetch> fetches;
    if (game.ruleUrl) {
        fetches.push_back({ *game.ruleUrl, &RuvoQuizViewController::ruleImage, *game.ruleUrl != ruleUrl });
        ruleUrl = *game.ruleUrl;
    }
    if (game.otherImageUrl) {
        fetches.push_back(
            { *game.otherImageUrl, &RuvoQuizViewController::otherImage, *game.otherImageUrl != otherImageUrl });
        otherImageUrl = *game.otherImageUrl;
    }
    if (fetches.empty()) {
        showGame(isLive, hasPlayed);
        return;
    }
    pending->left = static_cast<int>(fetches.size());
    for (auto& fetch : fetches) {
        auto address = fetch.address;
        fetchImage(address, [fetched, fetch = std::move(fetch)](std::shared_ptr<const graphics::Image> image) {
            fetched(std::move(image), fetch);
        });
    }
}

void RuvoQuizViewController::showGame(bool isLive, bool hasPlayed)
{
    m_gameShown = true;
    bgImgHeight->setConstant(showTheme == "default" ? 170 : 420);
    shareBtn->setHidden(shareMessage.empty());
    if (isLive && !hasPlayed)
        showPlayButtonActive(kPlayTitle);
    else if (isLive || showTheme == "default" || notified)
        showPlayButtonInactive();
    else
        showPlayButtonActive(kNotifyTitle);
    showQuizTable();
}

void RuvoQuizViewController::showPlayButtonActive(const std::string& title)
{
    playQuizBtn->setTitle(title);
    playQuizBtn->setEnabled(true);
    playQuizBtn->setBackgroundColor(RuvoUtility::primaryColor());
    playQuizBtn->setTitleColor(RuvoUtility::colorFromHex("#fefefe"));
    LoaderLabel::stopLoading(*view(), *loaderLbl);
}

void RuvoQuizViewController::showPlayButtonInactive()
{
    playQuizBtn->setTitle(kPlayTitle);
    playQuizBtn->setEnabled(false);
    playQuizBtn->setBackgroundColor(RuvoUtility::colorFromHex("#d8d8d8"));
    playQuizBtn->setTitleColor(RuvoUtility::colorFromHex("#878787"));
    LoaderLabel::stopLoading(*view(), *loaderLbl);
}

void RuvoQuizViewController::showQuizTable()
{
    quizView->setHidden(false);
    quizView->reloadData();
}

void RuvoQuizViewController::showQuizAlert(const std::string& message)
{
    ScreenAlert::show(*this, message);
    LoaderLabel::stopLoading(*view(), *loaderLbl);
    quizView->setHidden(false);
}

// Play and notify -------------------------------------------------------------

void RuvoQuizViewController::playQuiz()
{
    // The title is the button's only record of its state.
    if (playQuizBtn->title(ui::ControlState::Normal) == kPlayTitle) {
        ScreenPresenter::pushNibFromScreen<RuvoQuizQuestionVC>(navigationController(), "RuvoQuizQuestionVC", true,
            [id = getQuizId](RuvoQuizQuestionVC& quiz) { quiz.getQuizId = id; });
        return;
    }
    LoaderLabel::startLoading(*view(), *loaderLbl);
    notifyUser();
}

void RuvoQuizViewController::notifyUser()
{
    auto self = std::static_pointer_cast<RuvoQuizViewController>(shared_from_this());
    ScreenRequest::get<QuizNotifyReply>(std::weak_ptr(self), "v1/notify_user/" + std::to_string(getQuizId),
        [](RuvoQuizViewController& screen, std::optional<QuizNotifyReply> reply) {
            screen.handleNotify(QuizHomeReplies::readNotify(reply));
        });
}

void RuvoQuizViewController::handleNotify(QuizHomeReplies::NotifyOutcome outcome)
{
    if (std::holds_alternative<QuizHomeReplies::Done>(outcome)) {
        showPlayButtonInactive();
        return;
    }
    LoaderLabel::stopLoading(*view(), *loaderLbl);
    if (auto* failure = std::get_if<QuizHomeReplies::FailureMessage>(&outcome)) {
        leaderboardErrorMsg = std::move(failure->text);
        showQuizTable();
    }
}

// Tabs and the leaderboard ------------------------------------------------------

void RuvoQuizViewController::prizeBtn()
{
    btnClickStatus = "Prize";
    if (!Reachability::isConnectedToNetwork()) {
        showOfflineAlert();
        return;
    }
    loadQuizGame();
}

void RuvoQuizViewController::leaderboardBtn()
{
    stopCountdown();
    btnClickStatus = "Leaderboard";
    if (!Reachability::isConnectedToNetwork()) {
        showOfflineAlert();
        return;
    }
    loadLeaderboard();
}

void RuvoQuizViewController::loadLeaderboard()
{
    // The Leaderboard tab and the result notification both ask: a reply
    // older than one shown is dropped.
    auto self = std::static_pointer_cast<RuvoQuizViewController>(shared_from_this());
    ScreenRequest::get<QuizLeaderboardReply>(self, &RuvoQuizViewController::m_leaderboardRequest,
        "leaderboard/" + std::to_string(getQuizId),
        [](RuvoQuizViewController& screen, std::optional<QuizLeaderboardReply> reply) {
            return screen.handleLeaderboard(QuizHomeReplies::readLeaderboard(reply));
        });
}

bool RuvoQuizViewController::handleLeaderboard(QuizHomeReplies::LeaderboardOutcome outcome)
{
    // A successful reply clears an earlier failure, which would otherwise
    // hide the leaderboard for the screen's life.
    if (auto* rows = std::get_if<QuizHomeReplies::Rows>(&outcome)) {
        leaderboardErrorMsg.clear();
        quizLeaderboardList = std::move(rows->entries);
        showQuizTable();
        return true;
    }
    if (auto* failure = std::get_if<QuizHomeReplies::FailureMessage>(&outcome)) {
        leaderboardErrorMsg = std::move(failure->text);
        showQuizTable();
        return true;
    }
    if (const auto* notice = std::get_if<QuizHomeReplies::Notice>(&outcome)) {
        leaderboardErrorMsg.clear();
        showLeaderboardAlert(notice->text);
    }
    return false;
}

void RuvoQuizViewController::showLeaderboardAlert(const std::string& message)
{
    ScreenAlert::show(*this, message);
    quizView->reloadData();
}

void RuvoQuizViewController::methodOfReceivedNotification()
{
    if (showTheme != "default") {
        setUpScreen();
        ScreenPresenter::pushNibFromScreen(navigationController(), "RuvoQuizHistoryViewController", false);
        return;
    }
    stopCountdown();
    btnClickStatus = "Leaderboard";
    if (Reachability::isConnectedToNetwork())
        loadLeaderboard();
    else
        showOfflineAlert();
    loadQuizGame();
}

// Countdown -------------------------------------------------------------------

void RuvoQuizViewController::requestCountdown()
{
    m_countdownWanted = true;
    if (timer)
        timer->invalidate();
    // A covered screen starts it when it is shown again.
    if (m_shown)
        startCountdown();
}

void RuvoQuizViewController::startCountdown()
{
    if (timer)
        timer->invalidate();
    timer = dispatch::Timer::scheduled(kCountdownInterval, true,
        std::static_pointer_cast<RuvoQuizViewController>(shared_from_this()), &RuvoQuizViewController::getDiff);
}

void RuvoQuizViewController::stopCountdown()
{
    m_countdownWanted = false;
    if (timer)
        timer->invalidate();
    timer.reset();
}

void RuvoQuizViewController::reloadAtStart()
{
    stopCountdown();
    m_startReached = true;
    setUpScreen();
}

void RuvoQuizViewController::getDiff(dispatch::Timer&)
{
    const auto left = RuvoUtility::hoursLeftUntil(quizTime);
    if (!left)
        return;
    const bool themed = showTheme != "default";
    std::shared_ptr<ui::Label> label;
    const auto row = quizView->cellForRow({ 0, 0 });
    if (!themed) {
        if (auto cell = std::dynamic_pointer_cast<RuvoQuizPrizeCell>(row))
            label = cell->quizTime;
    } else if (auto cell = std::dynamic_pointer_cast<RuvoQuizBannerCell>(row)) {
        label = cell->quizTime;
    }
    if (!label)
        return;
    const auto text = themed ? left->unitsText() : left->clockText();
    if (!left->ended) {
        label->setText(text);
        return;
    }
    // A missed target only shows it: an end passed while the screen was not
    // shown, or a start that a reply loaded after it gave as still ahead
    // (loading again would go on for ever). So does the start of a quiz
    // shown again after the reload at its start brought none.
    if (left->overdue || m_startReached) {
        label->setText(text);
        stopCountdown();
        return;
    }
    if (quizTitle == "Start in") {
        reloadAtStart();
        return;
    }
    stopCountdown();
    // Only this screen goes, and only from the top: a plain pop could take a
    // screen pushed over it.
    auto navigation = navigationController();
    if (navigation && navigation->topViewController().get() == this)
        navigation->popViewController(true);
}

// Actions ---------------------------------------------------------------------

void RuvoQuizViewController::shareAction()
{
    auto sheet = std::make_shared<ui::ActivityViewController>(
        std::vector { ui::ActivityViewController::Item::text(shareMessage) });
    sheet->setPopoverSourceView(view());
    present(sheet, true);
}

void RuvoQuizViewController::historyAction()
{
    ScreenPresenter::pushNibFromScreen(navigationController(), "RuvoQuizHistoryViewController", true);
}

void RuvoQuizViewController::backAction()
{
    if (auto navigation = navigationController())
        navigation->popViewController(true);
}

} // namespace ruvo
