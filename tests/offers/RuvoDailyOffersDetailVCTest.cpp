/*
 * Drives the daily offer screen inside a host navigation stack against scripted server replies,
 * and checks its row, terms panel, action button, alerts and countdown. A screen either gets a
 * decoded app info and an index before it is pushed, or gets just an offer id and requests the app
 * info itself. The tests then pump until a title, a reply or the loading label shows that work is
 * done, and compare view state with the requests the sandbox recorded. Scripts, recorded requests,
 * the URL policy and the device facts outlive a single screen, so looping tests clear what the
 * next case must not see. Countdown tests create a virtual clock before the screen and advance it
 * by hand.
 */
#include "offers/OfferDetailFixture.h"

#include "core/RuvoUtility.h"

#include "offers/RuvoDailyOffersDetailCell.h"
#include "offers/RuvoDailyOffersDetailVC.h"
#include "quiz/RuvoQuizWebVC.h"

#include <ruvo/platform/device/Device.h>
#include <ruvo/platform/dispatch/Timer.h>
#include <ruvo/platform/dispatch/VirtualClock.h>
#include <ruvo/platform/net/URLOpenPolicy.h>
#include <ruvo/platform/text/DateFormatter.h>
#include <ruvo/platform/ui/Application.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/LayoutConstraint.h>
#include <ruvo/platform/ui/ScreenRegistry.h>
#include <ruvo/platform/ui/TableView.h>

using namespace ruvo;

namespace {

class DailyOfferDetail : public test::OfferDetailFixture {
protected:
    // Way 1: from its nib with the list's reply and the offer's index, pushed.
    std::shared_ptr<RuvoDailyOffersDetailVC> openFromList(const std::string& offers, std::int64_t index)
    {
        // Both fields are set before the push, so the screen already has its offer when it comes
        // up and needs no app info request.
        auto screen = make();
        screen->jsonInfoData = decoded(appInfo(offers));
        screen->getIndex = index;
        host.navigation->pushViewController(screen, true);
        return screen;
    }

    // Way 2: with only an offer id; the screen loads the app info itself.
    std::shared_ptr<RuvoDailyOffersDetailVC> openById(std::int64_t id)
    {
        auto screen = make();
        screen->offerId = id;
        host.navigation->pushViewController(screen, false);
        return screen;
    }

    static std::shared_ptr<RuvoDailyOffersDetailVC> make()
    {
        // The result is dropped on purpose: the shared instance is obtained before the registry
        // builds the screen.
        Ruvo::sharedInstance();
        auto screen = ui::ScreenRegistry::shared().makeController<RuvoDailyOffersDetailVC>("RuvoDailyOffersDetailVC");
        // EXPECT is used because gtest's fatal ASSERT macros compile only in functions that return
        // void, and this one returns the screen.
        EXPECT_TRUE(screen);
        return screen;
    }

    static std::shared_ptr<RuvoDailyOffersDetailCell> row(const RuvoDailyOffersDetailVC& screen)
    {
        // Null means either that the table has no cell at section 0, row 0 yet or that the cell is
        // of another class, so callers check the pointer before reading labels.
        return std::dynamic_pointer_cast<RuvoDailyOffersDetailCell>(screen.offerDetailView->cellForRow({ 0, 0 }));
    }

    // The row once it shows the offer's title.
    static std::shared_ptr<RuvoDailyOffersDetailCell> filledRow(const RuvoDailyOffersDetailVC& screen)
    {
        // The wait's own result is ignored: if the title never appears, the caller gets whatever
        // row exists then, possibly null. The null check comes first in the condition because the
        // cell may not exist during the early turns.
        test::pumpUntil([&] { return row(screen) && !row(screen)->offerTitle->text().empty(); });
        return row(screen);
    }

    // Members are pasted in as raw JSON just before the closing brace, so they carry no comma at
    // either end. For id 5 and "show_tnc":false the object ends in
    // "description":"Shop","show_tnc":false}. Several offers are joined by the caller with a comma
    // between them.
    static std::string daily(std::int64_t id, const std::string& members)
    {
        return R"({"id":)" + std::to_string(id) + R"(,"offer_type_code":"daily_offer","title":"Offer )" + std::to_string(id)
            + R"(","description":"Shop",)" + members + "}";
    }

    // The offers go in as comma-joined JSON objects, and infoMembers adds members to the app info
    // itself, such as bg_theme.
    static void serveAppInfo(const std::string& offers, const std::string& infoMembers = "")
    {
        sandbox().script("GET", "/api/v7/ruvo_app_info", { .status = 200, .body = appInfo(offers, infoMembers) });
    }

    static std::string challengePath(std::int64_t id) { return "/api/challange_details/" + std::to_string(id); }

    // The views the status-bar band is made of.
    static std::size_t bands(RuvoDailyOffersDetailVC& screen)
    {
        // Each comparison adds 0 or 1. A count is needed because find() hands back a single view
        // and would not reveal a second band stacked on the first.
        std::size_t count = 0;
        for (const auto& view : screen.view()->subviews())
            count += view->name() == "statusBarBand";
        return count;
    }
};

} // namespace

TEST_F(DailyOfferDetail, FromTheListTheRowFillsAtOnceAndAcceptingTheTermsReloadsIt)
{
    auto screen = openFromList(
        daily(103, R"("show_tnc":true,"tnc_accepted":false,"tnc":"<p>One per week</p>","button_text":"shop now")"), 0);
    auto cell = filledRow(*screen);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->offerTitle->text(), "Offer 103");
    EXPECT_FALSE(screen->termConditionView->isHidden());
    // The expected text still has its p tags: the label shows the reply's string as it came, with
    // no markup interpreted.
    EXPECT_EQ(screen->termLbl->text(), "<p>One per week</p>") << "the terms as plain text";
    EXPECT_EQ(screen->termLbl->font(), graphics::Font::named("Avenir", 16));
    EXPECT_EQ(screen->acceptBtn->currentTitle(), "SHOP NOW");
    EXPECT_FALSE(screen->bottomView->isHidden());
    EXPECT_EQ(screen->listViewConstraint->constant(), 100);
    EXPECT_TRUE(screen->loaderLbl->isHidden());

    // The list route passes a reply and an index but no id, so the id that the accept request's
    // path must end in is set here.
    screen->offerId = 103;
    // Blanking the title makes the later check meaningful. With the old text in place filledRow
    // would return at once, whether or not the row had been filled again.
    cell->offerTitle->setText("");
    screen->acceptTermBtn->sendActions(ui::ControlEvent::TouchUpInside);
    // Nothing has been pumped since the tap, so the label must appear synchronously, before the
    // reply can arrive.
    EXPECT_FALSE(screen->loaderLbl->isHidden());
    ASSERT_TRUE(test::pumpUntil([&] { return screen->termConditionView->isHidden(); }));
    EXPECT_TRUE(screen->loaderLbl->isHidden());
    EXPECT_EQ(filledRow(*screen)->offerTitle->text(), "Offer 103") << "the row was filled again";
    // The counts below include two zeros, which prove something only after late requests have had
    // their chance to go out. Accepting must cost one request and must not reload the app info or
    // ask for the challenge.
    test::settleRequests();
    EXPECT_EQ(requestCount("/api/accept_tnc/103"), 1u);
    EXPECT_EQ(requestCount(challengePath(103)), 0u);
    EXPECT_EQ(requestCount("/api/v7/ruvo_app_info"), 0u);
}

TEST_F(DailyOfferDetail, ByIdTheAcceptedOfferAsksForItsChallengeAndShowsTheAppInfosOffer)
{
    serveAppInfo(daily(103, R"("show_tnc":true,"tnc_accepted":true)"), R"("bg_theme":"#112233")");
    auto screen = openById(103);
    EXPECT_FALSE(screen->loaderLbl->isHidden());
    ASSERT_TRUE(requested(challengePath(103)));
    auto cell = filledRow(*screen);
    ASSERT_TRUE(cell);
    EXPECT_TRUE(screen->loaderLbl->isHidden());
    // The sample challenge's own offer has another title: the row is the app info's offer.
    EXPECT_EQ(cell->offerTitle->text(), "Offer 103");
    // jsonData holds the challenge reply, while the app info is kept apart in jsonInfoData. The
    // title check above shows that the row is filled from the latter.
    EXPECT_TRUE(screen->jsonData && screen->jsonData->success);
    EXPECT_TRUE(screen->termConditionView->isHidden());
    EXPECT_EQ(screen->getIndex, 0);
    EXPECT_EQ(Ruvo::RUVO_COLOR_PRIMARY.get(), "#112233");
    // The reply carries bg_theme alone, so just the primary colour is replaced and the dark one
    // stays as the host set it.
    EXPECT_EQ(Ruvo::RUVO_COLOR_PRIMARY_DARK.get(), kHostPrimaryDark);
    // One band, in the server's colour like the buttons; the header keeps the host's.
    EXPECT_EQ(bands(*screen), 1u);
    const auto server = RuvoUtility::colorFromHex("#112233");
    EXPECT_EQ(screen->view()->find("statusBarBand")->backgroundColor(), server);
    EXPECT_EQ(screen->acceptBtn->backgroundColor(), server);
    EXPECT_EQ(screen->acceptTermBtn->backgroundColor(), server);
    EXPECT_EQ(screen->bgView->backgroundColor(), RuvoUtility::colorFromHex(kHostPrimary));
}

TEST_F(DailyOfferDetail, ByIdTheTermsDecideWhetherTheChallengeIsAskedFor)
{
    // askedId is what the opener passes; shownIndex and offerId are what the screen holds
    // afterwards. The index counts all offers, not just daily ones: with a quiz at 0 and offer 5
    // behind it, asking for 9 ends at index 1 with id 5. A challenge is requested only where
    // show_tnc and tnc_accepted are both true, so show_tnc false still leaves the panel up.
    const struct {
        std::string offers;
        std::int64_t askedId;
        std::vector<std::int64_t> challenges;
        bool panel;
        std::int64_t shownIndex;
        std::int64_t offerId;
    } cases[] = {
        { daily(5, R"("show_tnc":true,"tnc_accepted":false)"), 5, {}, true, 0, 5 },
        { daily(5, R"("show_tnc":false)"), 5, {}, true, 0, 5 },
        // The opener's id is another: the reply's daily offer is shown, under its own id.
        { R"({"id":1,"offer_type_code":"quiz"},)" + daily(5, R"("show_tnc":true,"tnc_accepted":true)"), 9, { 5 }, false, 1, 5 },
        // Several daily offers, none asked for: each in turn, the last one staying.
        { daily(5, R"("show_tnc":true,"tnc_accepted":true)") + "," + daily(6, R"("show_tnc":true,"tnc_accepted":false)"), 9,
            { 5 }, true, 1, 6 },
        // The one asked for is shown, whatever follows it.
        { daily(5, R"("show_tnc":true,"tnc_accepted":true)") + "," + daily(6, R"("show_tnc":true,"tnc_accepted":false)"), 5,
            { 5 }, false, 0, 5 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offers + " asked " + std::to_string(c.askedId));
        // Requests of the previous case would otherwise be added to this one's challenge count.
        sandbox().clearRequests();
        serveAppInfo(c.offers);
        auto screen = openById(c.askedId);
        // Cases with an empty challenge list have no request to wait for, so the arrival of the
        // app info is the common starting point.
        ASSERT_TRUE(test::pumpUntil([&] { return screen->jsonInfoData.has_value(); }));
        for (auto id : c.challenges)
            EXPECT_TRUE(requested(challengePath(id)));
        test::settleRequests();
        // Counting by path prefix catches a challenge asked for under an id the case does not
        // list, which the loop above cannot notice. In the fourth case offer 6 has unaccepted
        // terms, so the total must stay 1.
        std::size_t challenges = 0;
        for (const auto& request : sandbox().requests())
            challenges += request.path.starts_with("/api/challange_details/");
        EXPECT_EQ(challenges, c.challenges.size());
        EXPECT_EQ(screen->termConditionView->isHidden(), !c.panel);
        EXPECT_EQ(screen->getIndex, c.shownIndex);
        EXPECT_EQ(screen->offerId, c.offerId);
        host.navigation->popToRootViewController(false);
    }
}

TEST_F(DailyOfferDetail, TheFacadeOpensTheDailyOfferOfTheIdAsked)
{
    // Offer 6 comes last with its terms open, so a screen that lost the id on the way would end on
    // 6 with the panel showing, as when no offer matches. Ending on 5 proves that the facade hands
    // the id over.
    serveAppInfo(daily(5, R"("show_tnc":true,"tnc_accepted":true)") + "," + daily(6, R"("show_tnc":true,"tnc_accepted":false)"));
    Ruvo::sharedInstance().openRuvoChallengesPage(5);
    std::shared_ptr<RuvoDailyOffersDetailVC> screen;
    // The screen may not be on top at first. A failed cast gives null, which keeps the wait going,
    // and the capture by reference leaves the found screen in place for the checks after it.
    ASSERT_TRUE(test::pumpUntil([&] {
        screen = std::dynamic_pointer_cast<RuvoDailyOffersDetailVC>(host.navigation->topViewController());
        return screen && screen->jsonInfoData;
    }));
    EXPECT_TRUE(requested(challengePath(5)));
    EXPECT_EQ(filledRow(*screen)->offerTitle->text(), "Offer 5");
    EXPECT_EQ(screen->offerId, 5);
    EXPECT_TRUE(screen->termConditionView->isHidden());
    test::settleRequests();
    EXPECT_EQ(requestCount(challengePath(6)), 0u);
}

TEST_F(DailyOfferDetail, ByIdWithoutADailyOfferNothingMoreIsAsked)
{
    serveAppInfo(R"({"id":1,"offer_type_code":"quiz"})");
    auto screen = openById(7);
    ASSERT_TRUE(test::pumpUntil([&] { return screen->jsonInfoData.has_value(); }));
    test::settleRequests();
    // The single request is the one for the app info.
    EXPECT_EQ(sandbox().requests().size(), 1u);
    EXPECT_TRUE(screen->loaderLbl->isHidden());
    // Holds both when there is no row at all and when there is one with an empty title.
    EXPECT_FALSE(row(*screen) && !row(*screen)->offerTitle->text().empty());
}

TEST_F(DailyOfferDetail, AFailedReplyShowsTheServersMessage)
{
    // A null message stands for a refusal that carries no text, after which no alert may appear.
    const struct {
        const char* path;
        const char* reply;
        const char* message;
    } cases[] = {
        { "/api/challange_details/5", R"({"success":false,"message":"Challenge over","offer":{"is_live":false}})", "Challenge over" },
        { "/api/accept_tnc/5", R"({"success":false,"message":"Try later"})", "Try later" },
        { "/api/accept_tnc/5", R"({"success":false})", nullptr },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        sandbox().script("GET", c.path, { .status = 200, .body = c.reply });
        serveAppInfo(daily(5, R"("show_tnc":true,"tnc_accepted":true)"));
        auto screen = openById(5);
        ASSERT_TRUE(requested(challengePath(5)));
        if (std::string(c.path).starts_with("/api/accept_tnc")) {
            // In the accept cases the challenge is not scripted here and its reply has to be dealt
            // with first. Otherwise the hidden label awaited further down could belong to the
            // challenge instead of the accept request.
            ASSERT_TRUE(test::pumpUntil([&] { return screen->loaderLbl->isHidden(); }));
            screen->acceptTermAction();
            ASSERT_TRUE(requested(c.path));
        }
        ASSERT_TRUE(test::pumpUntil([&] { return screen->loaderLbl->isHidden(); }));
        if (c.message) {
            auto shown = alert();
            ASSERT_TRUE(shown);
            EXPECT_EQ(shown->title(), "Alert");
            EXPECT_EQ(shown->message(), c.message);
            EXPECT_TRUE(shown->tap("OK"));
        } else {
            test::settleRequests();
            EXPECT_FALSE(host.navigation->presentedViewController());
        }
        // A refusal by the server leaves the screen open after OK, unlike the offline alert, whose
        // OK closes it.
        EXPECT_EQ(host.navigation->topViewController(), screen) << "the screen stays";
        host.navigation->popToRootViewController(false);
        // Without this the first case's refusal of challenge 5 would also answer the second case,
        // which needs that challenge to succeed before it accepts the terms.
        sandbox().clearScripts();
    }
}

TEST_F(DailyOfferDetail, OfflineTheAlertsOKClosesTheScreen)
{
    // The connection is cut before the screen opens, so the app info request itself meets the
    // offline state.
    setOnline(false);
    auto byId = openById(5);
    auto shown = alert();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->title(), "No Internet Connection");
    EXPECT_TRUE(byId->loaderLbl->isHidden());
    EXPECT_TRUE(shown->tap("OK"));
    EXPECT_EQ(host.navigation->topViewController(), host.root);

    // Back online while the list route opens, so that the alert to come can only stem from
    // accepting the terms.
    setOnline(true);
    auto fromList = openFromList(daily(5, R"("show_tnc":true,"tnc_accepted":false)"), 0);
    setOnline(false);
    fromList->acceptTermAction();
    shown = alert();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->title(), "No Internet Connection");
    EXPECT_TRUE(shown->tap("OK"));
    EXPECT_EQ(host.navigation->topViewController(), host.root);
    test::settleRequests();
    // Covers both halves: neither the app info nor the accept request went out, and opening from
    // the list with unaccepted terms asks for nothing either.
    EXPECT_TRUE(sandbox().requests().empty());
}

TEST_F(DailyOfferDetail, TheActionButtonFollowsTheOffersLink)
{
    // The links are raw JSON values, quotes included, so that null can be passed as a real JSON
    // null. A screen name is found even behind another word, as in "go ruvo_wallet". Yet
    // "ruvo_offers ruvo_rewards" pushes nothing, although ruvo_rewards alone opens its screen.
    const struct {
        const char* deeplink;
        const char* pushedClass;
    } cases[] = {
        { R"("https://shop.example/deals")", "RuvoQuizWebVC" },
        { R"("go ruvo_wallet")", "RuvoWalletVC" },
        { R"("ruvo_rewards")", "RuvoRewardsVC" },
        { R"("ruvo_offers ruvo_rewards")", nullptr },
        { "null", nullptr },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.deeplink);
        auto screen = openFromList(daily(5, std::string(R"("button_text":"Go","deeplink":)") + c.deeplink), 0);
        ASSERT_TRUE(filledRow(*screen));
        screen->acceptBtn->sendActions(ui::ControlEvent::TouchUpInside);
        auto top = host.navigation->topViewController();
        if (!c.pushedClass) {
            EXPECT_EQ(top, screen);
        } else {
            EXPECT_EQ(top->className(), c.pushedClass);
            EXPECT_TRUE(lastPush()->animated);
        }
        // For the other targets the cast gives null and the address check is skipped.
        if (auto web = std::dynamic_pointer_cast<RuvoQuizWebVC>(top)) {
            EXPECT_EQ(web->urlToOpen, "https://shop.example/deals");
        }
        host.navigation->popToRootViewController(false);
    }
}

TEST_F(DailyOfferDetail, ALinkOfAnotherSchemeIsRoutedInTheAppEvenWhenTheSystemCanOpenIt)
{
    // Registering the scheme is what makes canOpenURL true for these links. The assertion in the
    // loop guards that precondition, since the test is about links the system would accept.
    net::URLOpenPolicy::shared().setRegisteredSchemes({ "myapp" });
    const struct {
        const char* deeplink;
        const char* pushedClass;
    } cases[] = {
        { "myapp://ruvo_wallet", "RuvoWalletVC" },
        { "myapp://promo/7", nullptr },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.deeplink);
        ASSERT_TRUE(ui::Application::shared().canOpenURL(c.deeplink));
        auto screen = openFromList(daily(5, std::string(R"("button_text":"Go","deeplink":")") + c.deeplink + "\""), 0);
        ASSERT_TRUE(filledRow(*screen));
        screen->acceptBtn->sendActions(ui::ControlEvent::TouchUpInside);
        auto top = host.navigation->topViewController();
        // When no screen is expected, the top must still be the detail screen, so its own class
        // name stands in as the expected value.
        EXPECT_EQ(top->className(), c.pushedClass ? c.pushedClass : screen->className()) << "no blank web page";
        host.navigation->popToRootViewController(false);
    }
    // The policy is shared by the whole process, so the scheme is removed again for the tests that
    // follow.
    net::URLOpenPolicy::shared().setRegisteredSchemes({});
}

namespace {

// The countdown on the virtual clock, `before` ahead of the offer's end
// "2024-05-31T18:30:00.000+0000".
class DailyOfferCountdown : public DailyOfferDetail {
protected:
    // This instant must stay equal to the one in kEnds and in the starts_at values below, because
    // the expected countdown texts are worked out from the distance between the clock and it. The
    // parsed result is dereferenced unchecked, so pattern and literal have to be changed together.
    static dispatch::TimePoint end()
    {
        text::DateFormatter formatter("yyyy-MM-dd'T'HH:mm:ss.SSSZZZZ");
        formatter.setTimeZone("UTC");
        formatter.setCalendar("gregorian");
        return *formatter.parse("2024-05-31T18:30:00.000+0000");
    }
    static constexpr const char* kEnds = R"("is_live":true,"ends_at":"2024-05-31T18:30:00.000+0000","button_text":"Go")";
};

} // namespace

TEST_F(DailyOfferCountdown, CountsDownToTheEndThenHidesTheBarAndStops)
{
    // The first tick, 0.6 s after the row fills, is five seconds before the end.
    dispatch::VirtualClock clock(end() - dispatch::seconds(5.6));
    auto screen = openFromList(daily(5, kEnds), 0);
    auto cell = filledRow(*screen);
    ASSERT_TRUE(cell);
    // Keeping its own reference lets the test ask the timer whether it is valid after the screen
    // has let go of it.
    auto timer = screen->timerStart;
    ASSERT_TRUE(timer && timer->isValid());
    clock.advance(0.6);
    EXPECT_EQ(cell->offerDate->text(), "Ends in: 00d:00h:00m:05s");
    // Ticks at 4.4 … 1.4 s to go, then at 0.8 s the countdown is over.
    for (int tick = 0; tick < 6; ++tick)
        clock.advance(0.6);
    // Six more ticks take 3.6 s off the 5.0 s left, and 1.4 s reads as 01s because the fraction is
    // dropped.
    EXPECT_EQ(cell->offerDate->text(), "Ends in: 00d:00h:00m:01s");
    EXPECT_FALSE(screen->bottomView->isHidden());
    // Now 0.8 s remain, which is zero whole seconds: the countdown counts as over at this tick,
    // slightly before the end itself.
    clock.advance(0.6);
    EXPECT_EQ(cell->offerDate->text(), "Ends in: 00d:00h:00m:00s");
    EXPECT_TRUE(screen->bottomView->isHidden());
    EXPECT_TRUE(screen->acceptBtn->isHidden());
    // With the bar gone the constant drops from the 100 it has while the bar is visible.
    EXPECT_EQ(screen->listViewConstraint->constant(), 10);
    EXPECT_FALSE(timer->isValid());
    EXPECT_FALSE(screen->timerStart);

    // Over stays over when the user comes back.
    host.navigation->pushViewController(std::make_shared<ui::ViewController>(), false);
    host.navigation->popViewController(false);
    EXPECT_FALSE(screen->timerStart);
    EXPECT_TRUE(screen->bottomView->isHidden());
}

TEST_F(DailyOfferCountdown, TheFirstTickShowsWhatIsLeft)
{
    // before is how far the clock starts ahead of the end, negative when already past it. The
    // extra 0.6 s is used up by the first tick, so two hours and 0.6 s read exactly 02h:00m:00s.
    // An offer that is not live counts to starts_at, and its ends_at a month later plays no part.
    const struct {
        dispatch::Duration before;
        const char* members;
        const char* text;
        bool ended;
    } cases[] = {
        { std::chrono::hours(24 * 120) + dispatch::seconds(0.6), kEnds, "Ends in: 120d:00h:00m:00s", false },
        { std::chrono::hours(2) + dispatch::seconds(0.6),
            R"("is_live":false,"starts_at":"2024-05-31T18:30:00.000+0000","ends_at":"2024-06-30T18:30:00.000+0000")",
            "Start in: 00d:02h:00m:00s", false },
        // Long past: over at once.
        { -std::chrono::hours(24 * 3), kEnds, "Ends in: 00d:00h:00m:00s", true },
        // No target, or one that does not parse: nothing changes.
        { dispatch::seconds(10), R"("is_live":true,"button_text":"Go")", "", false },
        { dispatch::seconds(10), R"("is_live":true,"ends_at":"31 May","button_text":"Go")", "", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.members);
        dispatch::VirtualClock clock(end() - c.before);
        auto screen = openFromList(daily(5, c.members), 0);
        auto cell = filledRow(*screen);
        ASSERT_TRUE(cell);
        clock.advance(0.6);
        EXPECT_EQ(cell->offerDate->text(), c.text);
        // The timer is dropped only when a target has been reached. Without a usable target it
        // stays, even though the label remains empty.
        EXPECT_EQ(screen->timerStart == nullptr, c.ended);
        // The bar is hidden for either of two reasons: the countdown is over, or the offer has no
        // button_text, as in the "Start in" case.
        EXPECT_EQ(screen->bottomView->isHidden(), c.ended || std::string(c.members).find("button_text") == std::string::npos);
        host.navigation->popToRootViewController(false);
    }
}

TEST_F(DailyOfferCountdown, AnOfferThatNeverEndsKeepsCountingAndItsBar)
{
    // The destructor puts the device facts back even when a failed ASSERT leaves the test early.
    struct DeviceReset {
        ~DeviceReset() { device::Device::current().reset(); }
    } restore;
    device::Device::current().update([](device::DeviceFacts& facts) { facts.timeZoneIdentifier = "UTC"; });
    dispatch::VirtualClock clock(end());
    auto screen = openFromList(daily(5, R"("is_live":true,"ends_at":"9999-12-31T23:59:59.000+0000","button_text":"Go")"), 0);
    auto cell = filledRow(*screen);
    ASSERT_TRUE(cell);
    clock.advance(0.6);
    // From 31 May 2024 to 31 December 9999 is 2913022 days, and from 18:30:00 to 23:59:59 is
    // 05:29:59. The 0.6 s of the first tick leaves 58.4 s, shown as 58. The whole span is about
    // 2.5e11 seconds, more than a 32-bit integer can hold.
    EXPECT_EQ(cell->offerDate->text(), "Ends in: 2913022d:05h:29m:58s");
    EXPECT_FALSE(screen->bottomView->isHidden());
    ASSERT_TRUE(screen->timerStart);
    EXPECT_TRUE(screen->timerStart->isValid());
}

// The countdown stops while another screen covers this one; coming back it
// used to stay stopped, the time frozen at the moment the user left.
TEST_F(DailyOfferCountdown, OneTimerPerScreenPausedWhileTheScreenIsCovered)
{
    dispatch::VirtualClock clock(end() - std::chrono::hours(1));
    auto screen = openFromList(daily(5, kEnds), 0);
    ASSERT_TRUE(filledRow(*screen));
    auto first = screen->timerStart;
    // Reloading fills the row again and starts a new timer, so the earlier one must be invalidated
    // or two would tick for the same label.
    screen->offerDetailView->reloadData();
    auto second = screen->timerStart;
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(first->isValid());
    EXPECT_TRUE(second->isValid());

    host.navigation->pushViewController(std::make_shared<ui::ViewController>(), false);
    EXPECT_FALSE(second->isValid());
    EXPECT_FALSE(screen->timerStart);
    // No tick runs during this minute, yet it must count, because the time left is taken from the
    // clock and not from the number of ticks.
    clock.advance(60);
    host.navigation->popViewController(false);
    ASSERT_TRUE(screen->timerStart);
    EXPECT_TRUE(screen->timerStart->isValid());
    clock.advance(0.6);
    // Of 3600 s, the covered minute and one tick take 60.6 s; the 3539.4 s left are 58 minutes and
    // 59 seconds.
    EXPECT_EQ(row(*screen)->offerDate->text(), "Ends in: 00d:00h:58m:59s");
}

// A target that passed while another screen covered this one used to stop
// the countdown at the first tick back without a word: the label read the
// time it had when the user left, for good.
TEST_F(DailyOfferCountdown, ATargetPassedWhileCoveredReadsZeroAtTheFirstTickBack)
{
    const struct {
        const char* members;
        const char* zero;
    } cases[] = {
        { kEnds, "Ends in: 00d:00h:00m:00s" },
        { R"("is_live":false,"starts_at":"2024-05-31T18:30:00.000+0000","button_text":"Go")", "Start in: 00d:00h:00m:00s" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zero);
        dispatch::VirtualClock clock(end() - std::chrono::hours(1));
        auto screen = openFromList(daily(5, c.members), 0);
        ASSERT_TRUE(filledRow(*screen));
        clock.advance(0.6);
        // Searching for the digits alone serves both cases, whose labels start with different
        // words. One hour less 0.6 s is 3599.4 s, hence 59m:59s.
        ASSERT_NE(row(*screen)->offerDate->text().find("00d:00h:59m:59s"), std::string::npos);

        host.navigation->pushViewController(std::make_shared<ui::ViewController>(), false);
        // Two hours carry the clock about one hour past the target while no timer is running.
        clock.advance(2 * 3600);
        host.navigation->popViewController(false);
        clock.advance(0.6);
        EXPECT_EQ(row(*screen)->offerDate->text(), c.zero);
        // Reaching starts_at ends the countdown just as ends_at does: bar hidden, timer gone.
        EXPECT_TRUE(screen->bottomView->isHidden());
        EXPECT_FALSE(screen->timerStart);
        host.navigation->popToRootViewController(false);
    }
}

TEST_F(DailyOfferDetail, AnIndexWithoutAnOfferLeavesTheRowEmpty)
{
    // The reply holds one offer, so 0 is the sole valid index; these are one below it, one just
    // past the end and one far beyond.
    for (std::int64_t index : { -1, 1, 40 }) {
        SCOPED_TRACE(index);
        auto screen = openFromList(daily(5, R"("button_text":"Go","deeplink":"ruvo_wallet","show_tnc":true)"), index);
        // Waits for the row itself, not for a title, since here the title is meant to stay empty.
        ASSERT_TRUE(test::pumpUntil([&] { return row(*screen) != nullptr; }));
        EXPECT_EQ(row(*screen)->offerTitle->text(), "");
        EXPECT_FALSE(screen->timerStart);
        EXPECT_TRUE(screen->termConditionView->isHidden());
        // Called directly, without a tap on the button. The offer at index 0 links to ruvo_wallet,
        // so falling back to it would push that screen.
        screen->acceptAction();
        EXPECT_EQ(host.navigation->topViewController(), screen);
        host.navigation->popToRootViewController(false);
    }
}

// Two daily offers whose terms are accepted each ask for their challenge
// details; the row shows the last one. The first offer's reply, the slower
// one, used to decide the row as well: an alert over a filled row, or a row
// filled after the shown offer's challenge was refused. Nor does it when the
// shown offer's request fails.
TEST_F(DailyOfferDetail, OnlyTheChallengeOfTheShownOfferDecidesTheRow)
{
    const std::string refused = R"({"success":false,"message":"Challenge over","offer":{"is_live":false}})";
    const std::string accepted = R"({"success":true,"offer":{"is_live":true}})";
    const struct {
        std::string first; // offer 5's, slower
        std::string shown; // offer 6's
        bool filled;
        bool alerted;
    } cases[] = {
        { refused, accepted, true, false },
        { accepted, refused, false, true },
        { accepted, "<html>", false, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        sandbox().clearScripts();
        sandbox().clearRequests();
        sandbox().script("GET", challengePath(5), { .status = 200, .body = c.first, .heldUntil = "offer 5" });
        sandbox().script("GET", challengePath(6), { .status = 200, .body = c.shown });
        serveAppInfo(daily(5, R"("show_tnc":true,"tnc_accepted":true)") + "," + daily(6, R"("show_tnc":true,"tnc_accepted":true)"));
        // No offer has id 9, so both are gone through in turn and 6, the last, is the one shown.
        auto screen = openById(9);
        ASSERT_TRUE(requested(challengePath(5)));
        ASSERT_TRUE(requested(challengePath(6)));
        // Every reply to the shown offer's request ends the loading.
        ASSERT_TRUE(test::pumpUntil([&] { return screen->loaderLbl->isHidden(); }));
        // Offer 5's reply is let go only after offer 6's has been handled, which makes it the last
        // to arrive and the one that could wrongly change the row.
        sandbox().release("offer 5");
        test::settleRequests();

        EXPECT_EQ(screen->offerId, 6);
        EXPECT_TRUE(screen->loaderLbl->isHidden());
        // A missing row and a row without offer 6's title both count as not filled.
        EXPECT_EQ(row(*screen) && row(*screen)->offerTitle->text() == "Offer 6", c.filled);
        auto shown = std::dynamic_pointer_cast<ui::AlertController>(host.navigation->presentedViewController());
        EXPECT_EQ(shown != nullptr, c.alerted);
        if (shown) {
            EXPECT_EQ(shown->message(), "Challenge over");
            shown->tap("OK");
        }
        host.navigation->popToRootViewController(false);
    }
}

// An app info that lists the offer twice asks for its challenge twice. The
// later reply, refused without a message, shows nothing, yet it used to count
// as the challenge shown: the earlier one, still on its way, was dropped and
// the row stayed empty.
TEST_F(DailyOfferDetail, AChallengeRefusedWithoutAMessageLeavesAnEarlierOneToFillTheRow)
{
    // The replies are handed out in request order: the first request gets the held success, the
    // second the refusal without a message.
    sandbox().scriptSequence("GET", challengePath(5),
        { { .status = 200, .body = R"({"success":true,"offer":{"is_live":true}})", .heldUntil = "earlier" },
            { 200, R"({"success":false,"offer":{"is_live":false}})" } });
    const auto offer = daily(5, R"("show_tnc":true,"tnc_accepted":true)");
    serveAppInfo(offer + "," + offer);
    // Opening with 5 would match the first entry and stop there. With 9 neither entry matches, so
    // both copies are processed and two requests go out.
    auto screen = openById(9);
    ASSERT_TRUE(test::pumpUntil([&] { return requestCount(challengePath(5)) == 2; }));
    // The first reply is still held here, so the refusal is dealt with before the success arrives.
    test::settleRequests(1);
    sandbox().release("earlier");
    test::settleRequests();

    EXPECT_TRUE(screen->loaderLbl->isHidden());
    ASSERT_TRUE(row(*screen));
    EXPECT_EQ(row(*screen)->offerTitle->text(), "Offer 5");
    EXPECT_EQ(host.navigation->presentedViewController(), nullptr);
}
