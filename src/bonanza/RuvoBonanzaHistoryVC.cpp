/*
 * Fetches one contest's scoring history and shows it in two table sections, the total and then the
 * events. viewWillAppear sends the request through loadHistory when BonanzaPage::appear returns
 * true; the reply goes to handleHistoryReply, which ends in showHistory or in an alert. The table
 * methods read the shared jsonData, so it must be set before the table is reloaded. Cells are
 * filled afresh from it on each call.
 */
#include "bonanza/RuvoBonanzaHistoryVC.h"

#include "bonanza/BonanzaHistoryDataCell.h"
#include "bonanza/BonanzaHistoryUserScoreCell.h"
#include "bonanza/BonanzaPage.h"
#include "bonanza/BonanzaReply.h"
#include "bonanza/EmptyListMessage.h"
#include "core/RuvoUtility.h"
#include "core/ServerTime.h"
#include "core/TimeAgoText.h"
#include "core/widgets/LoaderLabel.h"
#include "core/widgets/ScreenAlert.h"
#include "core/widgets/ScreenRequest.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/ui/TableView.h>
#include <ruvo/platform/ui/Window.h>

namespace ruvo {

namespace {

constexpr double kHistoryMessageCentreY = 240;

} // namespace

std::shared_ptr<RuvoBonanzaHistoryVC> RuvoBonanzaHistoryVC::self()
{
    // Needs the screen to be owned by a shared_ptr already, so this can't be called from the
    // constructor. The static cast holds because the object is of this class.
    return std::static_pointer_cast<RuvoBonanzaHistoryVC>(shared_from_this());
}

void RuvoBonanzaHistoryVC::loadView()
{
    const auto size = ui::Window::kDefaultSize;
    setView(std::make_shared<ui::View>(graphics::Rect({}, size)));
    const auto page = BonanzaPage::add(*view(), " Score History", 0, 8, "Loading History...");
    bgView = page.bgView;
    backBtn = page.backBtn;
    bonanzaListView = page.bonanzaListView;
    loaderLbl = page.loaderLbl;
    backBtn->addTarget(self(), &RuvoBonanzaHistoryVC::backAction, ui::ControlEvent::TouchUpInside);
}

void RuvoBonanzaHistoryVC::viewDidLoad()
{
    auto screen = self();
    bonanzaListView->setDataSource(screen);
    bonanzaListView->setDelegate(screen);
}

void RuvoBonanzaHistoryVC::viewWillAppear(bool)
{
    setOverrideUserInterfaceStyle(InterfaceStyle::Light);
    if (BonanzaPage::appear(*this, *bgView, *bonanzaListView, *loaderLbl,
            { "BonanzaHistoryUserScoreCell", "BonanzaHistoryDataCell" }))
        loadHistory();
}

void RuvoBonanzaHistoryVC::loadHistory()
{
    // Every appearance asks again: a reply older than one shown is dropped.
    ScreenRequest::get<RuvoBonanzaHistoryData>(self(), &RuvoBonanzaHistoryVC::m_historyLoad,
        "bonanza_history/" + std::to_string(bonanzaId.value_or(0)) + "?page=" + std::to_string(page.value_or(1)),
        [](RuvoBonanzaHistoryVC& screen, std::optional<RuvoBonanzaHistoryData> reply) {
            // The result goes back to ScreenRequest, so it must tell truthfully whether this reply
            // was shown.
            return screen.handleHistoryReply(std::move(reply));
        });
}

bool RuvoBonanzaHistoryVC::handleHistoryReply(std::optional<RuvoBonanzaHistoryData> reply)
{
    return applyBonanzaReply(*this, std::move(reply), [this] { showHistory(); },
        [this](const std::string& message) {
            // The loader is stopped here as well as in showHistory, since only one of the two
            // callbacks' paths reloads the table.
            LoaderLabel::stopLoading(*view(), *loaderLbl);
            ScreenAlert::show(*this, message);
        });
}

void RuvoBonanzaHistoryVC::showHistory()
{
    // Needs jsonData to be set, as it is dereferenced unchecked below. An empty history still
    // leaves the total's row in the table, with the message added to the view.
    bonanzaListView->setHidden(false);
    LoaderLabel::stopLoading(*view(), *loaderLbl);
    bonanzaListView->reloadData();
    if (jsonData->history && !jsonData->history->empty())
        EmptyListMessage::remove(messageText);
    else
        EmptyListMessage::show(*view(), messageText, jsonData->message.value_or(""), kHistoryMessageCentreY);
}

// Table -------------------------------------------------------------------

int RuvoBonanzaHistoryVC::numberOfSections(ui::TableView&)
{
    // Both sections exist as soon as there is a reply, even without events; the second then has no
    // rows.
    return jsonData ? 2 : 0;
}

int RuvoBonanzaHistoryVC::numberOfRows(ui::TableView&, int section)
{
    if (section == 0)
        return 1;
    return jsonData && jsonData->history ? static_cast<int>(jsonData->history->size()) : 0;
}

std::shared_ptr<ui::TableViewCell> RuvoBonanzaHistoryVC::cellForRow(ui::TableView& tableView, ui::IndexPath indexPath)
{
    if (indexPath.section == 0) {
        // A total of 120 with the reward type "points" reads "120 points"; a missing total counts
        // as 0.
        auto cell = tableView.dequeue<BonanzaHistoryUserScoreCell>("BonanzaHistoryUserScoreCell", indexPath);
        if (cell && jsonData)
            cell->score->setText(std::to_string(jsonData->total_score.value_or(0)) + " " + jsonData->reward_type.value_or(""));
        return cell;
    }
    auto cell = tableView.dequeue<BonanzaHistoryDataCell>("BonanzaHistoryDataCell", indexPath);
    if (!cell || !jsonData)
        return cell;
    const auto& history = jsonData->history;
    const auto index = static_cast<std::size_t>(indexPath.row);
    // Points into jsonData, so it is good only until jsonData changes. A row outside the history
    // gives null, and the texts below are then emptied rather than left from the cell's earlier
    // use.
    const RuvoBonanzaScoreHistory* event = history && index < history->size() ? &(*history)[index] : nullptr;
    cell->eventName->setText(event ? event->event_title.value_or("") : "");
    cell->refNum->setText(event ? event->ref_num.value_or("") : "");
    cell->score->setText(event ? "+" + std::to_string(event->score.value_or(0)) : "");
    cell->score->setTextColor(RuvoUtility::primaryColor());
    // A missing timestamp and one that ServerTime can't read both end as nullopt, which leaves the
    // date blank.
    const auto created = event && event->created_at ? ServerTime::read(*event->created_at) : std::nullopt;
    cell->date->setText(created ? timeAgoText(*created) : "");
    return cell;
}

void RuvoBonanzaHistoryVC::didSelectRow(ui::TableView& tableView, ui::IndexPath indexPath)
{
    tableView.deselectRow(indexPath, false);
}

void RuvoBonanzaHistoryVC::backAction()
{
    if (auto navigation = navigationController())
        navigation->popViewController(true);
}

} // namespace ruvo
