#include "tournament/RuvoGameDetailVC.h"

#include "core/CountdownText.h"
#include "core/RuvoUtility.h"
#include "core/ScreenPresenter.h"
#include "core/ServerTime.h"
#include "core/widgets/GameTournamentPrizesCell.h"
#include "core/widgets/GameTournamentRankCell.h"
#include "core/widgets/GameTournamentRules.h"
#include "core/widgets/HeaderBar.h"
#include "core/widgets/HeaderPanel.h"
#include "core/widgets/IconPicture.h"
#include "core/widgets/ImageLoading.h"
#include "core/widgets/LeaderboardList.h"
#include "core/widgets/LoaderLabel.h"
#include "core/widgets/OfflineAlert.h"
#include "core/widgets/ScreenAlert.h"
#include "core/widgets/ScreenRequest.h"
#include "core/widgets/ShareSheet.h"
#include "core/widgets/SpinnerAlert.h"
#include "core/widgets/StatusBarBand.h"
#include "core/widgets/TintedPicture.h"
#include "core/widgets/TapAction.h"
#include "games/RuvoGameWebViewVC.h"
#include "games/RuvoGamesHistoryVC.h"
#include "tournament/GameDetailCardCell.h"

#include <ruvo/Reachability.h>
#include <ruvo/Ruvo.h>
#include <ruvo/platform/device/Device.h>
#include <ruvo/platform/dispatch/MainQueue.h>
#include <ruvo/platform/dispatch/Timer.h>
#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/ui/AlertController.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/ui/TableView.h>
#include <ruvo/platform/ui/Window.h>

namespace ruvo {

namespace {

constexpr double kDetailCountdownInterval = 0.6;
constexpr double kRefreshInterval = 10;
// A granted play opens its page this long after the reply.
constexpr double kGameOpeningDelay = 1.0;

enum DetailSection { CardSection, WinTextsSection, PrizeHeaderSection, PrizeBandsSection, RulesSection, DetailSectionCount };
constexpr const char* kDetailCells[] = { "GameDetailCardCell", "TrailingTextCell", "GameTournamentPrizesCell",
    "GameTournamentRules", "GameTournamentRankCell" };

const RuvoTournamentData* tournamentOf(const std::optional<RuvoTournament>& record)
{
    if (!record || !record->game || !record->game->tournament)
        return nullptr;
    return &*record->game->tournament;
}

// Whether a live reply takes the place of the record on screen.
bool takesOver(const std::optional<RuvoTournament>& live)
{
    return live && live->success && tournamentOf(live);
}

} // namespace

std::shared_ptr<RuvoGameDetailVC> RuvoGameDetailVC::self()
{
    return std::static_pointer_cast<RuvoGameDetailVC>(shared_from_this());
}

void RuvoGameDetailVC::loadView()
{
    const auto size = ui::Window::kDefaultSize;
    const double top = device::Device::current().facts().statusBarHeight;
    auto root = std::make_shared<ui::View>(graphics::Rect({}, size));
    root->setBackgroundColor(graphics::Color::white());

    bgView = root->add("bgView", { 0, 0, size.width, top + 120 });
    const auto bar = HeaderBar::tournamentBar();
    backBtn = HeaderBar::addBack(*root, bar);
    // Centred between the back button and the history icon.
    tournamentTitle = HeaderBar::addTitleButton(*root, bar, "tournamentTitle", "");
    HeaderBar::layOut(*root, bar, *backBtn, tournamentTitle.get());
    gamesHistoryImg = root->add<ui::ImageView>("gamesHistoryImg", { size.width - 44, top + 14, 28, 28 });
    gamesHistoryImg->setImage(IconPicture::clock());
    TintedPicture::tint(*gamesHistoryImg, graphics::Color::white());

    // The card rises into the header panel.
    constexpr double kBarHeight = 110;
    const double listTop = top + 60;
    tournamentDetailViewList = root->add<ui::TableView>("tournamentDetailViewList",
        { 16, listTop, size.width - 32, size.height - listTop - kBarHeight });
    tournamentDetailViewList->setBackgroundColor(graphics::Color::clear());

    // The bar at the bottom: the countdown and the chances over the Play button.
    const double barTop = size.height - kBarHeight;
    gameEndsIn = root->add<ui::Label>("gameEndsIn", { 16, barTop + 8, size.width / 2 - 16, 24 });
    gameEndsIn->setFont(graphics::Font::named("Avenir Medium", 15));
    chancesLeft = root->add<ui::Label>("chancesLeft", { size.width / 2, barTop + 8, size.width / 2 - 16, 24 });
    chancesLeft->setFont(graphics::Font::named("Avenir Medium", 15));
    chancesLeft->setTextAlignment(graphics::TextAlignment::Right);
    playBtn = root->add<ui::Button>("playBtn", { 16, barTop + 40, size.width - 32, 50 });
    playBtn->setTitle("PLAY");
    playBtn->setTitleColor(graphics::Color::white());
    // Legible on the grey of a Play that is off.
    playBtn->setTitleColor(RuvoUtility::colorFromHex("#8E8E93"), ui::ControlState::Disabled);
    playBtn->titleLabel()->setFont(graphics::Font::boldSystem(17));
    playBtn->layer().cornerRadius = 5;
    playBtn->addTarget(self(), &RuvoGameDetailVC::playAction, ui::ControlEvent::TouchUpInside);

    loaderLbl = LoaderLabel::add(*root, "loaderLbl");
    loaderLbl->setText("Loading Tournament...");

    // The leaderboard pop-up over everything, closed until the card's rank opens it.
    const auto popUp = LeaderboardList::addPopUp(*root);
    transparentView = popUp.backdrop;
    leaderboardView = popUp.panel;
    leaderboardListView = popUp.table;
    setView(root);

    backBtn->addTarget(self(), &RuvoGameDetailVC::backAction, ui::ControlEvent::TouchUpInside);
}

void RuvoGameDetailVC::viewWillAppear(bool)
{
    ui::ViewController::viewWillAppear(true);
    // The record held counts down again while its reload runs, however
    // that reload ends.
    if (setUp() && tournament())
        startCountdown();
}

bool RuvoGameDetailVC::setUp()
{
    auto screen = self();
    setOverrideUserInterfaceStyle(InterfaceStyle::Light);
    transparentView->setHidden(true);
    leaderboardView->setHidden(true);
    tournamentTitle->setTitle("  " + gameName);
    if (auto navigation = navigationController())
        navigation->setNavigationBarHidden(true, true);
    HeaderPanel::paint(*bgView);
    TapAction::attach(*transparentView, screen, &RuvoGameDetailVC::hideLeaderboardView);
    TapAction::attach(*gamesHistoryImg, screen, &RuvoGameDetailVC::historyAction);
    tournamentDetailViewList->setEstimatedRowHeight(44);
    tournamentDetailViewList->setRowHeight(ui::TableView::kAutomaticDimension);
    tournamentDetailViewList->layer().cornerRadius = 5;
    tournamentDetailViewList->setClipsToBounds(true);
    leaderboardListView->setEstimatedRowHeight(44);
    leaderboardListView->setRowHeight(ui::TableView::kAutomaticDimension);
    leaderboardView->layer().cornerRadius = 5;
    leaderboardView->setClipsToBounds(true);
    HeaderPanel::shape(*bgView);
    HeaderPanel::paint(*bgView);
    StatusBarBand::show(*view());
    for (const char* cell : kDetailCells)
        tournamentDetailViewList->registerCell(cell, cell);
    LeaderboardList::registerCells(*leaderboardListView);
    for (const auto& table : { leaderboardListView, tournamentDetailViewList }) {
        table->setDelegate(screen);
        table->setDataSource(screen);
        table->setTableFooterView(std::make_shared<ui::View>());
    }

    if (!Reachability::isConnectedToNetwork()) {
        loaderLbl->setHidden(true);
        OfflineAlert::present(screen);
        return false;
    }
    // The screen stays usable while it loads: only the label shows.
    loaderLbl->setHidden(false);
    getTournamentData();
    startRefresh();
    return true;
}

void RuvoGameDetailVC::startRefresh()
{
    if (apiTimer)
        apiTimer->invalidate();
    apiTimer = dispatch::Timer::scheduled(kRefreshInterval, true,
        [weak = std::weak_ptr(self())](dispatch::Timer& timer) {
            if (auto screen = weak.lock())
                screen->getLiveTournamentData();
            else
                timer.invalidate();
        });
}

void RuvoGameDetailVC::viewWillDisappear(bool)
{
    stopCountdown();
    if (apiTimer)
        apiTimer->invalidate();
    apiTimer.reset();
}

void RuvoGameDetailVC::stopCountdown()
{
    if (timerStart)
        timerStart->invalidate();
    timerStart.reset();
}

bool RuvoGameDetailVC::isShown() const
{
    return appearance() == Appearance::Appearing || appearance() == Appearance::Appeared;
}

void RuvoGameDetailVC::backAction()
{
    if (auto navigation = navigationController())
        navigation->popViewController(true);
}

// Requests and replies ------------------------------------------------------

void RuvoGameDetailVC::getTournamentData()
{
    const auto path = RuvoUtility::pathWithQuery("v1/web_games",
        { RuvoUtility::partnerItem(), { "game_id", std::to_string(gameId) },
            { "user_name", Ruvo::RUVO_USER_NAME.get().value_or("") }, RuvoUtility::contactNumberItem() });
    // A refusal is ordered as a failure: a slower reply with the tournament,
    // to an earlier reload or refresh, still shows when it lands.
    ScreenRequest::get<RuvoTournament>(self(), &RuvoGameDetailVC::m_recordRequests, path,
        [](RuvoGameDetailVC& screen, std::optional<RuvoTournament> reply) {
            return screen.handleWebReply(std::move(reply));
        });
}

void RuvoGameDetailVC::getLiveTournamentData()
{
    const auto path = RuvoUtility::pathWithQuery("v1/live_tournament",
        { RuvoUtility::partnerItem(), { "tr_id", std::to_string(tournamentId) }, RuvoUtility::contactNumberItem() });
    // Only a live reply that takes the record's place is shown: a refusal or
    // a reply without the tournament leaves a slower reload to show.
    ScreenRequest::get<RuvoTournament>(self(), &RuvoGameDetailVC::m_recordRequests, path,
        [](RuvoGameDetailVC& screen, std::optional<RuvoTournament> reply) {
            return screen.handleLiveReply(std::move(reply));
        });
}

bool RuvoGameDetailVC::accepted(const std::optional<RuvoTournament>& reply)
{
    if (reply && reply->success)
        return true;
    // A tournament on show stays on show under the message; with none, the
    // list has nothing to show.
    if (reply && reply->message)
        showAlert(*reply->message, [] { }, !tournament());
    else
        LoaderLabel::recover(*view(), *loaderLbl, *backBtn);
    return false;
}

bool RuvoGameDetailVC::handleWebReply(std::optional<RuvoTournament> reply)
{
    // A refusal is the record only while none with a tournament is held: the
    // one on show keeps its rows, its share text and its countdown's end.
    if (reply && (reply->success || !tournament()))
        jsonData = reply;
    if (!accepted(reply))
        return false;
    rebuildFromRecord();
    showContent();
    showChances();
    startCountdown();
    return true;
}

bool RuvoGameDetailVC::handleLiveReply(std::optional<RuvoTournament> reply)
{
    if (reply)
        jsonDataLiveTournament = reply;
    if (!accepted(reply))
        return false;
    // Taken over first: the rows, the leaderboard and the share text show
    // the record on screen from now on.
    const bool shown = takesOver(jsonDataLiveTournament);
    if (shown)
        jsonData = jsonDataLiveTournament;
    rebuildFromRecord();
    showContent();
    showChances();
    // A countdown that runs keeps its schedule and reads the new record at
    // its next tick; none runs when this reply overtook the reload that
    // would have started it.
    if (shown && !timerStart)
        startCountdown();
    return shown;
}

void RuvoGameDetailVC::rebuildFromRecord()
{
    const RuvoTournamentData none;
    const auto* record = tournament();
    const auto shareText = jsonData ? jsonData->share_text.value_or("") : std::string();
    shareTextMessage = RuvoUtility::fillShareTemplate(shareText, record ? *record : none);
    if (!record || !record->leaderboard_data) {
        leaderboardList.reset();
        return;
    }
    std::vector<RuvoLeaderboard> entries { RuvoLeaderboard::ownEntry(*record) };
    entries.insert(entries.end(), record->leaderboard_data->begin(), record->leaderboard_data->end());
    leaderboardList = std::move(entries);
}

void RuvoGameDetailVC::showContent()
{
    loaderLbl->setHidden(true);
    tournamentDetailViewList->setHidden(false);
    tournamentDetailViewList->reloadData();
    LeaderboardList::reloadPopUp(*leaderboardView, *leaderboardListView);
}

void RuvoGameDetailVC::showChances()
{
    const auto* record = tournament();
    // Unknown: hidden, as a negative count is.
    const auto plays = record && record->plays_left ? *record->plays_left : -1;
    chancesLeft->setHidden(plays < 0);
    if (plays >= 0)
        chancesLeft->setText(std::to_string(plays) + " Chance(s) Left");
}

void RuvoGameDetailVC::showAlert(const std::string& message, std::function<void()> handler, bool hideList)
{
    ScreenAlert::show(*this, message, std::move(handler));
    loaderLbl->setHidden(true);
    tournamentDetailViewList->setHidden(hideList);
}

const RuvoTournamentData* RuvoGameDetailVC::tournament() const
{
    return tournamentOf(jsonData);
}

// Countdown -------------------------------------------------------------------

void RuvoGameDetailVC::startCountdown()
{
    const auto* record = tournament();
    setStartsAndEndTimeText(record ? record->starts_at.value_or("") : "", record ? record->ends_at.value_or("") : "");
}

void RuvoGameDetailVC::setStartsAndEndTimeText(const std::string&, const std::string&)
{
    stopCountdown();
    // A reply that arrives while another screen covers this one waits for
    // the next appearance, which starts the countdown of the record held.
    if (isShown())
        timerStart = dispatch::Timer::scheduled(kDetailCountdownInterval, true, self(), &RuvoGameDetailVC::getDiff);
    const auto* record = tournament();
    const bool known = record && record->is_live.has_value();
    gameEndsIn->setHidden(!known);
    playBtn->setEnabled(known);
    playBtn->setBackgroundColor(known ? RuvoUtility::primaryColor() : RuvoUtility::colorFromHex("#dadada"));
}

void RuvoGameDetailVC::getDiff(dispatch::Timer&)
{
    const auto* record = tournament();
    if (!record)
        return;
    // Whether the record says if the tournament is live, not what it says,
    // chooses between its start and its end.
    const bool toEnd = record->is_live.has_value();
    const auto& target = toEnd ? record->ends_at : record->starts_at;
    const auto remaining
        = target ? CountdownText::until(*target, dispatch::now(), CountdownText::Form::Hours) : std::nullopt;
    if (!remaining)
        return;
    // The zero is written before the reload, which may bring nothing: the
    // bar would otherwise keep the time it read when the user left.
    gameEndsIn->setText(remaining->text);
    if (!remaining->ended)
        return;
    stopCountdown();
    if (!m_zeroesReached.insert((toEnd ? "end " : "start ") + *target).second)
        return;
    // Dismissed before the set-up, which may present the offline alert:
    // that one stays until the user answers it. Only what this screen
    // presents: with nothing presented, dismiss() would close the
    // presentation that holds the screen.
    if (!toEnd && presentedViewController())
        dismiss(true);
    setUp();
    if (!toEnd)
        getTournamentData();
}

// Play ------------------------------------------------------------------------

void RuvoGameDetailVC::playAction()
{
    // The alert covers the screen for a user, not for a tap that still reaches the button.
    if (m_playing)
        return;
    m_playing = true;
    m_loadingAlert = SpinnerAlert::present(*this, "Loading Game...");
    const auto path = RuvoUtility::pathWithQuery("play_tournament",
        { RuvoUtility::partnerItem(), { "tournament_id", std::to_string(tournamentId) }, RuvoUtility::contactNumberItem() });
    ScreenRequest::get<RuvoPlayGame>(std::weak_ptr(self()), path,
        [](RuvoGameDetailVC& screen, std::optional<RuvoPlayGame> reply) { screen.handlePlayReply(std::move(reply)); });
}

void RuvoGameDetailVC::handlePlayReply(std::optional<RuvoPlayGame> reply)
{
    if (!reply) {
        endLoading();
        return;
    }
    jsonDataPlayTournament = std::move(reply);
    const auto& play = *jsonDataPlayTournament;
    if (play.success) {
        // The game page needs all three.
        const char* missing = !play.full_url_to_open ? "full_url_to_open"
            : !play.sec_remaining                    ? "sec_remaining"
            : !play.is_landscape                     ? "is_landscape"
                                                     : nullptr;
        if (!missing) {
            dispatch::MainQueue::asyncAfter(kGameOpeningDelay, [weak = std::weak_ptr(self())] {
                if (auto screen = weak.lock())
                    screen->openGameWebView();
            });
            return;
        }
        log::debug(std::string("play_tournament: the granted play has no ") + missing);
    }
    endLoading();
    if (play.message)
        showAlert(*play.message, [] { }, false);
}

void RuvoGameDetailVC::openGameWebView()
{
    // Gone before the push: the game presents its own alert as it opens.
    endLoading();
    if (const auto& play = jsonDataPlayTournament) {
        ScreenPresenter::pushNibFromScreen<RuvoGameWebViewVC>(navigationController(), "RuvoGameWebViewVC", true,
            [&](RuvoGameWebViewVC& game) {
                game.gameUrl = play->full_url_to_open.value_or("");
                game.gameSecondsRemaining = play->sec_remaining.value_or(0);
                game.landscape = play->is_landscape.value_or(false);
            });
    }
}

void RuvoGameDetailVC::endLoading()
{
    m_loadingAlert.dismiss();
    m_playing = false;
}

// Pop-up, share and history ----------------------------------------------------

void RuvoGameDetailVC::showLeaderBoard(ui::TapGestureRecognizer&)
{
    transparentView->setHidden(false);
    leaderboardView->setHidden(false);
    LeaderboardList::reloadPopUp(*leaderboardView, *leaderboardListView);
}

void RuvoGameDetailVC::hideLeaderboardView(ui::TapGestureRecognizer&)
{
    transparentView->setHidden(true);
    leaderboardView->setHidden(true);
}

void RuvoGameDetailVC::shareRank(ui::TapGestureRecognizer&)
{
    ShareSheet::present(*this, shareTextMessage);
}

void RuvoGameDetailVC::historyAction(ui::TapGestureRecognizer&)
{
    const auto* record = tournament();
    const auto prizeType = record ? record->prize_type.value_or("") : std::string();
    std::optional<std::string> shareText;
    if (jsonData && jsonData->share_text)
        shareText = RuvoUtility::fillShareTemplate(*jsonData->share_text, record ? *record : RuvoTournamentData {});
    ScreenPresenter::pushNibFromScreen<RuvoGamesHistoryVC>(navigationController(), "RuvoGamesHistoryVC", true,
        [&](RuvoGamesHistoryVC& history) {
            history.prizeType = prizeType;
            if (shareText)
                history.shareTextMessage = *shareText;
        });
}

std::string RuvoGameDetailVC::getTime(const std::string& dateString)
{
    return ServerTime::display(dateString, "UTC", "HH:mm");
}

std::string RuvoGameDetailVC::getDate(const std::string& dateString)
{
    return ServerTime::display(dateString, "UTC", "MMM d");
}

// Tables ----------------------------------------------------------------------

bool RuvoGameDetailVC::isDetailList(const ui::TableView& tableView) const
{
    return tournamentDetailViewList && &tableView == tournamentDetailViewList.get();
}

int RuvoGameDetailVC::numberOfSections(ui::TableView& tableView)
{
    if (isDetailList(tableView))
        return DetailSectionCount;
    return LeaderboardList::numberOfSections();
}

int RuvoGameDetailVC::numberOfRows(ui::TableView& tableView, int section)
{
    if (!isDetailList(tableView))
        return LeaderboardList::numberOfRows(section, leaderboardList);
    const auto* record = tournament();
    const auto* prizes = record && record->prizes ? &*record->prizes : nullptr;
    switch (section) {
    case CardSection:
    case RulesSection:
        return 1;
    case PrizeHeaderSection:
        return prizes ? 1 : 0;
    case PrizeBandsSection:
        return prizes ? static_cast<int>(prizes->size()) : 0;
    default:
        return 0;
    }
}

std::shared_ptr<ui::TableViewCell> RuvoGameDetailVC::cellForRow(ui::TableView& tableView, ui::IndexPath indexPath)
{
    if (isDetailList(tableView))
        return detailRow(tableView, indexPath);
    return LeaderboardList::cellForRow(tableView, indexPath, leaderboardList, self());
}

std::shared_ptr<ui::TableViewCell> RuvoGameDetailVC::detailRow(ui::TableView& tableView, ui::IndexPath indexPath)
{
    const auto* record = tournament();
    switch (indexPath.section) {
    case CardSection: {
        auto cell = tableView.dequeue<GameDetailCardCell>("GameDetailCardCell", indexPath);
        if (cell)
            fillCard(*cell);
        return cell;
    }
    case PrizeHeaderSection: {
        auto cell = tableView.dequeue<GameTournamentPrizesCell>("GameTournamentPrizesCell", indexPath);
        if (cell && jsonData)
            cell->fill(record);
        return cell;
    }
    case PrizeBandsSection: {
        auto cell = tableView.dequeue<GameTournamentRankCell>("GameTournamentRankCell", indexPath);
        if (!cell || !jsonData)
            return cell;
        const auto* prizes = record && record->prizes ? &*record->prizes : nullptr;
        // A reply swapped in since the rows were counted may hold fewer bands.
        const bool held = prizes && indexPath.row >= 0 && indexPath.row < static_cast<int>(prizes->size());
        cell->setHidden(!held);
        if (held) {
            cell->fill((*prizes)[static_cast<std::size_t>(indexPath.row)]);
        } else {
            cell->rank->setText("");
            cell->prizeWon->setText("");
        }
        return cell;
    }
    case RulesSection: {
        auto cell = tableView.dequeue<GameTournamentRules>("GameTournamentRules", indexPath);
        if (cell && jsonData)
            cell->fill(record ? record->rules : std::nullopt);
        return cell;
    }
    default:
        return nullptr;
    }
}

void RuvoGameDetailVC::fillCard(GameDetailCardCell& cell)
{
    if (jsonData) {
        const auto& game = jsonData->game;
        const RuvoTournamentData none;
        const auto& record = tournament() ? *tournament() : none;
        // Every filling asks for the banner again; a record without one shows none.
        loadImage(cell.gameBannerImage, game ? game->wall_url : std::nullopt, ui::ImageView::ContentMode::ScaleToFill);
        cell.tokens->setText(RuvoUtility::decimal(record.total_prize));
        const auto startsAt = record.starts_at.value_or("");
        const auto endsAt = record.ends_at.value_or("");
        cell.startTime->setText(getTime(startsAt));
        cell.endTime->setText(getTime(endsAt));
        cell.startDate->setText(getDate(startsAt));
        cell.endDate->setText(getDate(endsAt));
        cell.numberOfPlayersJoined->setText(
            RuvoUtility::decimal(record.live_players) + "/" + RuvoUtility::decimal(record.max_players));
        const bool joined = record.joined == true;
        cell.yourRankTitle->setHidden(!joined);
        cell.yourRank->setHidden(!joined);
        if (joined) {
            TapAction::attach(*cell.yourRank, self(), &RuvoGameDetailVC::showLeaderBoard);
            graphics::TextAttributes underlined;
            underlined.underline = true;
            cell.yourRank->setAttributedText(
                graphics::AttributedString("#" + RuvoUtility::decimal(record.your_rank), underlined));
        }
    }
    cell.layer().cornerRadius = 10;
    cell.setClipsToBounds(true);
}

std::optional<double> RuvoGameDetailVC::heightForHeader(ui::TableView& tableView, int section)
{
    // The prize bands follow their header row without a gap.
    if (isDetailList(tableView) && section == PrizeBandsSection)
        return 0;
    return cellSpacingHeight;
}

std::shared_ptr<ui::View> RuvoGameDetailVC::viewForHeader(ui::TableView&, int)
{
    return LeaderboardList::viewForHeader();
}

void RuvoGameDetailVC::didSelectRow(ui::TableView& tableView, ui::IndexPath indexPath)
{
    tableView.deselectRow(indexPath, true);
}

} // namespace ruvo
