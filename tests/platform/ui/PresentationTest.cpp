/*
 * Drives alerts, action sheets, a share sheet and plain screens through presenting and dismissing,
 * and checks who presents whom, when handlers and completions run, and what is released
 * afterwards. Each test builds its own WindowHost, whose root screen sits on a navigation
 * controller in a window, and reads the results straight after each call, without turning a main
 * loop. RecordingScreen supplies the order of life-cycle calls through a log vector, while weak
 * pointers show when a dismissed alert or a popped screen is let go.
 */
#include "platform/ui/RecordingScreen.h"
#include "support/WindowHost.h"

#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/ui/ActivityIndicator.h>
#include <ruvo/platform/ui/ActivityViewController.h>
#include <ruvo/platform/ui/AlertController.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/ui/View.h>
#include <ruvo/platform/ui/Window.h>

#include <gtest/gtest.h>

using namespace ruvo;
using ruvo::test::RecordingScreen;

TEST(AlertController, TappingAnActionDismissesTheAlertThenRunsItsHandlerOnce)
{
    for (auto style : { ui::AlertController::Style::Alert, ui::AlertController::Style::ActionSheet }) {
        SCOPED_TRACE(style == ui::AlertController::Style::Alert ? "alert" : "action sheet");
        // Declared before the host and the screen, so it is destroyed after them: the screen holds
        // a reference to it and may still write during teardown.
        std::vector<std::string> log;
        test::WindowHost host;
        auto screen = std::make_shared<RecordingScreen>("A", log);
        host.navigation->pushViewController(screen, true);
        // Drops whatever the push logged, so that the empty log checked below speaks of the alert
        // alone.
        log.clear();

        auto alert = std::make_shared<ui::AlertController>("Alert", "Saved.", style);
        int handled = 0;
        // Starts as true, so the check below passes only if the handler ran and found nothing
        // presented.
        bool presentedWhileHandling = true;
        alert->addAction({ "Cancel", ui::AlertAction::Style::Cancel });
        alert->addAction({ "OK", ui::AlertAction::Style::Default, [&](const ui::AlertAction& action) {
                              ++handled;
                              presentedWhileHandling = screen->presentedViewController() != nullptr;
                              EXPECT_EQ(action.title(), "OK");
                          } });
        // The move in the next call gives away the test's only strong reference. From then on the
        // alert lives by what the presentation holds, and the weak pointer can show its release.
        std::weak_ptr<ui::AlertController> weakAlert = alert;
        screen->present(std::move(alert), true);

        ASSERT_EQ(screen->presentedViewController(), weakAlert.lock());
        EXPECT_EQ(host.navigation->presentedViewController(), weakAlert.lock()) << "presented from the navigation controller";
        EXPECT_EQ(weakAlert.lock()->presentingViewController(), host.navigation);
        EXPECT_EQ(weakAlert.lock()->view()->window(), host.window);
        EXPECT_EQ(weakAlert.lock()->actionTitles(), (std::vector<std::string> { "Cancel", "OK" }));
        EXPECT_EQ(host.window->topmostViewController(), weakAlert.lock());
        EXPECT_TRUE(log.empty()) << "the screen below stays on screen";

        EXPECT_FALSE(weakAlert.lock()->tap("Ok")) << "titles match exactly";
        EXPECT_TRUE(weakAlert.lock()->tap("OK"));
        EXPECT_EQ(handled, 1);
        EXPECT_FALSE(presentedWhileHandling) << "the alert is gone before its handler runs";
        EXPECT_EQ(screen->presentedViewController(), nullptr);
        EXPECT_TRUE(weakAlert.expired()) << "nothing keeps a dismissed alert";
        EXPECT_TRUE(log.empty());
    }
}

TEST(AlertController, TapOnAnAlertThatIsNotShownDoesNothing)
{
    test::WindowHost host;
    int handled = 0;
    auto alert = std::make_shared<ui::AlertController>("", "No Internet Connection", ui::AlertController::Style::Alert);
    alert->addAction({ "OK", ui::AlertAction::Style::Default, [&](const ui::AlertAction&) { ++handled; } });
    EXPECT_FALSE(alert->tap("OK")) << "not presented yet";

    host.root->present(alert, false);
    // Actions may still be added while the alert is shown. The three handlers share one counter,
    // so a final count of 1 proves that neither "Later" nor the disabled "Never" ran.
    alert->addAction({ "Later", ui::AlertAction::Style::Default, [&](const ui::AlertAction&) { ++handled; } });
    ui::AlertAction disabled("Never", ui::AlertAction::Style::Destructive, [&](const ui::AlertAction&) { ++handled; });
    // Disabled before it is handed to addAction, so the test does not depend on whether the alert
    // keeps a copy.
    disabled.setEnabled(false);
    alert->addAction(disabled);
    EXPECT_FALSE(alert->tap("Never"));
    EXPECT_TRUE(alert->tap("OK"));
    EXPECT_FALSE(alert->tap("OK")) << "a second tap finds the alert gone";
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(alert->presentedAnimated(), false);
    // A tap dismisses with animation even though this alert was presented without it.
    EXPECT_EQ(alert->dismissedAnimated(), true);
}

TEST(AlertController, HandlerThatLeavesTheScreen)
{
    // The offline alert: its "OK" pops the screen that presented it.
    test::WindowHost host;
    auto screen = std::make_shared<ui::ViewController>();
    std::weak_ptr<ui::ViewController> weakScreen = screen;
    host.navigation->pushViewController(screen, true);
    // Leaves the navigation stack as the owner of the screen, so the weak pointer expires once the
    // pop releases it. The handler captures the weak pointer for the same reason: the test still
    // holds the alert, and a strong capture would keep the screen alive.
    screen.reset();
    auto alert = std::make_shared<ui::AlertController>("No Internet Connection", "Make sure your device is connected to the internet.",
        ui::AlertController::Style::Alert);
    alert->addAction({ "OK", ui::AlertAction::Style::Default, [weakScreen](const ui::AlertAction&) {
                          if (auto screen = weakScreen.lock())
                              screen->navigationController()->popViewController(true);
                      } });
    weakScreen.lock()->present(alert, true);

    EXPECT_TRUE(alert->tap("OK"));
    EXPECT_EQ(host.navigation->topViewController(), host.root);
    EXPECT_TRUE(weakScreen.expired());
}

TEST(Presentation, OneAtATimeFromAScreen)
{
    // Must exist before the refused presentation below, whose message it is searched for.
    log::Capture console;
    std::vector<std::string> log;
    test::WindowHost host;
    auto screen = host.root;
    auto spinner = std::make_shared<ui::AlertController>("", " Generating Share Link", ui::AlertController::Style::Alert);
    auto indicator = spinner->view()->add<ui::ActivityIndicator>("spinner", { 10, 5, 50, 50 });
    indicator->setStyle(ui::ActivityIndicator::Style::Gray);
    indicator->startAnimating();
    screen->present(spinner, true);

    auto sheet = std::make_shared<ui::ActivityViewController>(std::vector { ui::ActivityViewController::Item::text("Join me"), ui::ActivityViewController::Item::absent() });
    sheet->setPopoverSourceView(screen->view());
    bool presented = false;
    screen->present(sheet, true, [&] { presented = true; });
    // The refused call does not run its completion either, so a caller cannot take the completion
    // for granted.
    EXPECT_FALSE(presented) << "a screen that presents the spinner cannot present the sheet as well";
    EXPECT_EQ(screen->presentedViewController(), spinner);
    EXPECT_TRUE(console.contains("already presents AlertController"));

    // The share flow: the spinner goes without animation, the sheet comes in the completion.
    screen->presentedViewController()->dismiss(false, [&] { screen->present(sheet, true, [&] { presented = true; }); });
    // True as soon as dismiss returns: its completion runs when the screen is already free again,
    // so the nested present is accepted and runs its own completion in turn.
    EXPECT_TRUE(presented);
    EXPECT_EQ(spinner->dismissedAnimated(), false);
    auto shown = std::dynamic_pointer_cast<ui::ActivityViewController>(screen->presentedViewController());
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->items().front(), ui::ActivityViewController::Item::text("Join me"));
    EXPECT_EQ(shown->popoverSourceView(), screen->view());
    EXPECT_EQ(spinner->view()->window(), nullptr);

    bool completed = false;
    shown->dismiss(true, [&] { completed = true; });
    EXPECT_TRUE(completed);
    EXPECT_EQ(screen->presentedViewController(), nullptr);
    completed = false;
    screen->dismiss(true, [&] { completed = true; });
    EXPECT_TRUE(completed) << "the completion runs also when there is nothing to dismiss";
}

TEST(Presentation, PresentedScreenAppearsAndDisappearsWithItsChain)
{
    std::vector<std::string> log;
    test::WindowHost host;
    auto first = std::make_shared<RecordingScreen>("P", log);
    auto second = std::make_shared<RecordingScreen>("Q", log);
    host.root->present(first, true);
    first->present(second, false);
    // A screen loads its view when it is presented, and P goes through its whole sequence before Q
    // starts. Covering P with Q logs no disappearance for P.
    EXPECT_EQ(log, (std::vector<std::string> { "P.didLoad", "P.willAppear animated", "P.didAppear animated", "Q.didLoad", "Q.willAppear", "Q.didAppear" }));
    EXPECT_EQ(host.window->topmostViewController(), second);

    log.clear();
    host.navigation->dismiss(true);
    // One dismiss on the navigation controller takes down the whole chain, topmost first. The flag
    // of this call counts for both, so Q leaves animated although it came without animation.
    EXPECT_EQ(log, (std::vector<std::string> { "Q.willDisappear animated", "Q.didDisappear animated", "P.willDisappear animated", "P.didDisappear animated" }));
    EXPECT_EQ(host.navigation->presentedViewController(), nullptr);
    EXPECT_EQ(first->presentedViewController(), nullptr);

    // The local vector named log does not hide the namespace here, as a name before :: is looked
    // up only among namespaces and types.
    log::Capture console;
    first->present(second, false);
    // Refused because first already presents second; accepting it would make each the presenter of
    // the other.
    second->present(first, false);
    EXPECT_EQ(second->presentedViewController(), nullptr) << "presentations never form a loop";
}
