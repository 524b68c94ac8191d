/*
 * Lists the quizzes of the server's history and opens or explains the one tapped. loadView builds
 * the views once, while viewWillAppear prepares the table and sends a new request at each
 * appearance. handleQuizHistoryReply replaces quizHistoryList on success and otherwise keeps the
 * earlier rows. The table methods read that list by row, and didSelectRow passes the chosen quiz's
 * title and id on to the detail screen.
 */
#include "quiz/RuvoQuizHistoryViewController.h"

#include "core/MessageAlert.h"
#include "core/ScreenPresenter.h"
#include "core/ServerTime.h"
#include "core/widgets/HeaderBar.h"
#include "core/widgets/HeaderPanel.h"
#include "core/widgets/LoaderLabel.h"
#include "core/widgets/OfflineAlert.h"
#include "core/widgets/ScreenAlert.h"
#include "core/widgets/ScreenRequest.h"
#include "core/widgets/StatusBarBand.h"
#include "quiz/RuvoQuizHistoryDetail.h"
#include "quiz/RuvoQuizHistoryListTableViewCell.h"

#include <ruvo/Reachability.h>
#include <ruvo/platform/device/Device.h>
#include <ruvo/platform/text/DateFormatter.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/ui/TableView.h>
#include <ruvo/platform/ui/Window.h>

namespace ruvo {

namespace {

constexpr const char* kQuizHistoryCell = "RuvoQuizHistoryListTableViewCell";

// The timestamp shown in `pattern`, in the device's zone and language.
std::string formatServerDate(std::string_view dateString, const char* pattern)
{
    // An unreadable timestamp gives empty text, so its card still appears, without a date. As the
    // device's zone applies, 23:30 UTC on 31 January reads as "Feb" and "01" one hour to the east.
    const auto date = ServerTime::read(dateString);
    if (!date)
        return "";
    // No zone or locale set: the device's.
    return text::DateFormatter(pattern).format(*date);
}

} // namespace

void RuvoQuizHistoryViewController::loadView()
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
    auto heading = HeaderBar::addTitle(*bgView, bar, "headingLbl", "Quiz History");
    HeaderBar::layOut(*bgView, bar, *backBtn, heading.get());
    // A little room between the panel and the first card's shadow.
    const double listTop = barBottom + 8;
    quizHistoryListView = root->add<ui::TableView>("quizHistoryListView", { 0, listTop, size.width, size.height - listTop });
    // The cell keeps 8 free above and below its card, so a row of 88 gives a card of 72.
    quizHistoryListView->setRowHeight(88);
    loaderLbl = LoaderLabel::add(*root, "loaderLbl");
    loaderLbl->setText("Loading...");

    auto self = std::static_pointer_cast<RuvoQuizHistoryViewController>(shared_from_this());
    backBtn->addTarget(self, &RuvoQuizHistoryViewController::backAction, ui::ControlEvent::TouchUpInside);
}

void RuvoQuizHistoryViewController::viewWillAppear(bool)
{
    setOverrideUserInterfaceStyle(InterfaceStyle::Light);
    StatusBarBand::show(*view());
    HeaderPanel::shape(*bgView);
    HeaderPanel::paint(*bgView);
    // This setup runs again at each appearance. The cell is registered before the data source is
    // set, so the table can't ask for a cell it does not know.
    quizHistoryListView->registerCell(kQuizHistoryCell, kQuizHistoryCell);
    auto self = std::static_pointer_cast<RuvoQuizHistoryViewController>(shared_from_this());
    quizHistoryListView->setDataSource(self);
    quizHistoryListView->setDelegate(self);
    quizHistoryListView->setTableFooterView(std::make_shared<ui::View>());

    // Offline, the list is left untouched, so rows from an earlier appearance remain. The next
    // appearance tries again.
    if (!Reachability::isConnectedToNetwork()) {
        LoaderLabel::stopLoading(*view(), *loaderLbl);
        OfflineAlert::present(shared_from_this());
        return;
    }
    LoaderLabel::startLoading(*view(), *loaderLbl);
    loadQuizHistory();
}

void RuvoQuizHistoryViewController::loadQuizHistory()
{
    // Each appearance asks again: a reply older than one shown is dropped;
    // a refusal leaves it to show.
    auto self = std::static_pointer_cast<RuvoQuizHistoryViewController>(shared_from_this());
    // m_historyRequest is what ties successive requests together, and the callback's result tells
    // whether its reply counts as shown. Returning true for a refusal would make it count as one.
    ScreenRequest::get<QuizHistoryReply>(self, &RuvoQuizHistoryViewController::m_historyRequest, "v1/quiz_history",
        [](RuvoQuizHistoryViewController& screen, std::optional<QuizHistoryReply> reply) {
            return screen.handleQuizHistoryReply(reply);
        });
}

bool RuvoQuizHistoryViewController::handleQuizHistoryReply(const std::optional<QuizHistoryReply>& reply)
{
    // Done before the reply is examined, so that each of the exits below leaves the loader stopped
    // and the table visible.
    LoaderLabel::stopLoading(*view(), *loaderLbl);
    quizHistoryListView->setHidden(false);
    if (!reply)
        return false;
    // A refusal leaves quizHistoryList alone, so no reload is needed.
    if (!reply->success) {
        if (reply->message)
            presentMessageAlert(shared_from_this(), *reply->message);
        return false;
    }
    // A success without a list is still an answer: its message is shown if there is one, the rows
    // are cleared below and the result is true.
    if (!reply->tournaments && reply->message)
        presentMessageAlert(shared_from_this(), *reply->message);
    quizHistoryList = reply->tournaments.value_or(std::vector<RuvoQuizHistoryDataModel> {});
    quizHistoryListView->reloadData();
    return true;
}

int RuvoQuizHistoryViewController::numberOfRows(ui::TableView&, int)
{
    return static_cast<int>(quizHistoryList.size());
}

std::shared_ptr<ui::TableViewCell> RuvoQuizHistoryViewController::cellForRow(ui::TableView& tableView, ui::IndexPath indexPath)
{
    auto cell = tableView.dequeue<RuvoQuizHistoryListTableViewCell>(kQuizHistoryCell, indexPath);
    // A row outside the list gets its cell without any content set here.
    if (!cell || indexPath.row < 0 || static_cast<std::size_t>(indexPath.row) >= quizHistoryList.size())
        return cell;
    const auto& quiz = quizHistoryList[static_cast<std::size_t>(indexPath.row)];
    cell->quizHistoryTitle->setText(quiz.title);
    cell->monthYearText->setText(getMonthAndYear(quiz.createdAt));
    cell->dateText->setText(getDate(quiz.createdAt));
    cell->setAccessoryType(ui::TableViewCell::AccessoryType::DisclosureIndicator);
    // Set for past quizzes as well as live ones, because a reused cell may still carry the marks
    // of another row. The cell's layout reads liveLbl's state to decide how wide the title may be.
    cell->greenLbl->setHidden(!quiz.isLive);
    cell->liveLbl->setHidden(!quiz.isLive);
    return cell;
}

void RuvoQuizHistoryViewController::didSelectRow(ui::TableView& tableView, ui::IndexPath indexPath)
{
    // Comes before the checks, so the highlight is cleared whichever way the tap ends.
    tableView.deselectRow(indexPath, true);
    if (indexPath.row < 0 || static_cast<std::size_t>(indexPath.row) >= quizHistoryList.size())
        return;
    const auto& quiz = quizHistoryList[static_cast<std::size_t>(indexPath.row)];
    // A live quiz stops at its message; the detail screen is not opened for it.
    if (quiz.isLive) {
        ScreenAlert::show(*this, quiz.message);
        return;
    }
    // The title and id are captured as copies, not through quiz, which refers into a list that a
    // later reply replaces. The detail screen needs both before its view loads: one is its
    // heading, the other goes into its request.
    ScreenPresenter::pushNibFromScreen<RuvoQuizHistoryDetail>(navigationController(), "RuvoQuizHistoryDetail", true,
        [title = quiz.title, id = quiz.id](RuvoQuizHistoryDetail& detail) {
            detail.topTitle = title;
            detail.getQuizId = id;
        });
}

void RuvoQuizHistoryViewController::backAction()
{
    if (auto navigation = navigationController())
        navigation->popViewController(true);
}

std::string RuvoQuizHistoryViewController::getMonthAndYear(std::string_view dateString)
{
    // Goes through the same helper as getDate, so the month and the day on a card are worked out
    // in the same zone and can't disagree around midnight.
    return formatServerDate(dateString, "MMM yyyy");
}

std::string RuvoQuizHistoryViewController::getDate(std::string_view dateString)
{
    return formatServerDate(dateString, "dd");
}

} // namespace ruvo
