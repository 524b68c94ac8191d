/*
 * Loads the quizzes and shows one card per table section, each with a countdown. Every appearance
 * goes through setUpAndLoad, which prepares the table and asks for the list; handleQuizListReply
 * then replaces quizList and reloads the table, or keeps the old cards. cellForRow fills a card
 * and restarts its section's timer, and a tick in getDiff can lead back to setUpAndLoad. The
 * timers are stopped on disappearance and before the quizzes are replaced, since they are tied to
 * section numbers.
 */
#include "quiz/RuvoQuizListViewController.h"

#include "core/RuvoUtility.h"
#include "core/ScreenPresenter.h"
#include "core/widgets/HeaderBar.h"
#include "core/widgets/HeaderPanel.h"
#include "core/widgets/ImageLoading.h"
#include "core/widgets/LoaderLabel.h"
#include "core/widgets/OfflineAlert.h"
#include "core/widgets/RuvoQuizListTableViewCell.h"
#include "core/widgets/ScreenAlert.h"
#include "core/widgets/ScreenRequest.h"
#include "core/widgets/StatusBarBand.h"
#include "quiz/RuvoQuizViewController.h"

#include <ruvo/Reachability.h>
#include <ruvo/platform/device/Device.h>
#include <ruvo/platform/dispatch/Timer.h>
#include <ruvo/platform/text/Unicode.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/ui/TableView.h>
#include <ruvo/platform/ui/Window.h>

namespace ruvo {

namespace {

constexpr const char* kQuizCardCell = "RuvoQuizListTableViewCell";
constexpr double kCardHeight = 250;

} // namespace

void RuvoQuizListViewController::loadView()
{
    const auto size = ui::Window::kDefaultSize;
    const double top = device::Device::current().facts().statusBarHeight;
    setView(std::make_shared<ui::View>(graphics::Rect({}, size)));
    auto root = view();
    root->setBackgroundColor(RuvoUtility::colorFromHex("#f2f2f2"));

    const auto bar = HeaderBar::quizBar();
    const double barBottom = top + bar.height;
    bgView = root->add("bgView", { 0, 0, size.width, barBottom });
    m_backBtn = HeaderBar::addBack(*bgView, bar);
    auto heading = HeaderBar::addTitle(*bgView, bar, "headingLbl", "Quizzes");
    auto historyBtn = HeaderBar::addButton(*bgView, bar, "historyBtn", "History");
    HeaderBar::layOut(*bgView, bar, *m_backBtn, heading.get(), { historyBtn.get() });
    quizListView = root->add<ui::TableView>("quizListView", { 0, barBottom, size.width, size.height - barBottom });
    quizListView->setSeparatorColor(graphics::Color::clear());
    loaderLbl = LoaderLabel::add(*root, "loaderLbl");
    loaderLbl->setText("Loading...");

    auto self = std::static_pointer_cast<RuvoQuizListViewController>(shared_from_this());
    m_backBtn->addTarget(self, &RuvoQuizListViewController::backAction, ui::ControlEvent::TouchUpInside);
    historyBtn->addTarget(self, &RuvoQuizListViewController::historyAction, ui::ControlEvent::TouchUpInside);
}

void RuvoQuizListViewController::viewWillAppear(bool)
{
    // Set first, because resumeCountdowns passes this flag on and countdowns run only while the
    // list is shown.
    m_shown = true;
    // The cards held count on whatever the reload brings.
    resumeCountdowns();
    setUpAndLoad();
}

void RuvoQuizListViewController::viewWillDisappear(bool)
{
    // Cleared before the timers stop, so a card built while the screen is covered does not start
    // counting again.
    m_shown = false;
    stopTimers();
}

// Runs at every appearance and again from getDiff, so each step in it has to bear being repeated.
void RuvoQuizListViewController::setUpAndLoad()
{
    setOverrideUserInterfaceStyle(InterfaceStyle::Light);
    if (auto navigation = navigationController())
        navigation->setNavigationBarHidden(true, true);
    HeaderPanel::paint(*bgView);
    StatusBarBand::show(*view());
    quizListView->registerCell(kQuizCardCell, kQuizCardCell);
    auto self = std::static_pointer_cast<RuvoQuizListViewController>(shared_from_this());
    quizListView->setDataSource(self);
    quizListView->setDelegate(self);
    quizListView->setTableFooterView(std::make_shared<ui::View>());

    // Offline no request is sent, and the quizzes already held are left untouched.
    if (!Reachability::isConnectedToNetwork()) {
        LoaderLabel::stopLoading(*view(), *loaderLbl);
        OfflineAlert::present(shared_from_this());
        return;
    }
    LoaderLabel::startLoading(*view(), *loaderLbl);
    loadQuizList();
}

void RuvoQuizListViewController::loadQuizList()
{
    // Each appearance and each countdown's zero ask again: a reply older
    // than one shown is dropped; one that brings no list leaves it to show.
    auto self = std::static_pointer_cast<RuvoQuizListViewController>(shared_from_this());
    ScreenRequest::get<QuizListReply>(self, &RuvoQuizListViewController::m_listRequest, "quiz_games",
        [](RuvoQuizListViewController& screen, std::optional<QuizListReply> reply) {
            return screen.handleQuizListReply(reply);
        });
}

bool RuvoQuizListViewController::handleQuizListReply(const std::optional<QuizListReply>& reply)
{
    // No reply, or one that did not decode (its console line said why): the
    // cards stay, and count on after a countdown's zero stopped them.
    if (!reply) {
        LoaderLabel::recover(*view(), *loaderLbl, *m_backBtn);
        resumeCountdowns();
        return false;
    }
    // A success without games is handled like a refusal, since the list is dereferenced below. An
    // empty list does pass, and leaves the table without cards.
    if (!reply->success || !reply->games) {
        // showQuizListAlert stops the loader itself, so either branch ends it once.
        if (reply->message)
            showQuizListAlert(*reply->message);
        else
            LoaderLabel::stopLoading(*view(), *loaderLbl);
        resumeCountdowns();
        return false;
    }
    // The new cards bring their own countdowns.
    stopTimers();
    // Replaced before reloadData, because the table's callbacks read quizList to count the
    // sections and fill the cards.
    quizList = *reply->games;
    LoaderLabel::stopLoading(*view(), *loaderLbl);
    quizListView->setHidden(false);
    quizListView->reloadData();
    return true;
}

void RuvoQuizListViewController::showQuizListAlert(const std::string& message)
{
    ScreenAlert::show(*this, message);
    LoaderLabel::stopLoading(*view(), *loaderLbl);
    quizListView->setHidden(false);
}

int RuvoQuizListViewController::numberOfSections(ui::TableView&)
{
    // One section per quiz, each with a single row, lets the section header serve as the gap above
    // a card: three quizzes give three sections.
    return static_cast<int>(quizList.size());
}

int RuvoQuizListViewController::numberOfRows(ui::TableView&, int)
{
    return 1;
}

std::optional<double> RuvoQuizListViewController::heightForRow(ui::TableView&, ui::IndexPath)
{
    return kCardHeight;
}

std::optional<double> RuvoQuizListViewController::heightForHeader(ui::TableView&, int)
{
    return cellSpacingHeight;
}

std::shared_ptr<ui::View> RuvoQuizListViewController::viewForHeader(ui::TableView&, int)
{
    auto header = std::make_shared<ui::View>();
    header->setBackgroundColor(graphics::Color::clear());
    return header;
}

std::shared_ptr<ui::TableViewCell> RuvoQuizListViewController::cellForRow(ui::TableView& tableView,
    ui::IndexPath indexPath)
{
    auto card = tableView.dequeue<RuvoQuizListTableViewCell>(kQuizCardCell, indexPath);
    const auto section = static_cast<std::size_t>(indexPath.section);
    // A card whose section has no quiz is returned unfilled: with 3 quizzes, section 3 stops here,
    // before the lookup.
    if (!card || indexPath.section < 0 || section >= quizList.size())
        return card;
    const auto& quiz = quizList[section];
    card->quizTitle->setText(text::Unicode::uppercased(quiz.name));
    card->quizPrize->setText(std::to_string(quiz.prize));
    loadImage(card->quizMainImg, quiz.bannerUrl, ui::ImageView::ContentMode::ScaleToFill);
    loadImage(card->quizPrizeImg, quiz.currecyIcon, ui::ImageView::ContentMode::ScaleToFill);
    // The tag carries the section to playAction, which has only the button to go by. It is written
    // at every fill because a reused card may come from another section.
    card->playBtn->setTag(indexPath.section);
    auto self = std::static_pointer_cast<RuvoQuizListViewController>(shared_from_this());
    card->playBtn->addTarget(self, &RuvoQuizListViewController::playAction, ui::ControlEvent::TouchUpInside);

    QuizCardCountdown::show(*card, quiz.isLive, quiz.startsAt, quiz.endsAt);
    // The timer goes by section, not by card, since the card object may later serve another
    // section.
    QuizCardCountdown::restart(timerStart, section, m_shown, self);
    card->quizTime->setBackgroundColor(RuvoUtility::colorFromHex(quiz.isLive ? "#d02828" : "#479a30"));
    return card;
}

void RuvoQuizListViewController::getDiff(dispatch::Timer&, std::size_t section)
{
    // Guards the lookup for a section that has no quiz, such as section 4 when the list holds 3.
    if (section >= quizList.size())
        return;
    const auto& quiz = quizList[section];
    // The card is null when the section has no cell on screen; the tick still gets the quiz's own
    // data.
    auto card = std::dynamic_pointer_cast<RuvoQuizListTableViewCell>(
        quizListView->cellForRow({ static_cast<int>(section), 0 }));
    const auto step = m_countdown.tick(card.get(), quiz.id, quiz.isLive, quiz.startsAt, quiz.endsAt);
    // The callback is the way back to a fresh load once a countdown reaches its target.
    QuizCardCountdown::apply(step, timerStart, section, [this] { setUpAndLoad(); });
}

void RuvoQuizListViewController::resumeCountdowns()
{
    QuizCardCountdown::resume(timerStart, *quizListView, m_shown,
        std::static_pointer_cast<RuvoQuizListViewController>(shared_from_this()));
}

void RuvoQuizListViewController::stopTimers()
{
    QuizCardCountdown::stopAll(timerStart);
}

void RuvoQuizListViewController::didSelectRow(ui::TableView& tableView, ui::IndexPath indexPath)
{
    tableView.deselectRow(indexPath, true);
    // Checked before the cast, since -1 as an unsigned index would become the largest value there
    // is. playAction does the same with the tag.
    if (indexPath.section >= 0)
        openQuiz(static_cast<std::size_t>(indexPath.section));
}

void RuvoQuizListViewController::playAction(ui::Button& sender)
{
    if (sender.tag() >= 0)
        openQuiz(static_cast<std::size_t>(sender.tag()));
}

void RuvoQuizListViewController::openQuiz(std::size_t index)
{
    // Covers both callers: a tag or row may date from a longer list than the one held now.
    if (index >= quizList.size())
        return;
    // The id and the title are copied into the closure, so nothing in it refers to quizList, which
    // a later reply may replace.
    ScreenPresenter::pushNibFromScreen<RuvoQuizViewController>(navigationController(), "RuvoQuizViewController", true,
        [id = quizList[index].id, title = text::Unicode::uppercased(quizList[index].name)](RuvoQuizViewController& home) {
            home.getQuizId = id;
            home.topTitle = title;
        });
}

void RuvoQuizListViewController::historyAction()
{
    ScreenPresenter::pushNibFromScreen(navigationController(), "RuvoQuizHistoryViewController", true);
}

void RuvoQuizListViewController::backAction()
{
    if (auto navigation = navigationController())
        navigation->popViewController(true);
}

} // namespace ruvo
