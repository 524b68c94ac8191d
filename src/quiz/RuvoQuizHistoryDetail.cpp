/*
 * Shows the leaderboard of one quiz in a table whose sections depend on how many entries were
 * loaded. loadView wires the table to the screen, viewDidLoad registers the cells and starts the
 * request, and handleLeaderboardReply either replaces quizLeaderboardList as a whole or leaves it
 * alone. The table methods work out the sections from that list on each call, so a change to the
 * list must be followed by reloadData, which endLoading does.
 */
#include "quiz/RuvoQuizHistoryDetail.h"

#include "core/MessageAlert.h"
#include "core/widgets/HeaderBar.h"
#include "core/widgets/HeaderPanel.h"
#include "core/widgets/LoaderLabel.h"
#include "core/widgets/OfflineAlert.h"
#include "core/widgets/ScreenRequest.h"
#include "core/widgets/StatusBarBand.h"
#include "quiz/RuvoQuizWinnerCell.h"
#include "quiz/RuvoQuizWinnerHeadingCell.h"

#include <ruvo/Reachability.h>
#include <ruvo/platform/device/Device.h>
#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/ui/TableView.h>
#include <ruvo/platform/ui/Window.h>

namespace ruvo {

namespace {

constexpr const char* kWinnerCell = "RuvoQuizWinnerCell";
constexpr const char* kHeadingCell = "RuvoQuizWinnerHeadingCell";
// Only the podium row has this height; column titles and entries share kRowHeight.
constexpr double kPodiumHeight = 160;
constexpr double kRowHeight = 44;

} // namespace

void RuvoQuizHistoryDetail::loadView()
{
    const auto size = ui::Window::kDefaultSize;
    const double top = device::Device::current().facts().statusBarHeight;
    setView(std::make_shared<ui::View>(graphics::Rect({}, size)));
    auto root = view();
    root->setBackgroundColor(graphics::Color::white());

    const auto bar = HeaderBar::quizBar();
    const double barBottom = top + bar.height;
    bgView = root->add("bgView", { 0, 0, size.width, barBottom });
    backBtn = HeaderBar::addBack(*bgView, bar);
    headingTitle = HeaderBar::addTitle(*bgView, bar, "headingTitle");
    HeaderBar::layOut(*bgView, bar, *backBtn, headingTitle.get());
    quizHistoryDetail = root->add<ui::TableView>("quizHistoryDetail", { 0, barBottom, size.width, size.height - barBottom });
    loaderLbl = LoaderLabel::add(*root, "loaderLbl");
    loaderLbl->setText("Loading...");

    auto self = std::static_pointer_cast<RuvoQuizHistoryDetail>(shared_from_this());
    backBtn->addTarget(self, &RuvoQuizHistoryDetail::backAction, ui::ControlEvent::TouchUpInside);
    // The layout makes the screen the table's data source and delegate.
    quizHistoryDetail->setDataSource(self);
    quizHistoryDetail->setDelegate(self);
}

void RuvoQuizHistoryDetail::viewDidLoad()
{
    setOverrideUserInterfaceStyle(InterfaceStyle::Light);
    StatusBarBand::add(*view());
    headingTitle->setText(topTitle);
    HeaderPanel::shape(*bgView);
    HeaderPanel::paint(*bgView);
    // Both cells must be registered before the table first dequeues them in cellForRow, which uses
    // the same identifiers.
    quizHistoryDetail->registerCell(kWinnerCell, kWinnerCell);
    quizHistoryDetail->registerCell(kHeadingCell, kHeadingCell);
    quizHistoryDetail->setTableFooterView(std::make_shared<ui::View>());

    // Offline, no request is sent and endLoading is not reached, so the loader is stopped here.
    // Nothing on this screen calls loadLeaderboard again later.
    if (!Reachability::isConnectedToNetwork()) {
        LoaderLabel::stopLoading(*view(), *loaderLbl);
        OfflineAlert::present(shared_from_this());
        return;
    }
    LoaderLabel::startLoading(*view(), *loaderLbl);
    loadLeaderboard();
}

void RuvoQuizHistoryDetail::loadLeaderboard()
{
    auto self = std::static_pointer_cast<RuvoQuizHistoryDetail>(shared_from_this());
    // The request is given a weak pointer and the callback captures nothing, so neither holds the
    // screen through these arguments; the callback works on the screen passed to it.
    ScreenRequest::get<QuizHistoryLeaderboardReply>(std::weak_ptr(self), "leaderboard/" + std::to_string(getQuizId),
        [](RuvoQuizHistoryDetail& screen, std::optional<QuizHistoryLeaderboardReply> reply) {
            screen.handleLeaderboardReply(reply);
        });
}

void RuvoQuizHistoryDetail::handleLeaderboardReply(const std::optional<QuizHistoryLeaderboardReply>& reply)
{
    if (!reply) {
        endLoading(true);
        return;
    }
    // Taken before the leaderboard is checked, so a successful reply without entries still sets
    // it. A label that is missing or not a string leaves currencyTitle as it was.
    if (reply->success && reply->currency_label && reply->currency_label->is_string())
        currencyTitle = reply->currency_label->get<std::string>();
    if (!reply->success || !reply->leaderboard) {
        if (reply->message)
            presentMessageAlert(shared_from_this(), *reply->message);
        endLoading(true);
        return;
    }

    // Entries are collected in a local list first, so a bad one halfway through can't leave
    // quizLeaderboardList half filled.
    std::vector<RuvoQuizLeaderboardDataModel> entries;
    entries.reserve(reply->leaderboard->size());
    for (const auto& entry : *reply->leaderboard) {
        auto record = entry.record();
        // One unreadable prize rejects the whole reply: the table is hidden, and the reason goes
        // to the debug log, not to the user.
        if (!record) {
            log::debug("leaderboard/" + std::to_string(getQuizId) + ": a \"prize\" that is neither a number nor a string");
            endLoading(true);
            return;
        }
        entries.push_back(std::move(*record));
    }
    quizLeaderboardList = std::move(entries);
    // An empty leaderboard also ends here: the table stays visible with just its column-title row.
    endLoading(false);
}

void RuvoQuizHistoryDetail::endLoading(bool hideTable)
{
    LoaderLabel::stopLoading(*view(), *loaderLbl);
    quizHistoryDetail->setHidden(hideTable);
    // Reloads even when the table is being hidden, so that its sections match the list whenever it
    // is shown.
    quizHistoryDetail->reloadData();
}

int RuvoQuizHistoryDetail::numberOfSections(ui::TableView&)
{
    // Podium, column titles and entries, or the last two alone. With two entries there are 2
    // sections, with three there are 3.
    return hasPodium() ? 3 : 2;
}

int RuvoQuizHistoryDetail::numberOfRows(ui::TableView&, int section)
{
    // The entries are the last section, so the index moves with the podium; the other sections
    // have one row each. The podium's three are listed again here, as the count is that of the
    // full list.
    const int entriesSection = hasPodium() ? 2 : 1;
    return section == entriesSection ? static_cast<int>(quizLeaderboardList.size()) : 1;
}

std::optional<double> RuvoQuizHistoryDetail::heightForRow(ui::TableView&, ui::IndexPath indexPath)
{
    return hasPodium() && indexPath.section == 0 ? kPodiumHeight : kRowHeight;
}

std::shared_ptr<ui::TableViewCell> RuvoQuizHistoryDetail::cellForRow(ui::TableView& tableView, ui::IndexPath indexPath)
{
    // Renumbers the sections so that 0 is the podium, 1 the column titles and 2 the entries in
    // both layouts. Without a podium, table section 0 becomes 1 and the podium branch is never
    // taken.
    const int section = hasPodium() ? indexPath.section : indexPath.section + 1;
    if (section == 0) {
        auto podium = tableView.dequeue<RuvoQuizWinnerCell>(kWinnerCell, indexPath);
        if (podium)
            podium->showTopThree(quizLeaderboardList);
        return podium;
    }
    auto cell = tableView.dequeue<RuvoQuizWinnerHeadingCell>(kHeadingCell, indexPath);
    if (!cell)
        return cell;
    if (section == 1) {
        cell->showColumnTitles();
        // Set after showColumnTitles, so that the server's currency is the text that remains in
        // the prize column.
        cell->prize->setText(currencyTitle);
    } else if (indexPath.row >= 0 && static_cast<std::size_t>(indexPath.row) < quizLeaderboardList.size()) {
        // A row outside the list skips this and gets its cell back as it was dequeued.
        cell->showEntry(quizLeaderboardList[static_cast<std::size_t>(indexPath.row)]);
    }
    return cell;
}

void RuvoQuizHistoryDetail::didSelectRow(ui::TableView& tableView, ui::IndexPath indexPath)
{
    tableView.deselectRow(indexPath, true);
}

void RuvoQuizHistoryDetail::backAction()
{
    if (auto navigation = navigationController())
        navigation->popViewController(true);
}

} // namespace ruvo
