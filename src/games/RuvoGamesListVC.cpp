/*
 * Shows game tournaments as cards, one table section each, and keeps them counting down while the
 * screen is up. Each appearance runs setUpAndLoad, whose request ends in handleReply: a good reply
 * replaces gamesList and reloads the table, a bad one leaves the cards and resumes their timers.
 * cellForRow starts a section's timer, getDiff ticks it, and a tick can lead back to setUpAndLoad.
 * gamesList and timerStart are both keyed by section, so the timers are stopped before the list is
 * replaced.
 */
#include "games/RuvoGamesListVC.h"

#include "core/RuvoUtility.h"
#include "core/ScreenPresenter.h"
#include "core/widgets/HeaderBar.h"
#include "core/widgets/HeaderPanel.h"
#include "core/widgets/IconPicture.h"
#include "core/widgets/ImageLoading.h"
#include "core/widgets/LoaderLabel.h"
#include "core/widgets/OfflineAlert.h"
#include "core/widgets/RuvoQuizListTableViewCell.h"
#include "core/widgets/ScreenAlert.h"
#include "core/widgets/ScreenRequest.h"
#include "core/widgets/StatusBarBand.h"
#include "core/widgets/TapAction.h"
#include "core/widgets/TintedPicture.h"
#include "games/RuvoGamesHistoryVC.h"
#include "tournament/RuvoGameDetailVC.h"

#include <ruvo/Reachability.h>
#include <ruvo/platform/device/Device.h>
#include <ruvo/platform/text/Unicode.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/ui/TableView.h>
#include <ruvo/platform/ui/Window.h>

namespace ruvo {

namespace {

constexpr const char* kTournamentCardCell = "RuvoQuizListTableViewCell";
constexpr double kCardHeight = 250;

} // namespace

std::shared_ptr<RuvoGamesListVC> RuvoGamesListVC::self()
{
    // The cast needs no check, as the object is of this class; shared_from_this needs a shared_ptr
    // to own it already, so this cannot be called from a constructor.
    return std::static_pointer_cast<RuvoGamesListVC>(shared_from_this());
}

void RuvoGamesListVC::loadView()
{
    const auto size = ui::Window::kDefaultSize;
    const double top = device::Device::current().facts().statusBarHeight;
    auto root = std::make_shared<ui::View>(graphics::Rect({}, size));
    root->setBackgroundColor(RuvoUtility::colorFromHex("#f2f2f2"));

    const auto bar = HeaderBar::gamesListBar();
    // The band reaches up behind the status bar: with a status bar of 20 and a bar of 50 it is 70
    // high, and the table starts at 70.
    bgView = root->add("bgView", { 0, 0, size.width, top + bar.height });
    // The title button is the way back: a chevron before the title, short of the history clock.
    constexpr double kHistoryClockRoom = 52;
    gamesPageTitle = HeaderBar::addBack(*bgView, bar, "gamesPageTitle");
    HeaderBar::layOut(*bgView, bar, *gamesPageTitle, nullptr, {}, kHistoryClockRoom);
    // The icon starts 48 from the right edge and is 28 wide, which leaves 20 beside it and keeps
    // it inside the 52 held free of the title.
    gamesHistoryImg = bgView->add<ui::ImageView>("gamesHistoryImg", { size.width - 48, top + 14, 28, 28 });
    gamesHistoryImg->setImage(IconPicture::clock());
    TintedPicture::tint(*gamesHistoryImg, graphics::Color::white());
    const double listTop = top + bar.height;
    gameListView = root->add<ui::TableView>("gameListView", { 0, listTop, size.width, size.height - listTop });
    gameListView->setSeparatorColor(graphics::Color::clear());
    loaderLbl = LoaderLabel::add(*root, "loaderLbl");
    loaderLbl->setText("Loading Games...");
    setView(root);

    gamesPageTitle->addTarget(self(), &RuvoGamesListVC::backAction, ui::ControlEvent::TouchUpInside);
}

void RuvoGamesListVC::viewWillAppear(bool animated)
{
    ui::ViewController::viewWillAppear(animated);
    // Set before the calls below, since resumeCountdowns passes the flag on to the countdowns.
    m_shown = true;
    // The cards held count on whatever the reload brings.
    resumeCountdowns();
    setUpAndLoad();
}

void RuvoGamesListVC::viewWillDisappear(bool animated)
{
    ui::ViewController::viewWillDisappear(animated);
    // Cleared first, so that a reply or a cell request arriving after this passes false to the
    // countdowns.
    m_shown = false;
    QuizCardCountdown::stopAll(timerStart);
}

// Runs again whenever getDiff's step asks for a reload, not only on appearance, so whatever is
// added here must bear being repeated.
void RuvoGamesListVC::setUpAndLoad()
{
    auto screen = self();
    setOverrideUserInterfaceStyle(InterfaceStyle::Light);
    gamesPageTitle->setTitle("  " + offersTitle);
    if (auto navigation = navigationController())
        navigation->setNavigationBarHidden(true, true);
    HeaderPanel::paint(*bgView);
    TapAction::attach(*gamesHistoryImg, screen, &RuvoGamesListVC::historyAction);
    StatusBarBand::show(*view());
    gameListView->registerCell(kTournamentCardCell, kTournamentCardCell);
    // From here the table asks this object for its content; until the first good reply gamesList
    // is empty, which gives no sections.
    gameListView->setDataSource(screen);
    gameListView->setDelegate(screen);
    gameListView->setTableFooterView(std::make_shared<ui::View>());

    // Offline no request goes out and handleReply is not reached, so gamesList and jsonData keep
    // what the last load left.
    if (!Reachability::isConnectedToNetwork()) {
        LoaderLabel::stopLoading(*view(), *loaderLbl);
        OfflineAlert::present(screen);
        return;
    }
    LoaderLabel::startLoading(*view(), *loaderLbl);
    loadTournaments();
}

void RuvoGamesListVC::loadTournaments()
{
    // The lambda returns handleReply's result, so the request helper learns whether this reply
    // replaced the cards.
    ScreenRequest::get<RuvoTournament>(self(), &RuvoGamesListVC::m_loads, "v1/fetch_tournaments",
        [](RuvoGamesListVC& screen, std::optional<RuvoTournament> reply) { return screen.handleReply(std::move(reply)); });
}

bool RuvoGamesListVC::handleReply(std::optional<RuvoTournament> reply)
{
    // No reply, or one that did not decode (its console line said why): the
    // cards stay, and count on after a countdown's zero stopped them.
    if (!reply) {
        LoaderLabel::recover(*view(), *loaderLbl, *gamesPageTitle);
        resumeCountdowns();
        return false;
    }
    // Stored before success is looked at, so even a refused reply decides the share text that
    // historyAction hands on.
    jsonData = std::move(reply);
    if (!jsonData->success) {
        // A refusal with a message is shown to the user; one without is treated like a missing
        // reply.
        if (jsonData->message) {
            ScreenAlert::show(*this, *jsonData->message);
            LoaderLabel::stopLoading(*view(), *loaderLbl);
            gameListView->setHidden(false);
        } else {
            LoaderLabel::recover(*view(), *loaderLbl, *gamesPageTitle);
        }
        resumeCountdowns();
        return false;
    }
    // The new cards bring their own countdowns.
    QuizCardCountdown::stopAll(timerStart);
    // A successful reply without a list counts as an empty one and clears the cards.
    gamesList = jsonData->tournaments.value_or(std::vector<RuvoTournamentData> {});
    LoaderLabel::stopLoading(*view(), *loaderLbl);
    gameListView->setHidden(false);
    gameListView->reloadData();
    return true;
}

int RuvoGamesListVC::numberOfSections(ui::TableView&)
{
    // Sections rather than rows, so that the header of each one forms the gap above its card;
    // three tournaments take 3 * (10 + 250) = 780.
    return static_cast<int>(gamesList.size());
}

int RuvoGamesListVC::numberOfRows(ui::TableView&, int)
{
    return 1;
}

std::optional<double> RuvoGamesListVC::heightForRow(ui::TableView&, ui::IndexPath)
{
    return kCardHeight;
}

std::optional<double> RuvoGamesListVC::heightForHeader(ui::TableView&, int)
{
    return cellSpacingHeight;
}

std::shared_ptr<ui::View> RuvoGamesListVC::viewForHeader(ui::TableView&, int)
{
    auto header = std::make_shared<ui::View>();
    header->setBackgroundColor(graphics::Color::clear());
    return header;
}

std::shared_ptr<ui::TableViewCell> RuvoGamesListVC::cellForRow(ui::TableView& tableView, ui::IndexPath indexPath)
{
    auto card = tableView.dequeue<RuvoQuizListTableViewCell>(kTournamentCardCell, indexPath);
    const auto section = static_cast<std::size_t>(indexPath.section);
    // The signed section is tested as well, because the cast turns -1 into a huge index. A card
    // outside the list goes back unfilled.
    if (!card || indexPath.section < 0 || section >= gamesList.size())
        return card;
    const auto& tournament = gamesList[section];
    card->quizTitle->setText(text::Unicode::uppercased(tournament.title.value_or("")));
    // A missing prize leaves the label empty instead of showing 0, and clears what a reused cell
    // showed before.
    card->quizPrize->setText(tournament.total_prize ? std::to_string(*tournament.total_prize) : "");
    // A card without a picture shows none, not the one its cell showed before.
    loadImage(card->quizMainImg, tournament.game_banner, ui::ImageView::ContentMode::ScaleToFill);
    loadImage(card->quizPrizeImg, tournament.prize_icon_url, ui::ImageView::ContentMode::ScaleToFill);
    // The tag tells playAction which tournament to open, so it has to be set again each time a
    // reused cell is filled.
    card->playBtn->setTag(indexPath.section);
    auto screen = self();
    card->playBtn->addTarget(screen, &RuvoGamesListVC::playAction, ui::ControlEvent::TouchUpInside);

    QuizCardCountdown::show(*card, tournament.is_live.value_or(false), tournament.starts_at.value_or(""),
        tournament.ends_at.value_or(""));
    // The timer belongs to the section, not to the cell: getDiff looks the card up at every tick,
    // so a reused cell does not take another tournament's count with it.
    QuizCardCountdown::restart(timerStart, section, m_shown, screen);
    card->quizTime->setBackgroundColor(RuvoUtility::colorFromHex(tournament.is_live.value_or(false) ? "#d02828" : "#479a30"));
    return card;
}

void RuvoGamesListVC::getDiff(dispatch::Timer&, std::size_t section)
{
    if (section >= gamesList.size())
        return;
    const auto& tournament = gamesList[section];
    // The result is null when the table has no card for the section; the tick still runs and must
    // be given that null.
    auto card = std::dynamic_pointer_cast<RuvoQuizListTableViewCell>(
        gameListView->cellForRow({ static_cast<int>(section), 0 }));
    const auto step = m_countdown.tick(card.get(), tournament.id.value_or(0), tournament.is_live.value_or(false),
        tournament.starts_at.value_or(""), tournament.ends_at.value_or(""));
    // tick only works out the step; acting on it, including the reload, happens here.
    QuizCardCountdown::apply(step, timerStart, section, [this] { setUpAndLoad(); });
}

void RuvoGamesListVC::resumeCountdowns()
{
    QuizCardCountdown::resume(timerStart, *gameListView, m_shown, self());
}

void RuvoGamesListVC::didSelectRow(ui::TableView& tableView, ui::IndexPath indexPath)
{
    // Deselected first, so the row is not left highlighted when the user comes back.
    tableView.deselectRow(indexPath, true);
    if (indexPath.section >= 0)
        openTournament(static_cast<std::size_t>(indexPath.section));
}

void RuvoGamesListVC::playAction(ui::Button& sender)
{
    if (sender.tag() >= 0)
        openTournament(static_cast<std::size_t>(sender.tag()));
}

void RuvoGamesListVC::openTournament(std::size_t index)
{
    if (index >= gamesList.size())
        return;
    const auto& tournament = gamesList[index];
    // Copied into members because the set-up lambda below reads them from there; a missing id
    // becomes 0 and a missing title an empty string.
    selectedGamesCardTitle = tournament.title.value_or("");
    selectedGameId = tournament.game_id.value_or(0);
    selectedTournamentId = tournament.id.value_or(0);
    ScreenPresenter::pushNibFromScreen<RuvoGameDetailVC>(navigationController(), "RuvoGameDetailVC", true,
        [this](RuvoGameDetailVC& detail) {
            detail.gameName = selectedGamesCardTitle;
            detail.gameId = selectedGameId;
            detail.tournamentId = selectedTournamentId;
        });
}

void RuvoGamesListVC::historyAction()
{
    ScreenPresenter::pushNibFromScreen<RuvoGamesHistoryVC>(navigationController(), "RuvoGamesHistoryVC", true,
        [this](RuvoGamesHistoryVC& history) {
            // Before any decoded reply, or when it had no share text, the history screen keeps its
            // own default.
            if (jsonData && jsonData->share_text)
                history.shareTextMessage = *jsonData->share_text;
        });
}

void RuvoGamesListVC::backAction()
{
    if (auto navigation = navigationController())
        navigation->popViewController(true);
}

} // namespace ruvo
