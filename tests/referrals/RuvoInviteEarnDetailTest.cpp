/*
 * Drives the invite-and-earn detail screen against scripted server replies and checks its rows,
 * alerts, requests and share sheet. The screen is reached in two ways: handed an app info reply
 * and an index, as the offers list does, or opened by offer id, after which it requests the offer
 * itself. Tests script their replies before the step that triggers the request, then pump until
 * the table or an alert shows the outcome. Those that open several screens pop to the root or go
 * back in between, so a later screen starts from the same navigation state.
 */
#include "referrals/ReferralsScreenFixture.h"

#include "core/RuvoUtility.h"
#include "core/models/RuvoAppInfo.h"
#include "offers/RuvoOffersVC.h"
#include "referrals/RuvoInviteEarnCell.h"
#include "referrals/RuvoInviteEarnDateCell.h"
#include "referrals/RuvoInviteEarnDetail.h"
#include "referrals/RuvoInviteEarnEventListCell.h"
#include "support/RowsShown.h"

#include <ruvo/platform/json/Decoder.h>
#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/LayoutConstraint.h>
#include <ruvo/platform/ui/Touch.h>

#include <algorithm>

using namespace ruvo;

namespace {

// The helpers cover both ways of opening the screen and reading its rows. In the table, section 0
// holds the head row, section 1 one row for each event, and section 2 the date row.
class InviteEarnDetail : public test::ReferralsScreenFixture {
protected:
    // A rewards the friend and has both ranges, while B does not and leaves out the friend's
    // range. Combining them tells a setting made for the whole table from one made for a single
    // row.
    static constexpr const char* kEventA = R"({"name":"A","reward_referee":true,"min_reward_referrer":10,)"
                                           R"("max_reward_referrer":50,"min_reward_referee":5,"max_reward_referee":20})";
    static constexpr const char* kEventB = R"({"name":"B","reward_referee":false,"min_reward_referrer":1,"max_reward_referrer":2})";

    // Members are appended after the fixed ones, so a test can add keys or repeat one such as
    // "title" to replace its value. An empty string adds no comma, which keeps the JSON valid.
    static std::string offer(const std::string& members)
    {
        return R"({"id":107,"offer_type_code":"invite_earn","title":"Invite","description":"Earn",)"
               R"("currency_label":"Coins","currency_icon_url":")"
            + url("/images/coin.png") + "\"" + (members.empty() ? "" : "," + members) + "}";
    }

    // As the offers list opens it, on a 375-point table.
    std::shared_ptr<RuvoInviteEarnDetail> openFromList(RuvoAppInfo reply, std::int64_t index = 0)
    {
        // The reply and index are handed over in the setup callback, so the screen has them before
        // loadViewIfNeeded() below.
        auto screen = push<RuvoInviteEarnDetail>("RuvoInviteEarnDetail", [&](RuvoInviteEarnDetail& detail) {
            detail.jsonData = std::move(reply);
            detail.getindex = index;
        });
        screen->loadViewIfNeeded();
        // The fixed width makes the constraint values predictable: 187.5 is half of 375, and 87.5
        // is 100 less than that. The reload has to follow the resize, so that rows are filled at
        // the new width.
        auto frame = screen->earnView->frame();
        frame.size.width = 375;
        screen->earnView->setFrame(frame);
        screen->earnView->reloadData();
        screen->earnView->layoutIfNeeded();
        return screen;
    }

    // Pumps until the screen is on top of the navigation stack, so callers need not care when the
    // push happens. On a timeout the expectation fails and null is returned.
    std::shared_ptr<RuvoInviteEarnDetail> openById(std::int64_t offerId)
    {
        Ruvo::sharedInstance().openInviteAndEarnPage(offerId);
        std::shared_ptr<RuvoInviteEarnDetail> screen;
        test::pumpUntil([&] {
            screen = std::dynamic_pointer_cast<RuvoInviteEarnDetail>(host.navigation->topViewController());
            return screen != nullptr;
        });
        EXPECT_TRUE(screen);
        return screen;
    }

    // Scrolls first, because a table has cells just for rows near its visible area. The call to
    // the fixture's row() is qualified because the int parameter of the same name hides it.
    template <class Cell>
    static std::shared_ptr<Cell> cell(RuvoInviteEarnDetail& screen, int section, int row = 0)
    {
        screen.earnView->scrollToRow({ section, row }, ui::TableView::ScrollPosition::Top, false);
        return test::ReferralsScreenFixture::row<Cell>(*screen.earnView, { section, row });
    }

    // This is not the negation of refereeHidden(): if one of the three views differs from the
    // others, both return false, so a half-updated row fails whichever check is used.
    static bool refereeShown(const RuvoInviteEarnEventListCell& row)
    {
        return !row.refreeRewardLbl->isHidden() && !row.refreePrize->isHidden() && !row.refreeRewardImg->isHidden();
    }
    static bool refereeHidden(const RuvoInviteEarnEventListCell& row)
    {
        return row.refreeRewardLbl->isHidden() && row.refreePrize->isHidden() && row.refreeRewardImg->isHidden();
    }
};

} // namespace

TEST_F(InviteEarnDetail, TheOffersListPushesItWithItsReplyAndItRequestsNothing)
{
    Ruvo::sharedInstance();
    auto list = ui::ScreenRegistry::shared().makeController<RuvoOffersVC>("RuvoOffersVC");
    host.navigation->pushViewController(list, false);
    // Waiting for the reply as well as the hidden loader matters, since the next line dereferences
    // jsonData.
    ASSERT_TRUE(test::pumpUntil([&] { return list->loaderLbl->isHidden() && list->jsonData; }));
    const auto& offers = *list->jsonData->info.offers;
    int section = -1;
    // The list shows one offer per section, so the position of offer 107 in the reply is its
    // section. It stays -1 when the offer is missing, and the assertion below then stops the test.
    for (std::size_t i = 0; i < offers.size(); ++i)
        if (offers[i].id == 107)
            section = static_cast<int>(i);
    ASSERT_GE(section, 0);
    // The list asks for the wallet once its app info came: that request is
    // the list's, not the pushed screen's.
    ASSERT_TRUE(sandbox().waitForRequest("GET", "/api/v1/web_wallet", 5));
    // Settling before clearing keeps late requests of the list out of the record. Going offline
    // afterwards means that a screen which checked the connection would show its alert, which the
    // end of this block rules out.
    test::settleRequests();
    sandbox().clearRequests();
    setOnline(false);
    list->offerListView->scrollToRow({ section, 0 }, ui::TableView::ScrollPosition::None, false);
    ASSERT_TRUE(ui::scrollIntoView(list->offerListView->cellForRow({ section, 0 }))) << "the page brings the card on screen";
    ASSERT_TRUE(list->offerListView->select({ section, 0 }));
    auto screen = std::dynamic_pointer_cast<RuvoInviteEarnDetail>(host.navigation->topViewController());
    ASSERT_TRUE(screen);
    EXPECT_TRUE(host.navigation->operations().back().animated);
    // The screen receives the whole reply plus this index, which it uses to pick its offer.
    EXPECT_EQ(screen->getindex, section);
    EXPECT_EQ(screen->earnView->estimatedRowHeight(), 44);
    EXPECT_EQ(screen->earnView->rowHeight(), ui::TableView::kAutomaticDimension);
    EXPECT_EQ(screen->earnView->layer().cornerRadius, 5);
    EXPECT_TRUE(screen->earnView->clipsToBounds());
    EXPECT_EQ(screen->bgView->backgroundColor(), RuvoUtility::primaryColor()) << "the list's theme by now";
    EXPECT_EQ(bands(*screen->view()), 1);
    screen->earnView->layoutIfNeeded();
    EXPECT_EQ(screen->earnView->numberOfRows(1), 2);
    EXPECT_TRUE(screen->earnView->select({ 1, 0 }));
    EXPECT_FALSE(screen->earnView->indexPathForSelectedRow()) << "a tapped row is only deselected";
    auto date = cell<RuvoInviteEarnDateCell>(*screen, 2);
    ASSERT_TRUE(date);
    EXPECT_EQ(date->dateLbl->text(), "Campaign ends on 04 May 2099");
    settle();
    // Just paths under /api/ count, so loading an image such as /images/coin.png does not fail the
    // check.
    for (const auto& request : sandbox().requests())
        EXPECT_FALSE(request.path.starts_with("/api/")) << request.target;
    EXPECT_FALSE(host.navigation->presentedViewController()) << "no offline alert on this path";

    // Sharing does need the network, so the connection comes back first. The id 107 in the request
    // shows that the offer is taken from the list's reply.
    setOnline(true);
    sandbox().script("GET", "/api/get_share_link?offer_id=107", { .status = 200, .body = R"({"success":true,"message":"Join 107"})" });
    screen->shareBtn->sendActions(ui::ControlEvent::TouchUpInside);
    EXPECT_EQ(sheetTexts(), std::vector<std::string> { "Join 107" });
    EXPECT_EQ(requestCount("/api/get_share_link?offer_id=107"), 1u);
}

TEST_F(InviteEarnDetail, RowsOfTheListsOfferMakeRoomForTheFriendOnlyWhenAnEventRewardsThem)
{
    {
        // One rewarding event is enough to make room in the whole table: A has reward_referee true
        // and B false, yet the head and both event rows end up at 187.5.
        auto screen = openFromList(appInfo(offer(std::string(R"("offer_events":[)") + kEventA + "," + kEventB + "]")));
        auto head = cell<RuvoInviteEarnCell>(*screen, 0);
        ASSERT_TRUE(head);
        EXPECT_FALSE(head->friendWin->isHidden() || head->friendImg->isHidden());
        EXPECT_EQ(head->distanceConstraint->constant(), 187.5);
        auto a = cell<RuvoInviteEarnEventListCell>(*screen, 1, 0);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->prize->currentTitle(), "\u20B910 to \u20B950");
        EXPECT_EQ(a->refreePrize->currentTitle(), "\u20B95 to \u20B920");
        EXPECT_TRUE(refereeShown(*a));
        EXPECT_TRUE(a->refreeDashLbl->isHidden());
        EXPECT_EQ(a->youWinConstraint->constant(), 187.5);
        EXPECT_EQ(a->rewardLbl->text(), "Coins");
        EXPECT_EQ(a->refreeRewardLbl->text(), "Coins");
        // The icons arrive asynchronously, so the row is polled until both image views have one.
        ASSERT_TRUE(test::pumpUntil([&] { return a->rewardImg->image() && a->refreeRewardImg->image(); }));
        EXPECT_EQ(a->rewardImg->contentMode(), ui::ImageView::ContentMode::ScaleToFill);
        auto b = cell<RuvoInviteEarnEventListCell>(*screen, 1, 1);
        ASSERT_TRUE(b);
        // B has nothing for the friend, but A made the table keep that column, so B shows the dash
        // in it.
        EXPECT_TRUE(refereeHidden(*b));
        EXPECT_FALSE(b->refreeDashLbl->isHidden());
        EXPECT_EQ(b->youWinConstraint->constant(), 187.5);
        EXPECT_EQ(screen->friendWinCheck, "yes");
        host.navigation->popToRootViewController(false);
    }
    // With no rewarding event the friend's column goes away altogether: the dash is hidden too,
    // the constraints drop to 87.5 and friendWinCheck stays empty.
    auto screen = openFromList(appInfo(offer(std::string(R"("offer_events":[)") + kEventB + "," + kEventB + "]")));
    auto head = cell<RuvoInviteEarnCell>(*screen, 0);
    ASSERT_TRUE(head);
    EXPECT_TRUE(head->friendWin->isHidden() && head->friendImg->isHidden());
    EXPECT_EQ(head->distanceConstraint->constant(), 87.5);
    for (int row = 0; row < 2; ++row) {
        auto event = cell<RuvoInviteEarnEventListCell>(*screen, 1, row);
        ASSERT_TRUE(event);
        EXPECT_TRUE(refereeHidden(*event));
        EXPECT_TRUE(event->refreeDashLbl->isHidden());
        EXPECT_EQ(event->youWinConstraint->constant(), 87.5);
    }
    EXPECT_EQ(screen->friendWinCheck, "");
}

TEST_F(InviteEarnDetail, TheLoadedOffersRowsKeepTheirBuilderLayout)
{
    // Event C leaves out reward_referee, which has to count as not rewarding.
    sandbox().script("GET", "/api/offer_details/57",
        { .status = 200,
            .body = std::string(R"({"success":true,"offer":{"id":57,"currency_label":"Coins","offer_events":[)") + kEventA
                + "," + kEventB + R"(,{"name":"C"}]}})" });
    auto screen = openById(57);
    ASSERT_TRUE(test::pumpUntil([&] { return !screen->earnView->isHidden(); }));
    // Untouched views from the registry supply the expected layout. Unlike on the list's path, A's
    // reward moves no constraint here and leaves friendWinCheck empty; it just shows the friend's
    // views in its own row.
    auto built = ui::ScreenRegistry::shared().makeView<RuvoInviteEarnEventListCell>("RuvoInviteEarnEventListCell");
    auto builtHead = ui::ScreenRegistry::shared().makeView<RuvoInviteEarnCell>("RuvoInviteEarnCell");
    ASSERT_EQ(screen->earnView->numberOfRows(1), 3);
    auto head = cell<RuvoInviteEarnCell>(*screen, 0);
    ASSERT_TRUE(head);
    EXPECT_EQ(head->distanceConstraint->constant(), builtHead->distanceConstraint->constant());
    EXPECT_EQ(head->friendWin->isHidden(), builtHead->friendWin->isHidden());
    const bool shown[] = { true, false, false };
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        auto event = cell<RuvoInviteEarnEventListCell>(*screen, 1, row);
        ASSERT_TRUE(event);
        EXPECT_TRUE(shown[row] ? refereeShown(*event) : refereeHidden(*event));
        EXPECT_EQ(event->youWinConstraint->constant(), built->youWinConstraint->constant());
        EXPECT_EQ(event->refreeDashLbl->isHidden(), built->refreeDashLbl->isHidden());
    }
    EXPECT_EQ(screen->friendWinCheck, "");
}

TEST_F(InviteEarnDetail, RangesTextsAndStyling)
{
    // offer() has already written a title and a description, so these are repeated keys, and the
    // expected texts rely on the later value winning. The second event has neither a name nor a
    // minimum.
    auto screen = openFromList(appInfo(offer(
        R"("title":"<span style='font-family:Courier'>Invite <b>all</b></span>","description":"<i>Earn</i> more",)"
        R"("offer_events":[{"name":"X","min_reward_referrer":-5,"max_reward_referrer":20},{"max_reward_referrer":50}])")));
    auto head = cell<RuvoInviteEarnCell>(*screen, 0);
    ASSERT_TRUE(head);
    EXPECT_EQ(head->inviteTitle->text(), "Invite all");
    // Index 7 is the "a" of "all", after the seven characters of "Invite " at 0 to 6. The bold tag
    // survives there, but the Courier family gives way to the system font.
    EXPECT_EQ(head->inviteTitle->attributedText()->attributesAt(7).font, graphics::Font::boldSystem(16));
    EXPECT_EQ(head->inviteTitle->textAlignment(), graphics::TextAlignment::Center);
    EXPECT_EQ(head->inviteDesc->font(), graphics::Font::named("Avenir", 14));
    EXPECT_EQ(head->inviteDesc->textAlignment(), graphics::TextAlignment::Center);
    auto negative = cell<RuvoInviteEarnEventListCell>(*screen, 1, 0);
    ASSERT_TRUE(negative);
    // A negative minimum is printed as it is, not clamped to zero, whereas the missing minimum
    // below reads as 0.
    EXPECT_EQ(negative->prize->currentTitle(), "\u20B9-5 to \u20B920");
    auto unnamed = cell<RuvoInviteEarnEventListCell>(*screen, 1, 1);
    ASSERT_TRUE(unnamed);
    EXPECT_EQ(unnamed->prize->currentTitle(), "\u20B90 to \u20B950");
    EXPECT_EQ(unnamed->titleLbl->text(), "");
    for (const auto& prize : { unnamed->prize, unnamed->refreePrize }) {
        EXPECT_EQ(prize->layer().cornerRadius, 10);
        EXPECT_EQ(prize->layer().borderWidth, 1);
        EXPECT_EQ(prize->layer().borderColor, primary());
    }

    for (const auto& [theme, pixel] : { std::pair { "#FF0000", graphics::Rgba { 0xFF, 0, 0, 0xFF } },
             std::pair { "", graphics::Rgba { 0x80, 0x80, 0x80, 0xFF } } }) {
        // The theme is set before the view is made, because a new head cell takes its image colour
        // from it. An empty theme has to give mid grey, 0x80 in each colour channel.
        Ruvo::RUVO_COLOR_PRIMARY.set(theme);
        auto fresh = ui::ScreenRegistry::shared().makeView<RuvoInviteEarnCell>("RuvoInviteEarnCell");
        ASSERT_TRUE(fresh && fresh->inviteImg->image());
        EXPECT_EQ(fresh->inviteImg->image()->pixelAt(12, 12), pixel) << theme;
    }
}

TEST_F(InviteEarnDetail, TheDateRowShowsTheEndInUtcAndTheDetailsElseTheTerms)
{
    // The two dates cross midnight in opposite directions. 23:30 at -05:00 is 04:30 UTC on the
    // next day, hence 05 Mar; 02:00 at +05:30 is 20:30 UTC on the day before, hence 04 Mar. The
    // first case has both texts and shows that details win over offer_terms.
    const struct {
        const char* members;
        const char* date;
        const char* desc;
    } cases[] = {
        { R"("ends_at":"2024-03-04T23:30:00.000-05:00","details":"<p>D</p>","offer_terms":"<p>T</p>")",
            "Campaign ends on 05 Mar 2024", "D" },
        { R"("ends_at":"2024-03-05T02:00:00.000+05:30","offer_terms":"<p>T</p>")", "Campaign ends on 04 Mar 2024", "T" },
        { "", nullptr, nullptr },
    };
    // A null date or text in a case means that the row keeps what the builder gave it, which is
    // read from this untouched cell.
    auto built = ui::ScreenRegistry::shared().makeView<RuvoInviteEarnDateCell>("RuvoInviteEarnDateCell");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.members);
        auto screen = openFromList(appInfo(offer(c.members)));
        auto date = cell<RuvoInviteEarnDateCell>(*screen, 2);
        ASSERT_TRUE(date);
        EXPECT_EQ(date->dateLbl->text(), c.date ? c.date : built->dateLbl->text());
        EXPECT_EQ(date->descLbl->text(), c.desc ? c.desc : built->descLbl->text());
        host.navigation->popToRootViewController(false);
    }
}

TEST_F(InviteEarnDetail, WithoutAShownOfferRowsComeBackUnfilledAndTheShareAsksForOfferZero)
{
    sandbox().script("GET", "/api/get_share_link?offer_id=0", { .status = 200, .body = R"({"success":true,"message":"z"})" });
    auto builtHead = ui::ScreenRegistry::shared().makeView<RuvoInviteEarnCell>("RuvoInviteEarnCell");
    auto builtDate = ui::ScreenRegistry::shared().makeView<RuvoInviteEarnDateCell>("RuvoInviteEarnDateCell");
    // Index 9 lies past the end, -1 before the start, and the last pair has a valid index but an
    // offer without an id. Sharing asks for offer 0 in all three.
    for (const auto& [reply, index] : { std::pair { offer(R"("offer_events":[{"name":"A"}],"ends_at":"2024-03-04T23:30:00.000-05:00")"), std::int64_t { 9 } },
             std::pair { offer(""), std::int64_t { -1 } }, std::pair { std::string(R"({"title":"no id"})"), std::int64_t { 0 } } }) {
        SCOPED_TRACE(index);
        // The passes request the same share link, so the record is emptied to let the count below
        // be exactly one for each.
        sandbox().clearRequests();
        // Four copies fill indexes 0 to 3. Index 9 must not fall back to one of them, although
        // each copy has an event and an end date that would show up in the rows.
        auto screen = openFromList(appInfo(reply + "," + reply + "," + reply + "," + reply), index);
        // At index 0 an offer does exist and fills the rows, so the checks for unfilled rows do
        // not apply to it.
        if (index != 0) {
            EXPECT_EQ(screen->earnView->numberOfRows(1), 0);
            auto head = cell<RuvoInviteEarnCell>(*screen, 0);
            ASSERT_TRUE(head);
            EXPECT_EQ(head->inviteTitle->text(), "");
            EXPECT_EQ(head->distanceConstraint->constant(), builtHead->distanceConstraint->constant());
            auto date = cell<RuvoInviteEarnDateCell>(*screen, 2);
            ASSERT_TRUE(date);
            EXPECT_EQ(date->dateLbl->text(), builtDate->dateLbl->text());
        }
        screen->shareBtn->sendActions(ui::ControlEvent::TouchUpInside);
        EXPECT_EQ(sheetTexts(), std::vector<std::string> { "z" });
        EXPECT_EQ(requestCount("/api/get_share_link?offer_id=0"), 1u);
        host.navigation->dismiss(false);
        host.navigation->popToRootViewController(false);
    }
}

TEST_F(InviteEarnDetail, TheFacadeLoadsTheOfferAndNeverFreezes)
{
    // The reply is held until release("offer"), which leaves time to look at the loading state:
    // hidden table, blocked input, no event rows. It carries no offer, and success alone is enough
    // to show the table.
    sandbox().script("GET", "/api/offer_details/57", { .status = 200, .body = R"({"success":true})", .heldUntil = "offer" });
    auto waiting = openById(57);
    ASSERT_TRUE(requested("/api/offer_details/57"));
    EXPECT_TRUE(waiting->earnView->isHidden());
    EXPECT_FALSE(waiting->view()->isUserInteractionEnabled());
    EXPECT_EQ(waiting->earnView->numberOfRows(1), 0);
    sandbox().release("offer");
    ASSERT_TRUE(test::pumpUntil([&] { return !waiting->earnView->isHidden(); }));
    EXPECT_TRUE(waiting->view()->isUserInteractionEnabled());
    host.navigation->popToRootViewController(false);

    const struct {
        const char* name;
        std::function<void()> arrange;
        const char* alert;
    } cases[] = {
        { "refused with a message",
            [] { sandbox().script("GET", "/api/offer_details/57", { .status = 200, .body = R"({"success":false,"message":"Ended"})" }); },
            "Ended" },
        { "refused without one",
            [] { sandbox().script("GET", "/api/offer_details/57", { .status = 200, .body = R"({"success":false})" }); }, nullptr },
        { "undecodable", [] { sandbox().script("GET", "/api/offer_details/57", { .status = 200, .body = "{}" }); }, nullptr },
        { "connection refused", [] { refuseConnections(); }, nullptr },
    };
    // Every failure has to unblock the view, so that the back button works, and leave the table
    // hidden. An alert is expected where the server sent a message.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        // Capturing starts before the screen opens, so nothing logged during the load is missed.
        // Just the "{}" body is expected to log a line naming the request.
        log::Capture console;
        auto screen = openById(57);
        ASSERT_TRUE(test::pumpUntil([&] { return screen->view()->isUserInteractionEnabled(); }));
        EXPECT_TRUE(screen->earnView->isHidden());
        EXPECT_EQ(console.count("offer_details"), std::string(c.name) == "undecodable" ? 1u : 0u);
        if (c.alert) {
            auto alert = presented();
            ASSERT_TRUE(alert);
            EXPECT_EQ(alert->title(), "Alert");
            EXPECT_EQ(alert->message(), c.alert);
            EXPECT_EQ(alert->actionTitles(), std::vector<std::string> { "OK" });
            alert->tap("OK");
            // The alert has to be gone before the back button is pressed, or the navigation would
            // still be presenting it.
            test::pumpUntil([&] { return !host.navigation->presentedViewController(); });
        }
        screen->backBtn->sendActions(ui::ControlEvent::TouchUpInside);
        EXPECT_EQ(host.navigation->topViewController(), host.root);
        // The base address is set again after each case, so a change made by one case does not
        // reach the next one or the offline part below.
        Ruvo::MAIN_URL.set(url("/api/"));
    }

    // Offline, the screen is still pushed but shows an alert, and its OK leads back to the root by
    // itself. After the failures above, leaving takes a press of the back button.
    setOnline(false);
    openById(57);
    auto offline = presented();
    ASSERT_TRUE(offline);
    EXPECT_EQ(offline->title(), "No Internet Connection");
    offline->tap("OK");
    EXPECT_TRUE(test::pumpUntil([&] { return host.navigation->topViewController() == host.root; }));
}

TEST_F(InviteEarnDetail, SharesTheShownOffer)
{
    // The reply carries id 61 although 57 was asked for, which shows whose id the share uses. The
    // one-second delay leaves room for a share before the offer is there, and that one asks for
    // offer 0.
    sandbox().script("GET", "/api/offer_details/57",
        { .status = 200, .body = R"({"success":true,"offer":{"id":61}})", .delaySeconds = 1 });
    sandbox().script("GET", "/api/get_share_link?offer_id=0", { .status = 200, .body = R"({"success":true,"message":"before"})" });
    sandbox().script("GET", "/api/get_share_link?offer_id=61", { .status = 200, .body = R"({"success":true,"message":"after"})" });
    auto screen = openById(57);
    screen->shareAction();
    EXPECT_EQ(sheetTexts(), std::vector<std::string> { "before" });
    host.navigation->dismiss(false);
    ASSERT_TRUE(test::pumpUntil([&] { return !screen->earnView->isHidden(); }));
    screen->shareAction();
    EXPECT_EQ(sheetTexts(), std::vector<std::string> { "after" });
    host.navigation->dismiss(false);

    const struct {
        const char* name;
        const char* reply;
        const char* alert;
    } cases[] = {
        { "refused", R"({"success":false,"message":"No"})", "No" },
        { "not JSON", "{oops", nullptr },
        { "success without a message", R"({"success":true})", nullptr },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // From here on the link of offer 61 answers with the case's body instead of "after".
        sandbox().script("GET", "/api/get_share_link?offer_id=61", { .status = 200, .body = c.reply });
        log::Capture console;
        screen->shareAction();
        if (c.alert) {
            // Polls for an alert with the expected message, since the reply arrives later and
            // another controller could be presented until then.
            ASSERT_TRUE(test::pumpUntil([&] {
                auto shown = std::dynamic_pointer_cast<ui::AlertController>(host.navigation->presentedViewController());
                return shown && shown->message() == c.alert;
            }));
            presented()->tap("OK");
        }
        // Checked a second time after settling, so that a sheet or alert which comes up late is
        // caught as well. Just the malformed JSON is expected to leave a log line.
        EXPECT_TRUE(test::pumpUntil([&] { return !host.navigation->presentedViewController(); }));
        settle();
        EXPECT_FALSE(host.navigation->presentedViewController());
        EXPECT_EQ(console.count("get_share_link"), std::string(c.name) == "not JSON" ? 1u : 0u);
    }
}

TEST_F(InviteEarnDetail, AClosedScreenIsReleasedWhileItsOfferLoads)
{
    // The held reply is a refusal with a message, the kind that raises an alert on an open screen,
    // so it arrives when the closed one should no longer exist.
    sandbox().script("GET", "/api/offer_details/57",
        { .status = 200, .body = R"({"success":false,"message":"Late"})", .heldUntil = "offer" });
    // From the nib: the storyboard keeps the scene it made.
    auto screen = push<RuvoInviteEarnDetail>("RuvoInviteEarnDetail", [](RuvoInviteEarnDetail& detail) { detail.offerId = 57; });
    ASSERT_TRUE(requested("/api/offer_details/57"));
    // The pointer is moved in so that this test keeps no reference of its own, which would hold
    // the screen alive and defeat the check.
    EXPECT_TRUE(releasedWhileItsReplyIsLate(std::move(screen), "offer"));
}

// Rows filled for another offer used to keep the currency icon, end date and
// terms of the offer they showed before when the new one had none.
TEST_F(InviteEarnDetail, AReusedRowShowsWhatAFreshRowOfItsOfferShows)
{
    // Both offers have two B events, so their rows correspond one to one. Offer 108 has no icon
    // address, end date or details, so whatever of these shows after the switch is left over from
    // offer 107.
    const auto events = std::string(R"("offer_events":[)") + kEventB + "," + kEventB + "]";
    const auto reply = appInfo(offer(events + R"(,"ends_at":"2024-03-04T23:30:00.000-05:00","details":"<p>D</p>")")
        + R"(,{"id":108,"offer_type_code":"invite_earn","title":"Other","currency_label":"Coins",)" + events + "}");
    auto reused = openFromList(reply, 0);
    // Lets the first offer's icon load before the rows are refilled; otherwise there might be no
    // old image to leave behind.
    test::settleRequests();
    // Changing the index and reloading fills the existing table with offer 108, which puts the
    // reused cells to the test.
    const auto shownReused = test::rowsShownWhenRefilled(*reused->earnView, [&] {
        reused->getindex = 1;
        reused->earnView->reloadData();
    });
    host.navigation->popToRootViewController(false);

    // The expected rows come from a new screen that has shown nothing but offer 108.
    // openFromList() takes its reply by value, so the same reply serves both screens.
    auto fresh = openFromList(reply, 1);
    EXPECT_EQ(shownReused, test::rowsShown(*fresh->earnView));
}
