/*
 * Shows a user's tournaments as a list of cards, with a leaderboard pop-up over it. One object
 * feeds both tables and tells them apart by address, so the callbacks that differ begin with that
 * check. Each appearance wires the tables, then either shows the offline alert or requests page 1;
 * handleReply stores the lists that came and reloads. A tap on a rank leads from the tapped view
 * to its cell, then to the row and its tournament, whose entries fill the pop-up before it is
 * shown.
 */
#include "games/RuvoGamesHistoryVC.h"

#include "core/RuvoUtility.h"
#include "core/ServerTime.h"
#include "core/widgets/HeaderBar.h"
#include "core/widgets/HeaderPanel.h"
#include "core/widgets/ImageLoading.h"
#include "core/widgets/LeaderboardList.h"
#include "core/widgets/LoaderLabel.h"
#include "core/widgets/OfflineAlert.h"
#include "core/widgets/ScreenRequest.h"
#include "core/widgets/ShareSheet.h"
#include "core/widgets/StatusBarBand.h"
#include "core/widgets/TapAction.h"
#include "games/CompletedHistoryCell.h"
#include "games/LiveHistoryCell.h"

#include <ruvo/Reachability.h>
#include <ruvo/platform/device/Device.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/ui/TableView.h>
#include <ruvo/platform/ui/TapGestureRecognizer.h>
#include <ruvo/platform/ui/Window.h>

namespace ruvo {

namespace {

// The order is that of the sections on screen and of kHistoryCells; the last enumerator is their
// count, 4, so a new section goes before it.
enum HistorySection { LiveTitle, LiveRows, CompletedTitle, CompletedRows, HistorySectionCount };

// Indexed by HistorySection. Each name serves both as the registered cell and as its reuse
// identifier.
constexpr const char* kHistoryCells[] = { "LiveTitleCell", "LiveHistoryCell", "CompletedTitleCell",
    "CompletedHistoryCell" };

// An absent list and an empty one count the same: neither has rows to show.
bool holdsRows(const std::optional<std::vector<RuvoTournamentData>>& list)
{
    return list && !list->empty();
}

int rowCount(const std::optional<std::vector<RuvoTournamentData>>& list)
{
    return list ? static_cast<int>(list->size()) : 0;
}

// The table cell holding `view`, if any.
std::shared_ptr<ui::TableViewCell> cellHolding(const std::shared_ptr<ui::View>& view)
{
    // The walk starts at the view itself and climbs through its superviews; a null view, or one
    // outside a table cell, ends it with null.
    for (auto at = view; at; at = at->superview()) {
        if (auto cell = std::dynamic_pointer_cast<ui::TableViewCell>(at))
            return cell;
    }
    return nullptr;
}

} // namespace

std::shared_ptr<RuvoGamesHistoryVC> RuvoGamesHistoryVC::self()
{
    // Works only once a shared_ptr owns the screen, so it cannot be used in a constructor.
    return std::static_pointer_cast<RuvoGamesHistoryVC>(shared_from_this());
}

void RuvoGamesHistoryVC::loadView()
{
    const auto size = ui::Window::kDefaultSize;
    const double top = device::Device::current().facts().statusBarHeight;
    auto root = std::make_shared<ui::View>(graphics::Rect({}, size));
    // The rows' white cards stand out on it.
    root->setBackgroundColor(RuvoUtility::colorFromHex("#F2F2F2"));

    const auto bar = HeaderBar::contestBar();
    bgView = root->add("bgView", { 0, 0, size.width, top + bar.height });
    titleBtn = HeaderBar::addBack(*root, bar, "titleBtn");
    titleBtn->setTitle(" Games History");
    HeaderBar::layOut(*root, bar, *titleBtn, nullptr);

    const double listTop = top + bar.height;
    // 12 points are left free on each side, hence 24 off the width; the height is what remains
    // under the bar.
    historyListView = root->add<ui::TableView>("historyListView",
        { 12, listTop, size.width - 24, size.height - listTop });
    historyListView->setBackgroundColor(graphics::Color::clear());

    const auto popUp = LeaderboardList::addPopUp(*root);
    transparentView = popUp.backdrop;
    leaderboardView = popUp.panel;
    leaderboardView->layer().cornerRadius = 10;
    leaderboardView->setClipsToBounds(true);
    leaderboardListView = popUp.table;

    loaderLbl = LoaderLabel::add(*root, "loaderLbl");
    loaderLbl->setText("Loading History...");
    setView(root);
}

void RuvoGamesHistoryVC::viewWillAppear(bool animated)
{
    ui::ViewController::viewWillAppear(animated);
    auto screen = self();
    setOverrideUserInterfaceStyle(InterfaceStyle::Light);
    // This runs on every appearance, so a pop-up left open when the screen was covered is closed
    // on return.
    hideLeaderboardView();
    if (auto navigation = navigationController())
        navigation->setNavigationBarHidden(true, true);
    HeaderPanel::paint(*bgView);
    TapAction::attach(*transparentView, screen, &RuvoGamesHistoryVC::hideLeaderboardView);
    titleBtn->addTarget(screen, &RuvoGamesHistoryVC::backAction, ui::ControlEvent::TouchUpInside);
    for (const auto& table : { historyListView, leaderboardListView }) {
        table->setEstimatedRowHeight(44);
        table->setRowHeight(ui::TableView::kAutomaticDimension);
        table->layer().cornerRadius = 5;
        table->setClipsToBounds(true);
    }
    StatusBarBand::show(*view());
    for (const char* cell : kHistoryCells)
        historyListView->registerCell(cell, cell);
    LeaderboardList::registerCells(*leaderboardListView);
    for (const auto& table : { historyListView, leaderboardListView }) {
        table->setDataSource(screen);
        table->setDelegate(screen);
        table->setTableFooterView(std::make_shared<ui::View>());
    }

    // Checked after the tables are wired, so rows held from an earlier load can still be shown
    // while offline. No request is sent in that case.
    if (!Reachability::isConnectedToNetwork()) {
        LoaderLabel::stopLoading(*view(), *loaderLbl);
        OfflineAlert::present(screen);
        return;
    }
    LoaderLabel::startLoading(*view(), *loaderLbl);
    loadGamesHistory(1);
}

void RuvoGamesHistoryVC::loadGamesHistory(int page)
{
    const auto path = RuvoUtility::pathWithQuery("v1/web_games_history",
        { RuvoUtility::partnerItem(), RuvoUtility::contactNumberItem(), { "prize_type", prizeType },
            { "page", std::to_string(page) } });
    // The callback gets the screen as an argument instead of capturing it, and its result tells
    // the request whether the reply changed the rows.
    ScreenRequest::get<RuvoTournamentHistory>(self(), &RuvoGamesHistoryVC::m_loads, path,
        [](RuvoGamesHistoryVC& screen, std::optional<RuvoTournamentHistory> reply) {
            return screen.handleReply(std::move(reply));
        });
}

bool RuvoGamesHistoryVC::handleReply(std::optional<RuvoTournamentHistory> reply)
{
    if (!reply) {
        // Nothing new to show: the screen is given back as it was.
        LoaderLabel::recover(*view(), *loaderLbl, *titleBtn);
        return false;
    }
    LoaderLabel::stopLoading(*view(), *loaderLbl);
    // With three live rows held, a refusal leaves them and jsonData untouched. With no rows in
    // either list, the refusal is stored and both tables are hidden.
    if (!reply->success) {
        // A refusal empties a screen with nothing to show; rows held stay,
        // with the reply whose template the overlay fills for them.
        if (holdsRows(liveHistoryList) || holdsRows(completedHistoryList))
            return false;
        jsonData = std::move(reply);
        historyListView->setHidden(true);
        leaderboardListView->setHidden(true);
        return false;
    }
    // Stored before the lists are looked at, so a successful reply without any rows still supplies
    // the share template from now on.
    jsonData = std::move(reply);
    // An absent or empty list leaves the rows of the last load: only a
    // reply that replaces a list was shown.
    bool replaced = false;
    // The two lists are replaced independently. If a reply has two live tournaments and no
    // completed ones, the live rows become those two, the completed rows stay, and the result is
    // true.
    if (holdsRows(jsonData->live)) {
        liveHistoryList = jsonData->live;
        replaced = true;
    }
    if (holdsRows(jsonData->completed)) {
        completedHistoryList = jsonData->completed;
        replaced = true;
    }
    // Undoes the hiding done by an earlier refusal.
    historyListView->setHidden(false);
    leaderboardListView->setHidden(false);
    historyListView->reloadData();
    LeaderboardList::reloadPopUp(*leaderboardView, *leaderboardListView);
    return replaced;
}

void RuvoGamesHistoryVC::backAction()
{
    if (auto navigation = navigationController())
        navigation->popViewController(true);
}

// The overlay ----------------------------------------------------------------

void RuvoGamesHistoryVC::showLeaderBoard(ui::TapGestureRecognizer& sender)
{
    // The row is looked up at the time of the tap, not remembered when the cell was filled, so a
    // reload in between cannot leave a stale index.
    const auto cell = cellHolding(sender.view());
    const auto indexPath = cell ? historyListView->indexPath(*cell) : std::nullopt;
    const auto* tournament = indexPath ? tournamentAt(*indexPath) : nullptr;
    if (!tournament)
        return;
    // The own entry is added even when the tournament has no leaderboard, so the pop-up has at
    // least one entry; a leaderboard of 10 gives 11.
    std::vector<RuvoLeaderboard> entries { RuvoLeaderboard::ownEntry(*tournament) };
    if (tournament->leaderboard_data)
        entries.insert(entries.end(), tournament->leaderboard_data->begin(), tournament->leaderboard_data->end());
    leaderboardList = std::move(entries);
    if (jsonData && jsonData->share_text)
        shareTextMessage = RuvoUtility::fillShareTemplate(*jsonData->share_text, *tournament);
    transparentView->setHidden(false);
    leaderboardView->setHidden(false);
    // Reloaded once leaderboardList holds the new entries, since the table reads its rows from
    // there.
    LeaderboardList::reloadPopUp(*leaderboardView, *leaderboardListView);
}

void RuvoGamesHistoryVC::hideLeaderboardView()
{
    transparentView->setHidden(true);
    leaderboardView->setHidden(true);
}

void RuvoGamesHistoryVC::shareRank(ui::TapGestureRecognizer&)
{
    ShareSheet::present(*this, shareTextMessage);
}

std::string RuvoGamesHistoryVC::getTimeAndDate(const std::string& dateString)
{
    return ServerTime::display(dateString, "UTC", "HH:mm d MMM");
}

// Tables ---------------------------------------------------------------------

int RuvoGamesHistoryVC::numberOfSections(ui::TableView& tableView)
{
    if (&tableView == leaderboardListView.get())
        return LeaderboardList::numberOfSections();
    return HistorySectionCount;
}

int RuvoGamesHistoryVC::numberOfRows(ui::TableView& tableView, int section)
{
    if (&tableView == leaderboardListView.get())
        return LeaderboardList::numberOfRows(section, leaderboardList);
    // A heading has one row only if its list has some, so it vanishes along with them. With no
    // live and three completed tournaments the sections count 0, 0, 1 and 3 rows.
    switch (section) {
    case LiveTitle:
        return holdsRows(liveHistoryList) ? 1 : 0;
    case LiveRows:
        return rowCount(liveHistoryList);
    case CompletedTitle:
        return holdsRows(completedHistoryList) ? 1 : 0;
    case CompletedRows:
        return rowCount(completedHistoryList);
    default:
        return 0;
    }
}

// The pointer leads into the list's own storage and is valid only until a reply replaces that
// list, so use it at once and do not keep it.
const RuvoTournamentData* RuvoGamesHistoryVC::tournamentAt(ui::IndexPath indexPath) const
{
    const auto* list = indexPath.section == LiveRows ? &liveHistoryList
        : indexPath.section == CompletedRows        ? &completedHistoryList
                                                    : nullptr;
    // Heading sections have no list and give null, as does a row past the end: with three rows, 0
    // to 2 are valid and 3 is not.
    if (!list || !*list || indexPath.row < 0 || indexPath.row >= rowCount(*list))
        return nullptr;
    return &(**list)[static_cast<std::size_t>(indexPath.row)];
}

std::shared_ptr<ui::TableViewCell> RuvoGamesHistoryVC::cellForRow(ui::TableView& tableView, ui::IndexPath indexPath)
{
    if (&tableView == leaderboardListView.get())
        return LeaderboardList::cellForRow(tableView, indexPath, leaderboardList, self());
    // Keeps the index into kHistoryCells within its bounds.
    if (indexPath.section < 0 || indexPath.section >= HistorySectionCount)
        return nullptr;
    auto cell = tableView.dequeueReusableCell(kHistoryCells[indexPath.section], indexPath);
    if (!cell)
        return cell;
    // Heading cells are not tournament cells, so the cast gives null and they skip the filling;
    // their text was set when they woke.
    auto row = std::dynamic_pointer_cast<TournamentHistoryCell>(cell);
    if (const auto* tournament = tournamentAt(indexPath); row && tournament)
        fillRow(*row, *tournament);
    cell->layer().cornerRadius = 10;
    cell->setClipsToBounds(true);
    return cell;
}

void RuvoGamesHistoryVC::fillRow(TournamentHistoryCell& cell, const RuvoTournamentData& tournament)
{
    // A row without a thumbnail shows none, not the one of the row the cell showed before.
    loadImage(cell.gameBanner, tournament.game_thumb_url, ui::ImageView::ContentMode::ScaleToFill);
    cell.gameTitle->setText(tournament.title.value_or(""));
    // Reads like "10:00 5 Mar - 12:00 5 Mar"; a missing time is passed on as an empty string.
    cell.dateAndTime->setText(getTimeAndDate(tournament.starts_at.value_or("")) + " - "
        + getTimeAndDate(tournament.ends_at.value_or("")));
    cell.totalPrize->setText(RuvoUtility::decimal(tournament.total_prize));
    cell.entryFee->setText(RuvoUtility::decimal(tournament.entry_fee));
    // Only completed rows have the label for the winnings, so live rows pass by here.
    if (auto* completed = dynamic_cast<CompletedHistoryCell*>(&cell))
        completed->tokens->setText(RuvoUtility::decimal(tournament.your_prize));
    graphics::TextAttributes underlined;
    underlined.underline = true;
    cell.yourRank->setAttributedText(graphics::AttributedString("#" + RuvoUtility::decimal(tournament.your_rank), underlined));
    // Nothing about the tournament is bound to the tap; showLeaderBoard finds it through the cell,
    // which may be showing another row by then.
    TapAction::attach(*cell.yourRank, self(), &RuvoGamesHistoryVC::showLeaderBoard);
}

std::optional<double> RuvoGamesHistoryVC::heightForHeader(ui::TableView& tableView, int)
{
    // The history needs no gaps from headers, as its headings are rows in sections of their own.
    return &tableView == leaderboardListView.get() ? cellSpacingHeight : 0;
}

std::shared_ptr<ui::View> RuvoGamesHistoryVC::viewForHeader(ui::TableView& tableView, int)
{
    if (&tableView == leaderboardListView.get())
        return LeaderboardList::viewForHeader();
    return nullptr;
}

void RuvoGamesHistoryVC::didSelectRow(ui::TableView& tableView, ui::IndexPath indexPath)
{
    tableView.deselectRow(indexPath, true);
}

} // namespace ruvo
