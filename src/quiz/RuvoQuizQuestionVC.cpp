/*
 * Plays a quiz one question at a time. viewWillAppear asks for the quiz, handleQuizReply turns a
 * usable reply into quizQuestionList, and the table lists the options of the question at
 * getTableIndex. A tap in didSelectRow records and marks the answer and enables the button;
 * nextAction then advances the index or, on the last question, goes on to record the score. The
 * clock starts with the first option cell built, not with the reply. checkForListviewClick,
 * checkListViewScroll, checkModelData and checkTimer are strings used as yes/no flags between
 * these steps.
 */
#include "quiz/RuvoQuizQuestionVC.h"

#include "core/DefaultPicture.h"
#include "core/MessageAlert.h"
#include "core/RuvoUtility.h"
#include "core/widgets/HeaderBar.h"
#include "core/widgets/HeaderPanel.h"
#include "core/widgets/ImageLoading.h"
#include "core/widgets/LoaderLabel.h"
#include "core/widgets/OfflineAlert.h"
#include "core/widgets/ScreenRequest.h"
#include "core/widgets/StatusBarBand.h"
#include "quiz/RuvoQuizAnswerCell.h"
#include "quiz/RuvoQuizListViewController.h"
#include "quiz/RuvoQuizQuestionsReply.h"

#include <ruvo/Reachability.h>
#include <ruvo/Ruvo.h>
#include <ruvo/platform/device/Device.h>
#include <ruvo/platform/dispatch/MainQueue.h>
#include <ruvo/platform/ui/AlertController.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/ui/TableView.h>
#include <ruvo/platform/ui/Window.h>

#include <limits>

namespace ruvo {

namespace {

constexpr const char* kAnswerCell = "RuvoQuizAnswerCell";
constexpr double kClockSide = 110;
constexpr double kClockRingWidth = 7;
constexpr double kTimeUpSide = 50;
// Between the ring and the question, and below the question.
constexpr double kQuestionGap = 16;
constexpr double kQuestionPanelBottom = 24;

// milliseconds = seconds × 1000, kept within the 64-bit range.
std::int64_t clockLength(std::int64_t seconds)
{
    // The largest count of seconds whose product still fits. 90 becomes 90000, while anything
    // beyond the limit is clamped before the multiplication, because signed overflow would be
    // undefined.
    constexpr auto limit = std::numeric_limits<std::int64_t>::max() / 1000;
    return std::clamp(seconds, -limit, limit) * 1000;
}

} // namespace

std::shared_ptr<RuvoQuizQuestionVC> RuvoQuizQuestionVC::self()
{
    // Needs the screen to be owned by a shared_ptr already, so it cannot be used during
    // construction.
    return std::static_pointer_cast<RuvoQuizQuestionVC>(shared_from_this());
}

bool RuvoQuizQuestionVC::isUnlockMode() const
{
    // A substring test: the marker may stand anywhere in qca, and an empty qca means no unlock
    // mode.
    return qca.find("unlock_scratch_card") != std::string::npos;
}

void RuvoQuizQuestionVC::loadView()
{
    const auto size = ui::Window::kDefaultSize;
    const double top = device::Device::current().facts().statusBarHeight;
    auto root = std::make_shared<ui::View>(graphics::Rect({}, size));
    root->setBackgroundColor(graphics::Color::white());
    setView(root);

    const auto bar = HeaderBar::quizBar();
    bgView = root->add("bgView", { 0, 0, size.width, top + bar.height });
    backBtn = HeaderBar::addBack(*bgView, bar);
    questionCount = HeaderBar::addTitle(*bgView, bar, "questionCount");
    HeaderBar::layOut(*bgView, bar, *backBtn, questionCount.get());

    // The clock: a ring, the whole-quiz time and its caption inside it, or a
    // question's seconds, or the time-up mark.
    const double circleTop = top + bar.height;
    // Centred across the panel: at a width of 390, x is (390 - 110) / 2 = 140.
    innerCircle = bgView->add("innerCircle", { (size.width - kClockSide) / 2, circleTop, kClockSide, kClockSide });
    // A radius of half the side turns the square into a circle.
    innerCircle->layer().cornerRadius = kClockSide / 2;
    innerCircle->setBackgroundColor(graphics::Color::white().withAlpha(0.18));
    timerTxt = innerCircle->add<ui::Label>("timerTxt");
    timerTxt->setText("00:00:00");
    timerTxt->setFont(graphics::Font::boldSystem(18));
    timerMin = innerCircle->add<ui::Label>("timerMin");
    timerMin->setText("Time left");
    timerMin->setFont(graphics::Font::named("Avenir Medium", 12));
    secondsTimer = innerCircle->add<ui::Label>("secondsTimer");
    secondsTimer->setFont(graphics::Font::boldSystem(24));
    secondsTimer->setHidden(true);
    timeUpImg = innerCircle->add<ui::ImageView>("timeUpImg",
        { (kClockSide - kTimeUpSide) / 2, (kClockSide - kTimeUpSide) / 2, kTimeUpSide, kTimeUpSide });
    for (const auto& label : { timerTxt, timerMin, secondsTimer }) {
        label->setTextAlignment(graphics::TextAlignment::Center);
        label->setTextColor(graphics::Color::white());
    }
    // The time over its caption, the two centred in the ring together.
    const double inner = kClockSide - 2 * kClockRingWidth;
    // Measured only now, since the text and the font set above decide the intrinsic size.
    const double timeHeight = timerTxt->intrinsicContentSize().height;
    const double captionHeight = timerMin->intrinsicContentSize().height;
    // With a 22-point time and a 16-point caption the pair starts at (110 - 22 - 16) / 2 = 36 and
    // ends at 74, which leaves 36 below it too.
    const double clockTop = (kClockSide - timeHeight - captionHeight) / 2;
    timerTxt->setFrame({ kClockRingWidth, clockTop, inner, timeHeight });
    timerMin->setFrame({ kClockRingWidth, clockTop + timeHeight, inner, captionHeight });
    const double secondsHeight = secondsTimer->intrinsicContentSize().height;
    secondsTimer->setFrame({ kClockRingWidth, (kClockSide - secondsHeight) / 2, inner, secondsHeight });

    questionTxt = bgView->add<ui::Label>("questionTxt");
    questionTxt->setNumberOfLines(0);
    questionTxt->setTextAlignment(graphics::TextAlignment::Center);
    questionTxt->setTextColor(graphics::Color::white());
    questionTxt->setFont(graphics::Font::named("Avenir Medium", 18));

    submitBtn = root->add<ui::Button>("submitBtn", { 20, size.height - 80, size.width - 40, 50 });
    submitBtn->setTitle("NEXT");
    submitBtn->setTitleColor(graphics::Color::white());
    submitBtn->setTitleColor(RuvoUtility::colorFromHex("#878787"), ui::ControlState::Disabled);
    submitBtn->titleLabel()->setFont(graphics::Font::boldSystem(16));
    submitBtn->layer().cornerRadius = 25;
    questionView = root->add<ui::TableView>("questionView");
    questionView->setRowHeight(ui::TableView::kAutomaticDimension);
    // Rows size themselves; this is just the estimate used until a row is measured.
    questionView->setEstimatedRowHeight(66);
    questionView->setHidden(true);
    // Reads and sets the frames of the ring, the question, the button and the table, so it comes
    // after all of them exist.
    layOutQuestion();

    loaderLbl = LoaderLabel::add(*root, "loaderLbl");
    loaderLbl->setText("Loading Quiz...");
    loaderLbl->setHidden(true);
}

// Runs once while the view is built and again from showQuestionLabels, because each frame set here
// depends on the height of the current text.
void RuvoQuizQuestionVC::layOutQuestion()
{
    // The question takes the lines it needs; the panel ends below it and the
    // options follow down to the button.
    const double width = view()->bounds().width();
    const double textWidth = width - 40;
    // The ring and the question are both children of bgView, so the ring's bottom edge can be used
    // without converting coordinates.
    const double textTop = innerCircle->frame().maxY() + kQuestionGap;
    const double textHeight = questionTxt->sizeThatFits({ textWidth, std::numeric_limits<double>::max() }).height;
    questionTxt->setFrame({ 20, textTop, textWidth, textHeight });
    auto panel = bgView->frame();
    // Text starting at 200 and 44 high gives a panel of 200 + 44 + 24 = 268, and the table then
    // starts at 268.
    panel.size.height = textTop + textHeight + kQuestionPanelBottom;
    bgView->setFrame(panel);
    const double listBottom = submitBtn->frame().y() - 10;
    // A question long enough to push the panel past the list's bottom gives the table height 0,
    // not a negative one.
    questionView->setFrame({ 0, panel.maxY(), width, std::max(0.0, listBottom - panel.maxY()) });
}

void RuvoQuizQuestionVC::viewDidLoad()
{
    auto screen = self();
    questionView->setDataSource(screen);
    questionView->setDelegate(screen);
    // A drag announces itself before the table builds the cells it scrolls
    // in; those must see the flag already set.
    std::weak_ptr<RuvoQuizQuestionVC> weak = screen;
    // The callback holds the screen weakly: the screen owns the table, and a strong pointer stored
    // in the table would keep both alive in a cycle.
    questionView->willBeginDragging = [weak](ui::ScrollView&) {
        if (auto screen = weak.lock())
            screen->checkListViewScroll = "yes";
    };
    questionView->didScroll = [weak](ui::ScrollView&) {
        if (auto screen = weak.lock())
            screen->checkListViewScroll = "yes";
    };
    submitBtn->addTarget(screen, &RuvoQuizQuestionVC::nextAction, ui::ControlEvent::TouchUpInside);
    backBtn->addTarget(screen, &RuvoQuizQuestionVC::backAction, ui::ControlEvent::TouchUpInside);
}

void RuvoQuizQuestionVC::viewWillAppear(bool)
{
    // Set before any cell is built, because cellForRow starts the clock only while this is true
    // and otherwise leaves it due.
    m_shown = true;
    setOverrideUserInterfaceStyle(InterfaceStyle::Light);
    StatusBarBand::show(*view());
    timeUpImg->setHidden(true);
    timerTxt->setHidden(false);
    timerMin->setHidden(false);
    HeaderPanel::shape(*bgView);
    HeaderPanel::paint(*bgView);
    submitBtn->setBackgroundColor(RuvoUtility::primaryColor());
    // Set back to yes by handleQuizReply when a quiz is already held, and by showFirstQuestion for
    // a new one.
    checkModelData = "no";
    // The clock starts once, and a question answered before the screen was
    // covered stays answered.
    if (!m_setUp) {
        checkTimer = "yes";
        checkForListviewClick = "yes";
    }
    m_setUp = true;
    checkListViewScroll = "no";
    innerCircle->layer().borderWidth = 7;
    innerCircle->layer().borderColor = RuvoUtility::primaryColor();
    questionView->registerCell(kAnswerCell, kAnswerCell);
    // Placed before the connection check, whose offline branch returns early, so that it is
    // reached offline as well.
    resumeClock();

    if (!Reachability::isConnectedToNetwork()) {
        LoaderLabel::stopLoading(*view(), *loaderLbl);
        OfflineAlert::present(shared_from_this());
        return;
    }
    LoaderLabel::startLoading(*view(), *loaderLbl);
    loadQuizQuestions();
}

void RuvoQuizQuestionVC::viewWillDisappear(bool)
{
    // Cleared before the timers stop, so a cell built from here on marks the clock as due instead
    // of starting it behind the covering screen.
    m_shown = false;
    stopTimers();
    ++m_disappearances;
}

// Loading ---------------------------------------------------------------------

void RuvoQuizQuestionVC::loadQuizQuestions()
{
    // A getQuizId of 42 asks for quiz/42 in unlock mode and for play_quiz/42 otherwise.
    const std::string path = (isUnlockMode() ? "quiz/" : "play_quiz/") + std::to_string(getQuizId);
    // Each appearance asks again: a reply older than one played is dropped.
    ScreenRequest::get<RuvoQuizQuestionsReply>(self(), &RuvoQuizQuestionVC::m_quizRequest, path,
        [](RuvoQuizQuestionVC& screen, std::optional<RuvoQuizQuestionsReply> reply) {
            return screen.handleQuizReply(std::move(reply));
        });
}

// Returns true when the reply was used, either to start a quiz or to show the server's message.
// False covers no reply, a success that make could not turn into a quiz, and a refusal or empty
// quiz without a message.
bool RuvoQuizQuestionVC::handleQuizReply(std::optional<RuvoQuizQuestionsReply> reply)
{
    // A reload that brings no quiz leaves the one on screen to play on, in
    // one section: counting a section per question would list the options
    // once for every question.
    if (!quizQuestionList.questionsList.empty())
        checkModelData = "yes";
    if (!reply) {
        LoaderLabel::recover(*view(), *loaderLbl, *backBtn);
        return false;
    }
    // Copied before the reply is moved into make, since the message is still needed below if the
    // quiz turns out to have no questions.
    auto message = reply->message;
    std::optional<RuvoQuestionsDataModel> quiz;
    if (reply->success) {
        quiz = RuvoQuestionsDataModel::make(std::move(*reply));
        if (!quiz) {
            LoaderLabel::recover(*view(), *loaderLbl, *backBtn);
            return false;
        }
    }
    if (quiz && !quiz->questionsList.empty()) {
        startQuiz(std::move(*quiz));
        return true;
    }
    // A refusal, or a quiz without questions: the server's word, if any.
    LoaderLabel::stopLoading(*view(), *loaderLbl);
    if (!message)
        return false;
    questionView->setHidden(false);
    presentMessageAlert(shared_from_this(), *message);
    return true;
}

void RuvoQuizQuestionVC::startQuiz(RuvoQuestionsDataModel quiz)
{
    quizQuestionList = std::move(quiz);
    timediff = clockLength(quizQuestionList.quizTimer);
    // A quiz that shrank below the question on screen starts again.
    if (!quizQuestionList.questionAt(getTableIndex)) {
        // Answers and scores belong to the questions already passed, so they are cleared together
        // with the index. At index 3 a reloaded quiz of 5 questions plays on, while one of 3
        // starts again here.
        getTableIndex = 0;
        getUserAnswers = nlohmann::json::array();
        countCorrectScore = 0;
        countCorrectBonus = 0;
        checkForListviewClick = "yes";
    }
    showFirstQuestion();
}

// Shows the question at getTableIndex, which after a reload in mid-quiz need not be the first one.
void RuvoQuizQuestionVC::showFirstQuestion()
{
    LoaderLabel::stopLoading(*view(), *loaderLbl);
    // Set before reloadData, because numberOfSections reads it: otherwise a quiz of 10 questions
    // would list the current options in 10 sections.
    checkModelData = "yes";
    showQuestionLabels();
    questionView->setHidden(false);
    questionView->reloadData();
}

void RuvoQuizQuestionVC::showQuestionLabels()
{
    // Without a question at the index, the labels and the layout stay as they are.
    const auto* question = quizQuestionList.questionAt(getTableIndex);
    if (!question)
        return;
    // The index counts from 0 and the heading from 1: index 2 of 10 reads Question 3/10.
    questionCount->setText("Question " + std::to_string(getTableIndex + 1) + "/"
        + std::to_string(quizQuestionList.questionsList.size()));
    questionTxt->setText(question->question);
    // Comes after the new text is set, since the text's height moves the panel's bottom and the
    // table.
    layOutQuestion();
    // The first question reads NEXT also when it is the only one.
    submitBtn->setTitle(getTableIndex > 0 && isLastQuestion() ? "SUBMIT" : "NEXT");
}

bool RuvoQuizQuestionVC::isLastQuestion() const
{
    // With 5 questions, index 4 gives 5 >= 5 and is the last. An empty list would count as last
    // too; nextAction rules that out before it asks.
    return getTableIndex + 1 >= static_cast<std::int64_t>(quizQuestionList.questionsList.size());
}

// Table -------------------------------------------------------------------------

int RuvoQuizQuestionVC::numberOfSections(ui::TableView&)
{
    return checkModelData == "yes" ? 1 : static_cast<int>(quizQuestionList.questionsList.size());
}

int RuvoQuizQuestionVC::numberOfRows(ui::TableView&, int)
{
    // The rows are the current question's options whatever the section, and there are none while
    // no question is held.
    const auto* question = quizQuestionList.questionAt(getTableIndex);
    return question ? static_cast<int>(question->optionsList.size()) : 0;
}

std::optional<double> RuvoQuizQuestionVC::heightForHeader(ui::TableView&, int)
{
    return cellSpacingHeight;
}

std::shared_ptr<ui::View> RuvoQuizQuestionVC::viewForHeader(ui::TableView&, int)
{
    auto header = std::make_shared<ui::View>();
    header->setBackgroundColor(graphics::Color::clear());
    return header;
}

std::shared_ptr<ui::TableViewCell> RuvoQuizQuestionVC::cellForRow(ui::TableView& tableView, ui::IndexPath indexPath)
{
    auto cell = tableView.dequeue<RuvoQuizAnswerCell>(kAnswerCell, indexPath);
    if (!cell)
        return cell;
    // The first option built starts the clock, for either kind; behind a
    // covering screen it waits for the screen to be shown.
    if (checkTimer == "yes") {
        if (m_shown)
            startClock();
        else
            m_clock = Clock::Due;
    }
    const auto* question = quizQuestionList.questionAt(getTableIndex);
    // A row past the question's last option gets empty texts instead of a read beyond the end of
    // the list.
    const bool hasOption = question && indexPath.row < static_cast<int>(question->optionsList.size());
    const auto* option = hasOption ? &question->optionsList[static_cast<std::size_t>(indexPath.row)] : nullptr;
    cell->serialnum->setText(option ? option->key : "");
    cell->answer->setText(option ? option->value : "");
    cell->connectedView->setBackgroundColor(graphics::Color::white());
    auto& round = cell->roundView->layer();
    round.borderWidth = 0;
    round.borderColor = graphics::Color::clear();
    round.cornerRadius = 25;
    round.masksToBounds = true;
    RuvoQuizAnswerCell::applyShadow(*cell->roundView);
    // Built unmarked, as its border is, also when the user scrolled: a reused
    // cell must not show the mark of the option it showed before, nor one
    // still on its way for it.
    clearImage(cell->optionImg);
    // The button is greyed only for a fresh, unanswered question. A cell built by scrolling must
    // not disable it, and once an option has been tapped checkForListviewClick is no, so later
    // cells leave it enabled.
    if (checkListViewScroll == "no" && checkForListviewClick == "yes")
        disableSubmit();
    return cell;
}

void RuvoQuizQuestionVC::didSelectRow(ui::TableView& tableView, ui::IndexPath indexPath)
{
    tableView.deselectRow(indexPath, true);
    const auto* question = quizQuestionList.questionAt(getTableIndex);
    if (!question || indexPath.row < 0 || indexPath.row >= static_cast<int>(question->optionsList.size()))
        return;
    if (checkForListviewClick != "yes")
        return;
    // Closed before the answer is recorded, so a second tap on this question adds nothing;
    // nextAction opens it again for the next one.
    checkForListviewClick = "no";
    const auto& tapped = question->optionsList[static_cast<std::size_t>(indexPath.row)];
    // Stores the question's id and the option's key, not its text: option B of question 7 is kept
    // as key 7, value B.
    getUserAnswers.push_back({ { "key", question->id }, { "value", tapped.key } });
    enableSubmit();

    // Without an entry in the key the question has no right option.
    const auto* correct = question->correctEntry(getTableIndex);
    if (correct && correct->value == tapped.key) {
        // A fixed amount for each right answer; the seconds are added up apart from it, in
        // countCorrectBonus.
        countCorrectScore += 1000;
        markOption(indexPath.row, Mark::Right);
        return;
    }
    markOption(indexPath.row, Mark::Wrong);
    if (!correct)
        return;
    // Shows the right option beside the wrong one. The tapped row cannot be marked again here,
    // since its key has just been found to differ from the correct value.
    for (std::size_t row = 0; row < question->optionsList.size(); ++row) {
        if (question->optionsList[row].key == correct->value)
            markOption(static_cast<std::int64_t>(row), Mark::Right);
    }
}

void RuvoQuizQuestionVC::markOption(std::int64_t row, Mark mark)
{
    // Checked while still 64 bits wide, so the cast to int below cannot change the value.
    if (row < 0 || row > std::numeric_limits<int>::max())
        return;
    // An option without a cell on screen goes unmarked, and cellForRow builds it unmarked later as
    // well.
    auto cell = std::dynamic_pointer_cast<RuvoQuizAnswerCell>(questionView->cellForRow({ 0, static_cast<int>(row) }));
    if (!cell)
        return;
    const auto colour = RuvoUtility::colorFromHex(mark == Mark::Right ? "#a4d266" : "#e24c4b");
    auto& round = cell->roundView->layer();
    round.borderWidth = 0.5;
    round.borderColor = colour;
    round.masksToBounds = true;
    cell->connectedView->setBackgroundColor(colour.withAlpha(0.5));
    if (mark == Mark::Right)
        loadRiteImage(*cell);
    else
        loadWrongImage(*cell);
}

void RuvoQuizQuestionVC::loadRiteImage(RuvoQuizAnswerCell& cell)
{
    loadImage(cell.optionImg, DefaultPicture::address("Rite.png"),
        ui::ImageView::ContentMode::ScaleToFill);
}

void RuvoQuizQuestionVC::loadWrongImage(RuvoQuizAnswerCell& cell)
{
    loadImage(cell.optionImg, DefaultPicture::address("Wrong.png"),
        ui::ImageView::ContentMode::ScaleToFill);
}

void RuvoQuizQuestionVC::disableSubmit()
{
    // The background is set by hand along with the enabled state, so disableSubmit and
    // enableSubmit have to change the two together.
    submitBtn->setEnabled(false);
    submitBtn->setBackgroundColor(RuvoUtility::colorFromHex("#d8d8d8"));
}

void RuvoQuizQuestionVC::enableSubmit()
{
    submitBtn->setEnabled(true);
    submitBtn->setBackgroundColor(RuvoUtility::primaryColor());
}

// Moving on ---------------------------------------------------------------------

void RuvoQuizQuestionVC::nextAction(ui::Button&)
{
    // One score request at a time, nothing after the quiz ended, and
    // nothing to move on from without a question.
    if (m_sendingScore || m_ended || !quizQuestionList.questionAt(getTableIndex))
        return;
    // The index is not moved on this path, so the last question stays the current one while its
    // score is being recorded.
    if (isLastQuestion()) {
        LoaderLabel::startLoading(*view(), *loaderLbl);
        recordQuizScore();
        return;
    }
    // The next question's clock, at its full length; a waiting quiz keeps waiting.
    if (isPerQuestionClock() && m_clock == Clock::Running) {
        stopTimers();
        // Brings back the time and its caption in case the time-up mark had taken their place.
        timeUpImg->setHidden(true);
        timerTxt->setHidden(false);
        timerMin->setHidden(false);
        // Added before the reset, or the question's value would be lost: with seconds at 12 and
        // originalSeconds at 20, the bonus grows by 12 and the new clock starts at 20.
        countCorrectBonus += seconds;
        seconds = originalSeconds;
        startPlayTimer();
    }
    m_questionClosed = false;
    // This flag and the next must be reset before the table reloads, because cellForRow disables
    // the button for the new question only when no scroll is noted and answers are open.
    checkListViewScroll = "no";
    checkForListviewClick = "yes";
    ++getTableIndex;
    showQuestionLabels();
    // The reload runs in a later turn of the main queue, after the index and flags above are set.
    // The weak pointer lets the screen go away in the meantime.
    dispatch::MainQueue::async([weak = std::weak_ptr(self())] {
        if (auto screen = weak.lock())
            screen->slideInQuestion();
    });
}

void RuvoQuizQuestionVC::slideInQuestion()
{
    // Queued before the reload, so that the new options come in with the push.
    questionView->layer().pushTransitions.push_back(ui::Layer::PushDirection::FromRight);
    questionView->reloadData();
}

// True means that unlock mode applies and the caller must not navigate any further, even if
// nothing was popped.
bool RuvoQuizQuestionVC::leaveUnlockQuiz(ui::NavigationController& navigation)
{
    if (!isUnlockMode())
        return false;
    // Pops only while this screen is on top; otherwise the pop would remove the screen covering
    // it.
    if (navigation.topViewController().get() == this)
        navigation.popViewController(true);
    return true;
}

void RuvoQuizQuestionVC::displayNextQuestion()
{
    // Calls the handler directly, so its guards apply as for a tap, but the button's enabled state
    // is not consulted.
    nextAction(*submitBtn);
}

// Leaving -----------------------------------------------------------------------

void RuvoQuizQuestionVC::backAction()
{
    showExitAlert();
}

void RuvoQuizQuestionVC::showExitAlert()
{
    dispatch::MainQueue::async([weak = std::weak_ptr(self())] {
        auto screen = weak.lock();
        if (!screen)
            return;
        auto alert = std::make_shared<ui::AlertController>("Are you sure you want to Exit?",
            "You will lose your Score and won't be able to rejoin this Quiz.", ui::AlertController::Style::Alert);
        // The action holds the screen weakly as well, so an open alert does not keep it alive.
        alert->addAction(ui::AlertAction("Exit", ui::AlertAction::Style::Default, [weak](const ui::AlertAction&) {
            if (auto screen = weak.lock())
                screen->exitQuiz();
        }));
        alert->addAction(ui::AlertAction("Continue Quiz", ui::AlertAction::Style::Destructive));
        screen->present(alert, true);
    });
}

// Tries the ways out in order: unlock mode's own, then the quiz list if the stack holds one, then
// the screen below this one, and last the root.
void RuvoQuizQuestionVC::exitQuiz()
{
    auto navigation = navigationController();
    if (!navigation || leaveUnlockQuiz(*navigation))
        return;
    const auto& stack = navigation->viewControllers();
    for (const auto& controller : stack) {
        if (dynamic_cast<RuvoQuizListViewController*>(controller.get())) {
            navigation->popToViewController(controller, true);
            // Leaves the loop at once, since the pop may change the array being walked.
            return;
        }
    }
    // No quiz list: back to the screen that opened the quiz.
    const auto here = std::find(stack.begin(), stack.end(), shared_from_this());
    // In a stack of A, B and this screen the target is B. If this screen is the first or is not in
    // the stack, no opener can be told from it, and the root is used.
    if (here != stack.end() && here != stack.begin())
        navigation->popToViewController(*(here - 1), true);
    else
        navigation->popToRootViewController(true);
}

} // namespace ruvo
