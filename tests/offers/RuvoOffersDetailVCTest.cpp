/*
 * Drives the offer detail screen against a scripted server and checks what its first row shows,
 * what a tap on the row's button sends, and what the refresh after a check-in changes. Most tests
 * script the check-in and app info replies, open the screen on a list reply and an index, wait for
 * the row and tap. A check-in reply with success true makes the screen fetch the app info again,
 * which refills the row and the static DisplayFlags. Replies are scripted before the tap that asks
 * for them, and loops pop to the root so that each case gets a new screen.
 */
#include "offers/OfferDetailFixture.h"

#include "navigation/RuvoVoucherLink.h"
#include "offers/CheckinCollectionViewCell.h"
#include "offers/RuvoOffersDetailCell.h"
#include "offers/RuvoOffersDetailVC.h"
#include "rewards/RuvoRewardsVC.h"
#include "support/RowsShown.h"
#include "wallet/RuvoWalletVC.h"

#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/CollectionView.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/LayoutConstraint.h>
#include <ruvo/platform/ui/ScreenRegistry.h>
#include <ruvo/platform/ui/TableView.h>

using namespace ruvo;

namespace {

// The navigation host, the sandbox server and the request counts come from the base fixture; this
// class adds the steps for opening the screen, waiting for its row and writing a check-in offer.
class OffersDetail : public test::OfferDetailFixture {
protected:
    // The detail screen as the offers list opens it: from its nib, with the
    // list's reply, the offer's index and the header's level, pushed.
    std::shared_ptr<RuvoOffersDetailVC> open(RuvoAppInfo reply, std::int64_t index)
    {
        Ruvo::sharedInstance();
        auto screen = ui::ScreenRegistry::shared().makeController<RuvoOffersDetailVC>("RuvoOffersDetailVC");
        // ASSERT_TRUE expands to a return without a value, which does not compile in a function
        // that returns the screen.
        EXPECT_TRUE(screen);
        // All three inputs are set before the push, so that the table finds them when it first
        // builds its row.
        screen->jsonData = std::move(reply);
        screen->getindex = index;
        screen->levelData = "Gold";
        host.navigation->pushViewController(screen, true);
        return screen;
    }

    // The row, once the table has built it.
    static std::shared_ptr<RuvoOffersDetailCell> row(const RuvoOffersDetailVC& screen)
    {
        // Declared outside the lambda so that the cell that ended the wait is the one returned. A
        // cell that is not built yet, or is of another class, casts to null and the polling goes
        // on; if the wait runs out, the caller gets null.
        std::shared_ptr<RuvoOffersDetailCell> cell;
        test::pumpUntil([&] {
            cell = std::dynamic_pointer_cast<RuvoOffersDetailCell>(screen.offerDetailView->cellForRow({ 0, 0 }));
            return cell != nullptr;
        });
        return cell;
    }

    // Builds the JSON of an offer with the fixed id 7, by which a refresh can find the offer
    // again. The members are raw JSON without a leading comma: with none the object ends after
    // "Daily", otherwise a comma is put before them, so both forms parse.
    static std::string checkin(const std::string& members)
    {
        return R"({"id":7,"offer_type_code":"checkin","title":"Check in","description":"Daily")"
            + (members.empty() ? "" : "," + members) + "}";
    }
};

} // namespace

// Here the check-in brings both an alert and a refresh; neither excludes the other.
TEST_F(OffersDetail, CheckingInShowsTheMessageAndRedrawsTheRowFromTheRefresh)
{
    // The sample server: the list's app info, then the one after the check-in.
    auto screen = open(listAppInfo(), 0);
    auto cell = row(*screen);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->checkinBtn->currentTitle(), "CHECK IN");

    cell->checkinBtn->sendActions(ui::ControlEvent::TouchUpInside);
    auto shown = alert();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->title(), "Alert");
    EXPECT_EQ(shown->message(), "You have checked in for today. Come back tomorrow!");
    EXPECT_EQ(shown->actionTitles(), std::vector<std::string> { "OK" });
    // The row is looked up again on each poll instead of through cell, so the check holds whether
    // the table refills that cell or builds another.
    ASSERT_TRUE(test::pumpUntil([&] { return row(*screen)->checkinBtn->currentTitle() == "CHECKED IN"; }));
    EXPECT_EQ(requestCount("/api/checkin"), 1u);
    // One request fetched the list's app info, the other is the refresh after the check-in.
    EXPECT_EQ(requestCount("/api/v7/ruvo_app_info"), 2u);
    const auto checkinRequest = sandbox().waitForRequest("GET", "/api/checkin", 1);
    ASSERT_TRUE(checkinRequest);
    EXPECT_EQ(checkinRequest->header("X-Key"), kPartnerToken);
    // The target is compared whole, so a query string added to the path would fail here.
    EXPECT_EQ(checkinRequest->target, "/api/checkin") << "no offer or event is sent";
    // The sample's switches, the wallet one from the rewards' action button.
    EXPECT_TRUE(DisplayFlags::offersShowCurrencyName);
    EXPECT_TRUE(DisplayFlags::offersShowCurrencyList);
    EXPECT_TRUE(DisplayFlags::rewardsWalletEnabled);
    EXPECT_TRUE(DisplayFlags::rewardsShowCurrencyList);
    EXPECT_TRUE(shown->tap("OK"));
}

// Two members of the reply act independently: success alone decides on the refresh, and a message
// raises an alert only if it is a string. The object in the third case is therefore passed over
// while its refresh still happens, and a body that does not parse does neither.
TEST_F(OffersDetail, TheCheckInReplyDecidesBetweenAlertAndRefresh)
{
    const struct {
        const char* reply;
        // Null when no alert may appear.
        const char* alert;
        bool refreshed;
    } cases[] = {
        { R"({"success":false,"message":"Already checked in today"})", "Already checked in today", false },
        { R"({"success":true})", nullptr, true },
        { R"({"success":true,"message":{"text":"Done"}})", nullptr, true },
        { R"({"success":false})", nullptr, false },
        { "not json", nullptr, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        // Requests of the case before would otherwise be added to the counts below.
        sandbox().clearRequests();
        sandbox().script("GET", "/api/checkin", { .status = 200, .body = c.reply });
        // Scripted for the cases without a refresh too, so that an unwanted one would be answered
        // and counted.
        sandbox().script("GET", "/api/v7/ruvo_app_info", { .status = 200, .body = appInfo(checkin(R"("checked_in":true)")) });
        // The list's reply is decoded from text and not fetched, so an app info request counted
        // below can only be the refresh.
        auto screen = open(decoded(appInfo(checkin(R"("checked_in":false)"))), 0);
        row(*screen)->checkinBtn->sendActions(ui::ControlEvent::TouchUpInside);
        ASSERT_TRUE(sandbox().waitForRequest("GET", "/api/checkin", 5));
        if (c.refreshed) {
            EXPECT_TRUE(test::pumpUntil([&] { return row(*screen)->checkinBtn->currentTitle() == "CHECKED IN"; }));
        }
        if (c.alert) {
            auto shown = alert();
            ASSERT_TRUE(shown);
            EXPECT_EQ(shown->message(), c.alert);
            shown->tap("OK");
        }
        // Whatever was still to come has come.
        test::settleRequests();
        // Fails only where an alert is up in a case that expects none; for the other cases the
        // condition is false whatever is presented.
        EXPECT_FALSE(host.navigation->presentedViewController() && !c.alert);
        EXPECT_EQ(requestCount("/api/v7/ruvo_app_info"), c.refreshed ? 1u : 0u);
        host.navigation->popToRootViewController(false);
    }
}

// The first two cases give show_wallet and show_action_button_in_rewards opposite values, which
// shows that the wallet flag follows the second switch and not the one with the closer name.
TEST_F(OffersDetail, TheRefreshFillsTheFlagsFromTheRewardsActionButton)
{
    const struct {
        const char* switches;
        bool walletEnabled;
        bool currencyName;
        bool currencyList;
    } cases[] = {
        { R"("show_wallet":true,"show_action_button_in_rewards":false,"offers_show_currency_name":true,"offers_show_currency_list":false)",
            false, true, false },
        { R"("show_wallet":false,"show_action_button_in_rewards":true,"offers_show_currency_name":false,"offers_show_currency_list":true)",
            true, false, true },
        // Absent switches leave their flags as they were.
        { R"("show_wallet":false)", true, true, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.switches);
        // The flags are static and keep the values of the case before. Starting each case with all
        // four true lets the first case prove that a false switch clears its flag, and the last
        // that an absent one does not.
        DisplayFlags::offersShowCurrencyName = DisplayFlags::offersShowCurrencyList = true;
        DisplayFlags::rewardsWalletEnabled = DisplayFlags::rewardsShowCurrencyList = true;
        sandbox().script("GET", "/api/checkin", { .status = 200, .body = R"({"success":true})" });
        sandbox().script("GET", "/api/v7/ruvo_app_info", { .status = 200, .body = appInfo(checkin(R"("checked_in":true)"), c.switches) });
        auto screen = open(decoded(appInfo(checkin(R"("checked_in":false)"))), 0);
        row(*screen)->checkinBtn->sendActions(ui::ControlEvent::TouchUpInside);
        // The refreshed title marks the moment when the refresh has been applied, so the flags are
        // read only after it.
        ASSERT_TRUE(test::pumpUntil([&] { return row(*screen)->checkinBtn->currentTitle() == "CHECKED IN"; }));
        EXPECT_EQ(DisplayFlags::rewardsWalletEnabled, c.walletEnabled);
        EXPECT_EQ(DisplayFlags::offersShowCurrencyName, c.currencyName);
        EXPECT_EQ(DisplayFlags::offersShowCurrencyList, c.currencyList);
        // A single switch, offers_show_currency_list, sets the currency list flag of both the
        // offers and the rewards.
        EXPECT_EQ(DisplayFlags::rewardsShowCurrencyList, c.currencyList);
        host.navigation->popToRootViewController(false);
    }
}

TEST_F(OffersDetail, AScreenClosedBeforeItsCheckInReplyStillRefreshesTheDisplayFlags)
{
    // The reply is held until release("checkin"), which leaves time to close the screen while the
    // request is under way. Its message is a string, so it would raise an alert on a screen that
    // is still open.
    sandbox().script("GET", "/api/checkin",
        { .status = 200, .body = R"({"success":true,"message":"Checked in"})", .heldUntil = "checkin" });
    sandbox().script("GET", "/api/v7/ruvo_app_info",
        { .status = 200,
            .body = appInfo(checkin(R"("checked_in":true)"),
                R"("show_wallet":false,"show_action_button_in_rewards":true,"offers_show_currency_name":true,"offers_show_currency_list":true)") });
    // A weak pointer sees the screen's end without keeping it alive. The block below holds the
    // test's only strong pointer, which has to go before the wait for expiry can succeed.
    std::weak_ptr<RuvoOffersDetailVC> closed;
    {
        auto screen = open(decoded(appInfo(checkin(R"("checked_in":false)"))), 0);
        row(*screen)->checkinBtn->sendActions(ui::ControlEvent::TouchUpInside);
        // The request must have reached the server before the pop; otherwise the test would close
        // a screen that has nothing pending.
        ASSERT_TRUE(sandbox().waitForRequest("GET", "/api/checkin", 5));
        host.navigation->popViewController(false);
        closed = screen;
    }
    ASSERT_TRUE(test::pumpUntil([&] { return closed.expired(); })) << "the screen is gone before the reply";
    sandbox().release("checkin");

    // The screen is destroyed by now, so the refresh and the flags cannot depend on it.
    ASSERT_TRUE(test::pumpUntil([] { return DisplayFlags::rewardsWalletEnabled; }))
        << "the refresh's flags, the wallet one from the rewards' action button";
    EXPECT_TRUE(DisplayFlags::offersShowCurrencyName);
    EXPECT_TRUE(DisplayFlags::offersShowCurrencyList);
    EXPECT_TRUE(DisplayFlags::rewardsShowCurrencyList);
    EXPECT_EQ(requestCount("/api/v7/ruvo_app_info"), 1u);
    EXPECT_FALSE(host.navigation->presentedViewController()) << "no alert for a closed screen";
}

// The screen's index counts offers with the stamp campaigns left out. After a refresh the offer is
// looked for by id among the remaining ones, and the index moves to where it is found.
TEST_F(OffersDetail, AfterTheRefreshTheRowShowsTheSameOffer)
{
    const auto stamp = R"({"id":9,"offer_type_code":"stamp_campaign","title":"Stamps","description":"Collect"})";
    const auto quiz = R"({"id":3,"offer_type_code":"quiz","title":"Quiz","description":"Play"})";
    const auto done = checkin(R"("checked_in":true)");
    // The check-in, id 7, starts at index 1. In the first case [stamp, quiz, check-in] becomes
    // [quiz, check-in] and the index stays 1; in the second, [check-in, quiz] moves it to 0; in
    // the third, id 7 is missing, so index 1 now points at offer 8, whose button text "go" is
    // shown as "GO".
    const struct {
        std::string refreshedOffers;
        std::int64_t index;
        const char* title;
    } cases[] = {
        // The list counted its index without the stamp campaign: so does the refresh.
        { std::string(stamp) + "," + quiz + "," + done, 1, "CHECKED IN" },
        // The offer moved: it is found again by its id.
        { done + "," + quiz, 0, "CHECKED IN" },
        // The offer is gone: the index stays, the row shows what is there now.
        { std::string(quiz) + "," + R"({"id":8,"offer_type_code":"checkin","title":"Other","description":"x","button_text":"go"})", 1, "GO" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refreshedOffers);
        sandbox().script("GET", "/api/checkin", { .status = 200, .body = R"({"success":true})" });
        sandbox().script("GET", "/api/v7/ruvo_app_info", { .status = 200, .body = appInfo(c.refreshedOffers) });
        // The list's reply [stamp, quiz, check-in] without its stamp campaign.
        auto list = decoded(appInfo(std::string(stamp) + "," + quiz + "," + checkin(R"("checked_in":false)")));
        list.dropStampCampaigns();
        // With the stamp campaign dropped the list is [quiz, check-in], so index 1 opens the
        // check-in.
        auto screen = open(list, 1);
        row(*screen)->checkinBtn->sendActions(ui::ControlEvent::TouchUpInside);
        ASSERT_TRUE(test::pumpUntil([&] { return row(*screen)->checkinBtn->currentTitle() == c.title; }));
        EXPECT_EQ(screen->getindex, c.index);
        host.navigation->popToRootViewController(false);
    }
}

// An event id of 0 still counts as an event, and such an offer never sends a check-in, even when
// its deeplink is null or names no known screen.
TEST_F(OffersDetail, AnOfferWithAnEventFollowsItsLinkInsteadOfCheckingIn)
{
    const struct {
        // Raw JSON with its own quotes, so that the last case can put a bare null in the same
        // place.
        const char* deeplink;
        const char* pushedClass;
        // Compared only when a class is expected; in the rows with a null class the value has no
        // effect.
        bool animated;
    } cases[] = {
        { R"("https://shop.example/deals")", "RuvoVoucherLink", true },
        { R"("open ruvo_wallet")", "RuvoWalletVC", true },
        { R"("ruvo_rewards")", "RuvoRewardsVC", false },
        { R"("ruvo_offers ruvo_rewards")", nullptr, false },
        { R"("ruvo_nothing")", nullptr, false },
        { "null", nullptr, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.deeplink);
        sandbox().clearRequests();
        auto screen = open(decoded(appInfo(checkin(std::string(R"("event_id":0,"deeplink":)") + c.deeplink))), 0);
        row(*screen)->checkinBtn->sendActions(ui::ControlEvent::TouchUpInside);
        // Read straight after the tap without pumping, so the push has to happen within the
        // button's action.
        auto top = host.navigation->topViewController();
        if (!c.pushedClass) {
            EXPECT_EQ(top, screen);
        } else {
            ASSERT_NE(top, screen);
            EXPECT_EQ(top->className(), c.pushedClass);
            EXPECT_EQ(lastPush()->animated, c.animated);
        }
        if (auto web = std::dynamic_pointer_cast<RuvoVoucherLink>(top)) {
            EXPECT_EQ(web->urlToOpen, "https://shop.example/deals");
        }
        if (auto rewards = std::dynamic_pointer_cast<RuvoRewardsVC>(top)) {
            // The level given to the detail screen in open() is handed on to the rewards screen.
            EXPECT_EQ(rewards->levelData, "Gold");
        }
        // A check-in sent late would still be counted, since the requests are left to finish
        // first.
        test::settleRequests();
        EXPECT_EQ(requestCount("/api/checkin"), 0u);
        host.navigation->popToRootViewController(false);
    }
}

TEST_F(OffersDetail, TheRowShowsTheOffer)
{
    auto screen = open(decoded(appInfo(checkin(
                           R"("ends_at":"2024-05-31T18:30:00.000+0000","offer_terms":"<p>One a <b>day</b></p>","button_text":"tap in")"))),
        0);
    auto cell = row(*screen);
    ASSERT_TRUE(cell);
    // The expected day is the UTC one: moved to a zone at +05:30, 18:30 on 31 May would already be
    // midnight of 1 June.
    EXPECT_EQ(cell->checkinDate->text(), "Campaign ends on 31 May 2024");
    EXPECT_EQ(cell->checkinDetail->text(), "One a day") << "the terms stand in for absent details";
    EXPECT_EQ(cell->checkinDetail->font(), graphics::Font::named("Avenir", 14));
    // Character 6 is the "d" of "day", the start of the bold part, so the markup's bold must have
    // given way to the plain label font.
    EXPECT_EQ(cell->checkinDetail->attributedText()->attributesAt(6).font, graphics::Font::named("Avenir", 14));
    EXPECT_EQ(cell->checkinTitle->font(), graphics::Font::boldSystem(18));
    EXPECT_EQ(cell->checkinTitle->textAlignment(), graphics::TextAlignment::Center);
    // The offer's own button text replaces the default title and is put in capitals.
    EXPECT_EQ(cell->checkinBtn->currentTitle(), "TAP IN");
    EXPECT_EQ(cell->checkinView->numberOfItems(0), 0) << "no run of days";
}

// The reply holds a single offer, so only index 0 is valid; the cases try one below it, one just
// past the end and one far past it.
TEST_F(OffersDetail, AnIndexWithoutAnOfferShowsAnEmptyRowAndChecksNothingIn)
{
    for (std::int64_t index : { -1, 1, 7 }) {
        SCOPED_TRACE(index);
        auto screen = open(decoded(appInfo(checkin(""))), index);
        auto cell = row(*screen);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->checkinBtn->currentTitle(), "");
        // Calls the action directly, so the missing offer has to be handled in the action itself,
        // however the button is wired.
        screen->checkinAction(*cell->checkinBtn);
        test::settleRequests();
        EXPECT_EQ(requestCount("/api/checkin"), 0u);
        host.navigation->popToRootViewController(false);
    }
}

// A total_streak of 3 gives three items and a streak of 1 ticks the first. The milestone's value
// "3" is a day counted from one, so its prize picture belongs to item 2.
TEST_F(OffersDetail, TheDaysShowTheRunAndTakeNoTaps)
{
    auto screen = open(decoded(appInfo(
                           checkin(R"("total_streak":3,"streak":1,"milestones":[{"value":"3","min_price":10,"max_price":50}])"))),
        0);
    auto cell = row(*screen);
    ASSERT_TRUE(cell);
    // The day cells exist only after a layout pass, and cellForItem is asked for them below.
    cell->checkinView->layoutIfNeeded();
    ASSERT_EQ(cell->checkinView->numberOfItems(0), 3);
    auto first = std::dynamic_pointer_cast<CheckinCollectionViewCell>(cell->checkinView->cellForItem({ 0, 0 }));
    auto prizeDay = std::dynamic_pointer_cast<CheckinCollectionViewCell>(cell->checkinView->cellForItem({ 0, 2 }));
    ASSERT_TRUE(first && prizeDay);
    EXPECT_EQ(first->checkBox->currentTitle(), "\u2713");
    EXPECT_FALSE(prizeDay->checkinImg->isHidden());
    // The milestone has a price range of 10 to 50, so there would be something to show if a tap
    // were taken.
    cell->checkinView->select({ 0, 2 });
    EXPECT_TRUE(prizeDay->winView->isHidden()) << "no prize range on the detail screen";
}

// Two check-ins close together refresh twice: the first refresh's reply,
// the slower one, used to redraw the row and the flags after the second's.
TEST_F(OffersDetail, AnOvertakenRefreshIsDropped)
{
    sandbox().script("GET", "/api/checkin", { .status = 200, .body = R"({"success":true})" });
    // Replies go out in the order of the requests: the first refresh gets the held one, the second
    // is answered at once. They differ in both title and flag, so it shows which of them was
    // applied last.
    sandbox().scriptSequence("GET", "/api/v7/ruvo_app_info",
        { { .status = 200,
              .body = appInfo(checkin(R"("checked_in":false,"button_text":"first")"), R"("offers_show_currency_name":false)"),
              .heldUntil = "first refresh" },
            { .status = 200, .body = appInfo(checkin(R"("checked_in":true)"), R"("offers_show_currency_name":true)") } });
    auto screen = open(decoded(appInfo(checkin(R"("checked_in":false)"))), 0);
    row(*screen)->checkinBtn->sendActions(ui::ControlEvent::TouchUpInside);
    // The second tap has to wait until the first refresh has been requested, or the held reply
    // might not belong to the first check-in. The row still shows the old offer then, so its
    // button checks in again.
    ASSERT_TRUE(requested("/api/v7/ruvo_app_info"));
    row(*screen)->checkinBtn->sendActions(ui::ControlEvent::TouchUpInside);
    ASSERT_TRUE(test::pumpUntil([&] { return row(*screen)->checkinBtn->currentTitle() == "CHECKED IN"; }));
    sandbox().release("first refresh");
    test::settleRequests();
    EXPECT_EQ(requestCount("/api/v7/ruvo_app_info"), 2u);
    // Had the late reply been applied, the title would come from its button text "first" and the
    // currency name flag would be false.
    EXPECT_EQ(row(*screen)->checkinBtn->currentTitle(), "CHECKED IN");
    EXPECT_TRUE(DisplayFlags::offersShowCurrencyName);
}

// A refresh whose offer has no banner and no icon for a prize day used to
// leave the row with the pictures of the offer before, and a banner still
// on its way then sized the row.
TEST_F(OffersDetail, ARefreshedRowShowsNoPictureOfTheOfferBefore)
{
    // Held until release("banner"), so the banner is still loading when the refresh fills the row.
    const auto banner = servePicture("/images/slow-banner.png", { 600, 300 }, "banner");
    const auto days = std::string(R"("total_streak":3,"streak":0,"milestones":[{"value":"2"}])");
    auto screen = open(decoded(appInfo(checkin(days + R"(,"image_url":")" + banner + R"(","currency_icon_url":")"
                           + url("/images/coin.png") + "\""))),
        0);
    // The milestone's value "2" makes item 1 the prize day. The cell is looked up after a layout
    // pass each time, as a refresh may change it.
    auto prizeDay = [&] {
        auto cell = row(*screen);
        cell->checkinView->layoutIfNeeded();
        return std::dynamic_pointer_cast<CheckinCollectionViewCell>(cell->checkinView->cellForItem({ 0, 1 }));
    };
    // The coin must be showing before the refresh, otherwise there would be no old picture to
    // clear from the day.
    ASSERT_TRUE(test::pumpUntil([&] { return prizeDay() && prizeDay()->checkinImg->image(); }));
    const auto day = prizeDay();

    sandbox().script("GET", "/api/checkin", { .status = 200, .body = R"({"success":true})" });
    sandbox().script("GET", "/api/v7/ruvo_app_info",
        { .status = 200, .body = appInfo(checkin(days + R"(,"checked_in":true)")) });
    row(*screen)->checkinBtn->sendActions(ui::ControlEvent::TouchUpInside);
    ASSERT_TRUE(test::pumpUntil([&] { return row(*screen)->checkinBtn->currentTitle() == "CHECKED IN"; }));
    auto cell = row(*screen);
    // Taken after the refresh but before the old banner arrives; the same values afterwards show
    // that the late picture did not size the row.
    const auto height = cell->imgHeight->constant();
    const auto sized = cell->mainImage;
    sandbox().release("banner");
    test::settleRequests();

    // The leftovers can only be tested on a reused cell, so the row, and below it the day, must be
    // the same objects as before.
    EXPECT_EQ(row(*screen), cell) << "the row, filled again";
    EXPECT_FALSE(cell->mainImg->image());
    EXPECT_EQ(cell->imgHeight->constant(), height);
    EXPECT_EQ(cell->mainImage, sized);
    ASSERT_EQ(prizeDay(), day) << "the day, filled again";
    // The day still has its prize and keeps the picture view visible, only without an image.
    EXPECT_FALSE(day->checkinImg->isHidden());
    EXPECT_FALSE(day->checkinImg->image());
}

// A refresh whose offer has no details, end date or banner used to leave the
// row with the texts of the offer before and the height of its banner.
TEST_F(OffersDetail, ARefreshedRowShowsWhatAFreshRowOfItsOfferShows)
{
    const auto banner = servePicture("/images/square-banner.png", { 300, 300 });
    const std::string days = R"("total_streak":3,"streak":1)";
    auto screen = open(decoded(appInfo(checkin(days + R"(,"details":"<p>Bring a friend</p>",)"
                           + R"("ends_at":"2026-12-31T18:30:00.000+0000","image_url":")" + banner + "\""))),
        0);
    ASSERT_TRUE(row(*screen));
    // A row that was never sized by the banner would have no old height to lose.
    ASSERT_TRUE(test::pumpUntil([&] { return row(*screen)->mainImage != nullptr; })) << "the banner sized the row";
    // The same text serves the refresh and the fresh screen, so any difference between the two
    // rows can only come from the reuse.
    const auto after = appInfo(checkin(days + R"(,"checked_in":true)"));
    sandbox().script("GET", "/api/checkin", { .status = 200, .body = R"({"success":true})" });
    sandbox().script("GET", "/api/v7/ruvo_app_info", { .status = 200, .body = after });
    // An ASSERT that fails in this lambda leaves only the lambda; the test goes on to the
    // comparison below.
    const auto reused = test::rowsShownWhenRefilled(*screen->offerDetailView, [&] {
        row(*screen)->checkinBtn->sendActions(ui::ControlEvent::TouchUpInside);
        ASSERT_TRUE(test::pumpUntil([&] { return row(*screen)->checkinBtn->currentTitle() == "CHECKED IN"; }));
    });
    host.navigation->dismiss(false);
    host.navigation->popViewController(false);

    // This screen's row has never held the earlier offer, which makes it the measure for the
    // refilled one.
    auto fresh = open(decoded(after), 0);
    ASSERT_TRUE(row(*fresh));
    EXPECT_EQ(reused, test::rowsShown(*fresh->offerDetailView));
}
