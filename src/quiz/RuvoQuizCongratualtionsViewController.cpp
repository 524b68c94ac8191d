/*
 * Builds the result screen in code and fills it from three values that must be set before the view
 * loads, since viewDidLoad reads them once. loadView creates the views and places them as for a
 * completed quiz; viewDidLoad then picks the completed or the time-out look, moves the heading and
 * the scores to suit, and writes the numbers. Both buttons leave by searching the navigation stack
 * for a screen to pop to, and the leaderboard button also posts a notification.
 */
#include "quiz/RuvoQuizCongratualtionsViewController.h"

#include "core/RuvoUtility.h"
#include "core/widgets/HeaderBar.h"
#include "core/widgets/HeaderPanel.h"
#include "core/widgets/StatusBarBand.h"
#include "quiz/RuvoQuizListViewController.h"
#include "quiz/RuvoQuizQuestionVC.h"
#include "quiz/RuvoQuizViewController.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/device/Device.h>
#include <ruvo/platform/graphics/GraphicsContext.h>
#include <ruvo/platform/graphics/ImageRenderer.h>
#include <ruvo/platform/notify/NotificationCenter.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/LayoutConstraint.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/ui/Window.h>

#include <algorithm>

namespace ruvo {

namespace {

// The side of both the drawn image and mainImg. The points in checkMark are fixed for 160, so a
// new side needs new points there.
constexpr double kPictureSide = 160;
constexpr double kHeadingHeight = 30;
// Must hold the three labels: totalScore is the lowest and ends at 120 + 36 = 156, which leaves 24
// below it.
constexpr double kScoresHeight = 180;
// The picture, the heading and the scores panel with the gaps between them.
constexpr double kGroupHeight = kPictureSide + 25 + kHeadingHeight + 25 + kScoresHeight;

// The completed quiz's picture: a check mark in `color`.
std::shared_ptr<const graphics::Image> checkMark(const graphics::Color& color)
{
    return graphics::ImageRenderer({ kPictureSide, kPictureSide }, 2).image([&](graphics::GraphicsContext& context) {
        context.setStrokeColor(color);
        context.setLineWidth(12);
        context.setLineCap(graphics::LineCap::Round);
        // A short stroke down to the right, then a long one up. The line is 12 wide with round
        // ends, so the mark spans x from 42 to 120, inside the picture.
        context.moveTo({ 48, 84 });
        context.lineTo({ 72, 108 });
        context.lineTo({ 114, 58 });
        context.strokePath();
    });
}

// The first controller of class Screen in the stack, from the root up.
template <class Screen>
std::shared_ptr<ui::ViewController> firstInStack(const ui::NavigationController& navigation)
{
    for (const auto& controller : navigation.viewControllers()) {
        // The cast also accepts classes derived from Screen. The search stops at the first match,
        // so of two such screens the one nearer the root wins.
        if (dynamic_cast<Screen*>(controller.get()))
            return controller;
    }
    return nullptr;
}

} // namespace

void RuvoQuizCongratualtionsViewController::loadView()
{
    const auto size = ui::Window::kDefaultSize;
    const double top = device::Device::current().facts().statusBarHeight;
    auto root = std::make_shared<ui::View>(graphics::Rect({}, size));
    root->setBackgroundColor(graphics::Color::white());
    setView(root);

    const auto bar = HeaderBar::quizBar();
    backBtn = HeaderBar::addBack(*root, bar);
    backBtn->setTitleColor(graphics::Color::black());
    HeaderBar::layOut(*root, bar, *backBtn, nullptr);
    // The picture, the heading and the scores, centred together between the
    // back button and the leaderboard button.
    const double buttonTop = size.height - 100;
    const double barBottom = top + bar.height;
    // With a bar ending at 100 and the button at 700, the group of 420 leaves 180 free and starts
    // at 100 + 90 = 190. On a window too short for the group, the 0 keeps it from sliding up under
    // the bar.
    const double groupTop = barBottom + std::max(0.0, (buttonTop - barBottom - kGroupHeight) / 2);
    mainImg = root->add("mainImg", { (size.width - kPictureSide) / 2, groupTop, kPictureSide, kPictureSide });
    mainImg->layer().cornerRadius = kPictureSide / 2;
    const double timerSide = kPictureSide - 40;
    // Shares the picture's centre: 120 wide and 20 in from each edge of its 160 square.
    // viewDidLoad shows one of the two and hides the other.
    timerView = root->add("timerView", { (size.width - timerSide) / 2, groupTop + 20, timerSide, timerSide });
    timerView->layer().cornerRadius = timerSide / 2;
    titleTxt = root->add<ui::Label>("titleTxt", { 20, groupTop + kPictureSide + 25, size.width - 40, kHeadingHeight });
    titleTxt->setTextAlignment(graphics::TextAlignment::Center);
    titleTxt->setFont(graphics::Font::boldSystem(20));
    // The frames on this screen are set by hand, so viewDidLoad reads this constant back and moves
    // the heading itself; a change to the constant elsewhere needs the same step.
    adjustHeight = std::make_shared<ui::LayoutConstraint>(titleTxt, ui::LayoutConstraint::Attribute::Top, mainImg,
        ui::LayoutConstraint::Attribute::Bottom, 1, 25);
    root->addConstraint(adjustHeight);

    bgView = root->add("bgView", { 20, titleTxt->frame().maxY() + 25, size.width - 40, kScoresHeight });
    // The panel is size.width - 40 wide; a further 16 off each side gives the labels size.width -
    // 72.
    score = bgView->add<ui::Label>("score", { 16, 20, size.width - 72, 30 });
    bonus = bgView->add<ui::Label>("bonus", { 16, 60, size.width - 72, 30 });
    totalScore = bgView->add<ui::Label>("totalScore", { 16, 120, size.width - 72, 36 });
    for (const auto& label : { score, bonus, totalScore }) {
        label->setTextColor(graphics::Color::white());
        label->setFont(graphics::Font::named("Avenir Medium", 18));
    }
    totalScore->setFont(graphics::Font::boldSystem(22));
    leaderboardBtn = root->add<ui::Button>("leaderboardBtn", { 20, buttonTop, size.width - 40, 50 });
    leaderboardBtn->setTitle("Leaderboard");
    leaderboardBtn->setTitleColor(graphics::Color::white());
    leaderboardBtn->titleLabel()->setFont(graphics::Font::boldSystem(16));
    leaderboardBtn->layer().cornerRadius = 5;

    auto self = std::static_pointer_cast<RuvoQuizCongratualtionsViewController>(shared_from_this());
    leaderboardBtn->addTarget(self, &RuvoQuizCongratualtionsViewController::leaderboardAction,
        ui::ControlEvent::TouchUpInside);
    backBtn->addTarget(self, &RuvoQuizCongratualtionsViewController::backAction, ui::ControlEvent::TouchUpInside);
}

void RuvoQuizCongratualtionsViewController::viewDidLoad()
{
    setOverrideUserInterfaceStyle(InterfaceStyle::Light);
    StatusBarBand::add(*view());
    timerView->layer().borderWidth = 7;
    timerView->layer().borderColor = RuvoUtility::primaryColor();
    HeaderPanel::shape(*bgView);
    HeaderPanel::paint(*bgView);
    leaderboardBtn->setBackgroundColor(RuvoUtility::primaryColor());
    mainImg->setBackgroundColor(RuvoUtility::primaryColor().withAlpha(0.12));
    mainImg->layer().contents = checkMark(RuvoUtility::primaryColor());

    // An exact, case-sensitive match. A checkScreen left unset therefore gives the time-out look.
    const bool completed = checkScreen == "Normal";
    mainImg->setHidden(!completed);
    timerView->setHidden(completed);
    titleTxt->setText(completed ? "Congrats on completing the Quiz!" : "Time's up!");
    // With 0 the heading starts at the bottom edge of the hidden picture's square, which is still
    // 20 below the smaller timerView.
    adjustHeight->setConstant(completed ? 25 : 0);
    // The constraint's effect: the heading that far below the main picture.
    auto heading = titleTxt->frame();
    heading.origin.y = mainImg->frame().maxY() + adjustHeight->constant();
    titleTxt->setFrame(heading);
    // The scores follow the heading.
    auto scores = bgView->frame();
    scores.origin.y = heading.maxY() + 25;
    bgView->setFrame(scores);

    score->setText("Quiz Score " + std::to_string(getCorrectScore));
    bonus->setText("Time Bonus " + std::to_string(getCorrectBonus));
    totalScore->setText("Total Score is " + std::to_string(getCorrectScore + getCorrectBonus));
}

void RuvoQuizCongratualtionsViewController::leaderboardAction()
{
    auto navigation = navigationController();
    if (!navigation)
        return;
    auto home = firstInStack<RuvoQuizViewController>(*navigation);
    // home keeps its own reference to the controller, so the pointer posted as the sender below
    // stays valid after the pop.
    if (home)
        navigation->popToViewController(home, true);
    // The home observes with itself as the sender, so that only it reacts.
    notify::NotificationCenter::defaultCenter().post(kNotificationName, home.get());
}

void RuvoQuizCongratualtionsViewController::backAction()
{
    auto navigation = navigationController();
    if (!navigation)
        return;
    // A quiz list anywhere in the stack takes precedence over the screen that opened the quiz, so
    // the opener is looked for only when there is no list.
    if (auto list = firstInStack<RuvoQuizListViewController>(*navigation)) {
        navigation->popToViewController(list, true);
        return;
    }
    // The question screen this result covers, and the screen that opened it.
    const auto& stack = navigation->viewControllers();
    std::shared_ptr<ui::ViewController> opener;
    // Walks from the top of the stack down to index 1. The test comes before the decrement takes
    // effect in the body, so the unsigned index can't wrap, even for an empty stack.
    for (std::size_t i = stack.size(); i-- > 1;) {
        if (stack[i].get() == this) {
            // In a stack of home, opener, question and this result, i is 3, the question is at 2
            // and the opener at 1. i >= 2 makes sure that i - 2 exists; when the screen below is
            // not the question screen, opener stays null and the pop goes to the root.
            if (i >= 2 && dynamic_cast<RuvoQuizQuestionVC*>(stack[i - 1].get()))
                opener = stack[i - 2];
            break;
        }
    }
    if (opener)
        navigation->popToViewController(opener, true);
    else
        navigation->popToRootViewController(true);
}

} // namespace ruvo
