/*
 * Checks how long the toast stays over the key window, how it looks and where its button leads.
 * Each test shows a toast through the screen presenter over a fresh host window, then moves a
 * virtual clock and pumps the main queue by hand, so no real time passes. The clock is made before
 * the toast is shown.
 */
#include "PushFixture.h"

#include "core/ScreenPresenter.h"
#include "navigation/RuvoNotificationAlertView.h"

#include <ruvo/platform/dispatch/VirtualClock.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/ui/Touch.h>

#include <gtest/gtest.h>

using namespace ruvo;

namespace {

class Toast : public test::PushFixture {
protected:
    // The presenter's step: the toast over the key window at once.
    static std::shared_ptr<RuvoNotificationAlertView> show(const test::WindowHost& host, std::int64_t duration,
        const std::string& deeplink = "")
    {
        ScreenPresenter::showOverKeyWindow<RuvoNotificationAlertView>("RuvoNotificationAlertView",
            [&](RuvoNotificationAlertView& toast) {
                toast.titleValue = "You won 50 Coins";
                toast.deeplink = deeplink;
                toast.duration = duration;
                toast.btnText = "View";
            });
        return topPopup<RuvoNotificationAlertView>(host);
    }

    static bool shown(const test::WindowHost& host, const std::shared_ptr<RuvoNotificationAlertView>& toast)
    {
        return toast->view()->superview() == host.window;
    }
};

} // namespace

TEST_F(Toast, StaysItsDurationInWholeSeconds)
{
    struct Case {
        std::int64_t duration;
        // 0: gone at the main queue's next turn.
        double seconds;
    };
    // Durations are milliseconds cut down to whole seconds: 2500 gives 2, 1999 gives 1 and 999
    // gives 0. Zero and -1500 also expect 0, so those toasts must be gone after the first pump.
    const Case cases[] = { { 2500, 2 }, { 3000, 3 }, { 1999, 1 }, { 999, 0 }, { 0, 0 }, { -1500, 0 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.duration);
        dispatch::VirtualClock clock;
        test::WindowHost host;
        auto toast = show(host, c.duration);
        ASSERT_TRUE(toast);
        ASSERT_TRUE(shown(host, toast));
        test::pump();
        if (c.seconds > 0) {
            // For 2500 this stops at 1.999 s, and the next step reaches 2.000 s. Together they pin
            // the removal to the whole second, not to 2.5 s.
            clock.advance(c.seconds - 0.001);
            EXPECT_TRUE(shown(host, toast)) << "still there just before its time";
            clock.advance(0.001);
        }
        EXPECT_FALSE(shown(host, toast));
        // Once the test drops its own pointer, the weak one expires only if neither the window nor
        // a timer still holds the toast.
        std::weak_ptr<RuvoNotificationAlertView> watch = toast;
        toast.reset();
        test::pump();
        EXPECT_TRUE(watch.expired()) << "let go once it is off the window";
    }
}

TEST_F(Toast, ShowsItsTitleAndAButtonInThePrimaryColour)
{
    dispatch::VirtualClock clock;
    test::WindowHost host;
    auto toast = show(host, 2000);
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->titleText->text(), "You won 50 Coins");
    EXPECT_EQ(toast->seeMoreBtn->currentTitle(), "View");
    EXPECT_EQ(toast->seeMoreBtn->titleLabel()->textColor(), graphics::Color::fromRGB(0xFF, 0, 0));
    const auto& card = toast->bottomView->layer();
    EXPECT_EQ(card.cornerRadius, 10);
    EXPECT_TRUE(card.masksToBounds);
    EXPECT_EQ(card.maskedCorners, ui::Layer::kAllCorners);
    EXPECT_EQ(toast->overrideUserInterfaceStyle(), ui::ViewController::InterfaceStyle::Light);
    EXPECT_EQ(toast->view()->frame(), host.window->bounds());
    // Runs out the 2000 ms while the clock and the window still exist.
    clock.advance(2);
}

TEST_F(Toast, SeeMoreRemovesItAndOpensTheScreenItsLinkNames)
{
    struct Case {
        const char* deeplink;
        const char* screen;
    };
    // A name is found inside a longer link, so a scheme in front does no harm, but case matters.
    // With two names in one link, offers opens here although wallet stands first.
    const Case cases[] = {
        { "ruvo_offers", "RuvoOffersVC" },
        { "app://ruvo_rewards", "RuvoRewardsVC" },
        { "ruvo_wallet", "RuvoWalletVC" },
        { "x?to=ruvo_wallet&back=ruvo_offers", "RuvoOffersVC" },
        { "RUVO_WALLET", "nothing" },
        { "ruvo_gift_cards", "nothing" },
        { "", "nothing" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.deeplink);
        dispatch::VirtualClock clock;
        test::WindowHost host;
        auto toast = show(host, 5000, c.deeplink);
        ASSERT_TRUE(toast);
        ASSERT_TRUE(ui::tap(toast->seeMoreBtn));
        EXPECT_FALSE(shown(host, toast)) << "removed at once";
        test::pump();
        EXPECT_EQ(topClass(host), c.screen);
        // The toast's own 5000 ms end falls due after the tap has already removed it.
        clock.advance(5);
        EXPECT_EQ(topClass(host), c.screen) << "the later dismissal changes nothing";
    }
}
