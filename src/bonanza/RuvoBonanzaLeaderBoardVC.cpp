/*
 * Shows a contest's ranking under a running countdown and leads on to the user's score history.
 * viewWillAppear requests the board through setupView, and an accepted reply reaches
 * displayLeaderboard, which reloads the table. sections() derives the table's layout from
 * jsonData, and the row methods read the same reply, so the two agree as long as the table is
 * reloaded after a change. The timer runs beside this: setupView and timerRow start it, getDiff
 * writes the clock into the visible timer row, and the contest's end or the screen's disappearance
 * stops it.
 */
#include "bonanza/RuvoBonanzaLeaderBoardVC.h"

#include "bonanza/BonanzaClock.h"
#include "bonanza/BonanzaLeaderBoardTimerCell.h"
#include "bonanza/BonanzaPage.h"
#include "bonanza/BonanzaReply.h"
#include "bonanza/EmptyListMessage.h"
#include "bonanza/LeaderBoardRankCell.h"
#include "bonanza/RuvoBonanzaHistoryVC.h"
#include "core/Countdown.h"
#include "core/RuvoUtility.h"
#include "core/ServerTime.h"
#include "core/widgets/HeaderPanel.h"
#include "core/widgets/LoaderLabel.h"
#include "core/widgets/ScreenAlert.h"
#include "core/widgets/ScreenRequest.h"

#include <ruvo/platform/dispatch/Timer.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/ui/StoryboardSegue.h>
#include <ruvo/platform/ui/TableView.h>
#include <ruvo/platform/ui/Window.h>

namespace ruvo {

namespace {

constexpr double kLeaderboardMessageCentreY = 300;

// Counts no reply and a reply without a leaderboard as 0, so callers handle both like an empty
// list.
std::size_t entryCount(const std::optional<RuvoBonanzaContestLeaderData>& reply)
{
    return reply && reply->leaderboard ? reply->leaderboard->size() : 0;
}

} // namespace

std::shared_ptr<RuvoBonanzaLeaderBoardVC> RuvoBonanzaLeaderBoardVC::self()
{
    // Needs a shared_ptr to own the screen already, so it can't be called during construction.
    return std::static_pointer_cast<RuvoBonanzaLeaderBoardVC>(shared_from_this());
}

void RuvoBonanzaLeaderBoardVC::loadView()
{
    const auto size = ui::Window::kDefaultSize;
    setView(std::make_shared<ui::View>(graphics::Rect({}, size)));
    auto root = view();

    constexpr double kHistoryWidth = 90;
    const auto page = BonanzaPage::add(*root, " Leaderboard", kHistoryWidth + 8, 8, "Loading Leaderboard...");
    bgView = page.bgView;
    backBtn = page.backBtn;
    bonanzaListView = page.bonanzaListView;
    loaderLbl = page.loaderLbl;
    HeaderPanel::shape(*bgView);
    // Takes its row from backBtn, so it must come after the page's views are assigned. In a view
    // 375 wide it starts at 375 - 8 - 90 = 277 and ends at 367, 8 short of the edge; the 98 given
    // to BonanzaPage::add is the same 90 + 8.
    historyBtn = bgView->add<ui::Button>("historyBtn", { size.width - 8 - kHistoryWidth, backBtn->frame().y(), kHistoryWidth, backBtn->frame().height() });
    historyBtn->setTitle("History");
    historyBtn->setTitleColor(graphics::Color::white());
    historyBtn->titleLabel()->setFont(graphics::Font::boldSystem(16));
    historyBtn->setContentHorizontalAlignment(ui::Button::ContentHorizontalAlignment::Right);
    historyBtn->setContentEdgeInsets({ 0, 0, 0, 8 });

    auto screen = self();
    backBtn->addTarget(screen, &RuvoBonanzaLeaderBoardVC::backAction, ui::ControlEvent::TouchUpInside);
    historyBtn->addTarget(screen, &RuvoBonanzaLeaderBoardVC::historyAction, ui::ControlEvent::TouchUpInside);
}

void RuvoBonanzaLeaderBoardVC::viewDidLoad()
{
    auto screen = self();
    bonanzaListView->setDataSource(screen);
    bonanzaListView->setDelegate(screen);
}

void RuvoBonanzaLeaderBoardVC::viewWillAppear(bool)
{
    setOverrideUserInterfaceStyle(InterfaceStyle::Light);
    setupView();
}

void RuvoBonanzaLeaderBoardVC::viewDidDisappear(bool)
{
    // The next appearance starts the timer again in setupView if a successful reply is held.
    stopCountdown();
}

void RuvoBonanzaLeaderBoardVC::setupView()
{
    // The clock of the board shown runs from the appearance on, whatever the reload brings.
    if (jsonData && jsonData->success)
        startCountdown();
    if (BonanzaPage::appear(*this, *bgView, *bonanzaListView, *loaderLbl,
            { "BonanzaLeaderBoardTimerCell", "LeaderBoardRankCell", "RuvoQuizWinnerCell" }))
        loadLeaderboard();
}

void RuvoBonanzaLeaderBoardVC::loadLeaderboard()
{
    // Every appearance asks again: a reply older than one shown is dropped.
    ScreenRequest::get<RuvoBonanzaContestLeaderData>(self(), &RuvoBonanzaLeaderBoardVC::m_leaderboardLoad,
        "bonanza_leaderboard/" + std::to_string(bonanzaId.value_or(0)),
        [](RuvoBonanzaLeaderBoardVC& screen, std::optional<RuvoBonanzaContestLeaderData> reply) {
            // ScreenRequest gets back whether the reply was shown, so the result of
            // applyBonanzaReply is passed on unchanged.
            return screen.handleLeaderboardReply(std::move(reply));
        });
}

bool RuvoBonanzaLeaderBoardVC::handleLeaderboardReply(std::optional<RuvoBonanzaContestLeaderData> reply)
{
    return applyBonanzaReply(*this, std::move(reply), [this] { displayLeaderboard(); },
        [this](const std::string& message) { showAlert(message); });
}

void RuvoBonanzaLeaderBoardVC::displayLeaderboard()
{
    // Needs jsonData to be set: the message below dereferences it unchecked. Without entries the
    // table keeps its timer row, and the message is added to the view.
    bonanzaListView->setHidden(false);
    LoaderLabel::stopLoading(*view(), *loaderLbl);
    bonanzaListView->reloadData();
    if (entryCount(jsonData) > 0)
        EmptyListMessage::remove(messageText);
    else
        EmptyListMessage::show(*view(), messageText, jsonData->message.value_or(""), kLeaderboardMessageCentreY);
}

void RuvoBonanzaLeaderBoardVC::showAlert(const std::string& message)
{
    // Ends the loading state only; the table is neither reloaded nor hidden here.
    LoaderLabel::stopLoading(*view(), *loaderLbl);
    ScreenAlert::show(*this, message);
}

// Table -------------------------------------------------------------------

std::vector<RuvoBonanzaLeaderBoardVC::Row> RuvoBonanzaLeaderBoardVC::sections() const
{
    if (!jsonData)
        return {};
    // The timer row comes first in each layout below; getDiff relies on finding it at section 0,
    // row 0.
    const auto entries = entryCount(jsonData);
    if (entries == 0)
        return { Row::Timer };
    // The podium needs three entries. With two, the sections are timer, titles and two ranked
    // rows, and the own row is left out even if user_data came.
    if (entries < 3)
        return { Row::Timer, Row::Titles, Row::Ranked };
    if (!jsonData->user_data)
        return { Row::Timer, Row::Podium, Row::Titles, Row::Ranked };
    // Five entries with user_data give five sections, the last with five rows: the podium's three
    // players are listed again there.
    return { Row::Timer, Row::Podium, Row::Titles, Row::Own, Row::Ranked };
}

int RuvoBonanzaLeaderBoardVC::numberOfSections(ui::TableView&)
{
    return static_cast<int>(sections().size());
}

int RuvoBonanzaLeaderBoardVC::numberOfRows(ui::TableView&, int section)
{
    const auto rows = sections();
    if (section < 0 || section >= static_cast<int>(rows.size()))
        return 0;
    // Five entries without user_data put Ranked at section 3, which gets five rows; the other
    // sections get one each.
    return rows[section] == Row::Ranked ? static_cast<int>(entryCount(jsonData)) : 1;
}

std::shared_ptr<ui::TableViewCell> RuvoBonanzaLeaderBoardVC::cellForRow(ui::TableView& tableView, ui::IndexPath indexPath)
{
    // Derived again on each call, so the section index is read against the same layout that
    // numberOfSections reported. An index outside it is treated as a ranked row, which rankRow
    // fills or leaves blank by its row number.
    const auto rows = sections();
    const auto row = indexPath.section >= 0 && indexPath.section < static_cast<int>(rows.size())
        ? rows[indexPath.section]
        : Row::Ranked;
    switch (row) {
    case Row::Timer:
        return timerRow(tableView, indexPath);
    case Row::Podium:
        return podiumRow(tableView, indexPath);
    default:
        return rankRow(tableView, indexPath, row);
    }
}

std::shared_ptr<ui::TableViewCell> RuvoBonanzaLeaderBoardVC::timerRow(ui::TableView& tableView, ui::IndexPath indexPath)
{
    auto cell = tableView.dequeue<BonanzaLeaderBoardTimerCell>("BonanzaLeaderBoardTimerCell", indexPath);
    if (!cell || !jsonData)
        return cell;
    cell->totalUser->setText(std::to_string(jsonData->players.value_or(0)));
    // Until the first tick, and for good without an end that reads, no clock:
    // not the one of the reply this row showed before.
    cell->showNoClock();
    // Restarts the timer whenever this row is built, so a new reply's end is counted down even if
    // the timer had stopped at the former one.
    startCountdown();
    return cell;
}

std::shared_ptr<ui::TableViewCell> RuvoBonanzaLeaderBoardVC::podiumRow(ui::TableView& tableView, ui::IndexPath indexPath)
{
    auto cell = tableView.dequeueReusableCell("RuvoQuizWinnerCell", indexPath);
    if (!cell || !jsonData)
        return cell;
    // The podium cell belongs to the quizzes: its labels are reached by their outlets' names.
    auto write = [&](const char* outlet, const std::string& text) {
        // An outlet the cell doesn't have is passed over.
        if (auto label = cell->find<ui::Label>(outlet))
            label->setText(text);
    };
    write("topTitle", jsonData->message.value_or(""));
    const char* places[] = { "firstPlace", "secondPlace", "thirdPlace" };
    // Places follow the order of the list, not the players' rank members. Each place is written
    // even without a name, so a reused cell keeps no earlier winner.
    for (std::size_t place = 0; place < 3; ++place) {
        const auto& entries = jsonData->leaderboard;
        write(places[place], entries && place < entries->size() ? (*entries)[place].user_name.value_or("") : "");
    }
    return cell;
}

std::shared_ptr<ui::TableViewCell> RuvoBonanzaLeaderBoardVC::rankRow(ui::TableView& tableView, ui::IndexPath indexPath,
    Row row)
{
    auto cell = tableView.dequeue<LeaderBoardRankCell>("LeaderBoardRankCell", indexPath);
    if (!cell || !jsonData)
        return cell;
    // Only the own row is highlighted, whichever row the cell served before.
    cell->setBackgroundColor(std::nullopt);
    if (row == Row::Titles) {
        cell->showColumnTitles(jsonData->reward_type.value_or(""));
        return cell;
    }
    // Stays null when there is no such player, and the three texts are then emptied. Otherwise it
    // points into jsonData and must not outlive this call.
    const RuvoBonanzaUserData* player = nullptr;
    if (row == Row::Own) {
        player = jsonData->user_data ? &*jsonData->user_data : nullptr;
        cell->setBackgroundColor(RuvoUtility::colorFromHex("#F0F0F0"));
    } else if (jsonData->leaderboard && static_cast<std::size_t>(indexPath.row) < jsonData->leaderboard->size()) {
        player = &(*jsonData->leaderboard)[static_cast<std::size_t>(indexPath.row)];
    }
    // Rank 7 reads "#7"; a player without a rank reads "#0".
    cell->rank->setText(player ? "#" + std::to_string(player->rank.value_or(0)) : "");
    cell->rank->setTextAlignment(graphics::TextAlignment::Right);
    cell->score->setText(player ? std::to_string(player->score.value_or(0)) : "");
    cell->nameValue->setText(player ? player->user_name.value_or("") : "");
    // The titles row uses the same cell identifier, so a reused cell may come from there;
    // alignment and font are therefore set on each pass.
    for (const auto& label : { cell->rank, cell->score, cell->nameValue })
        label->setFont(graphics::Font::named("Avenir", 14));
    return cell;
}

void RuvoBonanzaLeaderBoardVC::didSelectRow(ui::TableView& tableView, ui::IndexPath indexPath)
{
    tableView.deselectRow(indexPath, false);
}

// Countdown ---------------------------------------------------------------

void RuvoBonanzaLeaderBoardVC::startCountdown()
{
    // Both setupView and timerRow come here, often one after the other; stopping first keeps their
    // timers from ticking side by side.
    stopCountdown();
    timerStart = dispatch::Timer::scheduled(0.6, true, self(), &RuvoBonanzaLeaderBoardVC::getDiff);
}

void RuvoBonanzaLeaderBoardVC::stopCountdown()
{
    if (timerStart)
        timerStart->invalidate();
    // Emptying the pointer makes a further stop do nothing.
    timerStart.reset();
}

void RuvoBonanzaLeaderBoardVC::getDiff(dispatch::Timer&)
{
    // Null while the timer row is off screen. The tick still goes on below, so the end is noticed
    // and the timer stopped without a row to draw in.
    auto cell = std::dynamic_pointer_cast<BonanzaLeaderBoardTimerCell>(bonanzaListView->cellForRow({ 0, 0 }));
    const auto end = jsonData && jsonData->ends_at ? ServerTime::read(*jsonData->ends_at) : std::nullopt;
    if (!end)
        return;
    const auto left = Countdown::until(*end, dispatch::now());
    // Computed before the timer is stopped and drawn after it, so the last tick still puts the
    // final clock on screen.
    const auto clock = BonanzaClock::showing(left);
    if (left.ended)
        stopCountdown();
    if (cell)
        cell->showClock(clock);
}

// Actions -----------------------------------------------------------------

void RuvoBonanzaLeaderBoardVC::historyAction()
{
    performSegue("showHistory");
}

void RuvoBonanzaLeaderBoardVC::prepare(const ui::StoryboardSegue& segue)
{
    if (segue.identifier != "showHistory")
        return;
    // Copied as an optional: without a contest here the history screen has none either. Its page
    // isn't set, so it asks for page 1.
    if (auto history = std::dynamic_pointer_cast<RuvoBonanzaHistoryVC>(segue.destination))
        history->bonanzaId = bonanzaId;
}

void RuvoBonanzaLeaderBoardVC::backAction()
{
    if (auto navigation = navigationController())
        navigation->popViewController(true);
}

} // namespace ruvo
