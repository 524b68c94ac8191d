/*
 * Puts the push pop-ups on a host window with texts of realistic length and checks that the window
 * reports no layout faults. Each test shows its pop-up through the screen presenter, which hands
 * the new controller to a callback that fills in its values, then confirms the class on top and
 * measures after a turn of the main loop. The scratch view is measured three times, as touches
 * change what it shows.
 */
#include "PushFixture.h"

#include "support/WindowFaults.h"

#include "core/ScreenPresenter.h"
#include "core/widgets/ScratchCard.h"
#include "navigation/RuvoNotificationAlertView.h"
#include "navigation/RuvoNotificationScratchView.h"
#include "navigation/RuvoScratchPopupVC.h"

#include <ruvo/platform/dispatch/VirtualClock.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/Touch.h>
#include <ruvo/platform/ui/Window.h>

#include <gtest/gtest.h>

using namespace ruvo;

namespace {

// The pop-ups of push handling as a person sees them over the host's screen,
// laid out by the text engine: no text cut or over another, nothing past the
// window's sides, labels as high as their text.
class PopupsLayout : public test::PushFixture {
protected:
    // Turns the main loop once before measuring, so that work still queued by the last step
    // counts. The empty string means no fault.
    static std::string faults(const test::WindowHost& host)
    {
        test::pump();
        return test::windowFaults(*host.window);
    }
};

} // namespace

TEST_F(PopupsLayout, TheToastFitsAShortAndATwoLineTitle)
{
    // The clock is never advanced here, so a time-out counted on it cannot take the toast away
    // before it is measured.
    dispatch::VirtualClock clock;
    for (const char* title :
        { "You won 50 Coins", "You won 50 Coins on your daily check-in: open your rewards to see it" }) {
        SCOPED_TRACE(title);
        // One host per title, so the toast found on top is the one just filled.
        test::WindowHost host;
        ScreenPresenter::showOverKeyWindow<RuvoNotificationAlertView>("RuvoNotificationAlertView",
            [&](RuvoNotificationAlertView& toast) {
                toast.titleValue = title;
                toast.btnText = "See my rewards";
                toast.duration = 5000;
            });
        // Null when nothing is on top or when it has another class; stopping here keeps an empty
        // window from passing as one without faults.
        ASSERT_TRUE(topPopup<RuvoNotificationAlertView>(host));
        EXPECT_EQ(faults(host), "");
    }
}

TEST_F(PopupsLayout, TheScratchCardPopUpFitsItsTexts)
{
    test::WindowHost host;
    ScreenPresenter::showOverKeyWindow<RuvoScratchPopupVC>("RuvoScratchPopupVC", [](RuvoScratchPopupVC& popup) {
        popup.titleValue = "You won a scratch card!";
        popup.bodyValue = "Scratch it in your rewards to see what today's check-in brought you.";
    });
    ASSERT_TRUE(topPopup<RuvoScratchPopupVC>(host));
    EXPECT_EQ(faults(host), "");
}

TEST_F(PopupsLayout, TheScratchViewFitsCoveredScratchedAndRevealed)
{
    test::WindowHost host;
    ScreenPresenter::showOverKeyWindow<RuvoNotificationScratchView>("RuvoNotificationScratchView",
        [&](RuvoNotificationScratchView& view) {
            view.titleValue = "You won a scratch card!";
            view.descValue = "Scratch the card to see what today's check-in brought you.";
            view.refValue = "RV-5521";
            view.rewardValue = "50 Coins";
            view.rewardTypeValue = "Coins";
            view.value = 50;
            view.rewardImgValue = url("/images/coin.png");
        });
    auto view = topPopup<RuvoNotificationScratchView>(host);
    ASSERT_TRUE(view);
    EXPECT_EQ(faults(host), "") << "covered";
    EXPECT_TRUE(view->scratchCard->layer().contents) << "the cover shows before the first touch";

    // Reports the scratched share directly instead of drawing strokes, which brings the view to
    // its scratched state in one step.
    view->scratchPercentageChanged(60);
    EXPECT_EQ(faults(host), "") << "scratched";

    ASSERT_TRUE(ui::touch(view->scratchCard, ui::TouchPhase::Began, { { 20, 20 } }));
    ASSERT_TRUE(ui::touch(view->scratchCard, ui::TouchPhase::Ended, { { 20, 20 } }));
    // The reference label coming into view is the sign that the touch has led to the reveal. It
    // may take several turns, hence the wait before the last measurement.
    ASSERT_TRUE(test::pumpUntil([&] { return !view->scratchRef->isHidden(); }));
    EXPECT_EQ(faults(host), "") << "revealed";
}
