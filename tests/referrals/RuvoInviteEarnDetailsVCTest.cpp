/*
 * Drives the offer details screen and its sharing cell against scripted server replies, and checks
 * what the rows show, which requests go out and which screen ends on top. A test usually scripts
 * the reply for an offer's path, opens the screen, waits for the loader label to hide and then
 * reads the table: the banner is section 0, the channels section 1. A tapped channel posts a
 * notification with its cell as sender, and the screen that owns the cell asks for a share link,
 * shows an alert meanwhile and then a sheet. Navigation, scripts and the main URL outlive a single
 * case, so loops dismiss, pop and restore them before going on.
 */
#include "referrals/ReferralsScreenFixture.h"

#include "referrals/InviteDetailBannerCell.h"
#include "referrals/InviteDetailsSharingOptCell.h"
#include "referrals/ReferralHistoryVC.h"
#include "referrals/RuvoInviteEarnDetailsVC.h"
#include "referrals/ShareOptionsCell.h"
#include "support/RowsShown.h"

#include <ruvo/platform/json/Decoder.h>
#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/notify/NotificationCenter.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/CollectionView.h>
#include <ruvo/platform/ui/FlowLayout.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/Touch.h>
#include <ruvo/platform/ui/Window.h>

#include <algorithm>

using namespace ruvo;

namespace {

// The helpers build on one another: open a screen, wait for its load, bring the channels row into
// sight, then take a single tile from its grid. Each step needs the one before it, because a reply
// without share options gives no channels row at all.
class InviteDetails : public test::ReferralsScreenFixture {
protected:
    // Gives one member without the braces of an object around it, so callers put it after a comma
    // and close the object themselves. The entries differ: the first is complete, the second has a
    // colour that is not in hex form and no icon, and the third has no text.
    static std::string threeOptions()
    {
        return R"("share_options":[{"text":"Mail","icon":")" + url("/images/share_mail.png")
            + R"(","color":"#FF0000"},{"text":"Messages","color":"red"},{"icon":")" + url("/images/share_chat.png")
            + R"(","color":"#25D366"}])";
    }

    static RuvoOfferDetailData decoded(const std::string& json)
    {
        // A failed decode is recorded with the decoder's own message, and the caller gets an empty
        // value rather than a missing one. A fatal assertion is no option here, since GoogleTest
        // allows those only in functions that return void.
        std::string error;
        auto reply = json::Decoder::decode<RuvoOfferDetailData>(json, &error);
        EXPECT_TRUE(reply) << error;
        return reply.value_or(RuvoOfferDetailData {});
    }

    // A sharing cell on its own, its grid 330 wide.
    static std::shared_ptr<InviteDetailsSharingOptCell> sharingCell()
    {
        Ruvo::sharedInstance();
        auto cell = ui::ScreenRegistry::shared().makeView<InviteDetailsSharingOptCell>("InviteDetailsSharingOptCell");
        cell->setFrame({ 0, 0, 362, 550 });
        cell->layoutIfNeeded();
        return cell;
    }

    // Waits until the top controller is a details screen; the cast stays null for other kinds of
    // screen. Callers must pop an earlier details screen first, because the wait could accept that
    // one instead of the new one. If none appears in time, the failure is recorded and null is
    // returned.
    std::shared_ptr<RuvoInviteEarnDetailsVC> openById(std::int64_t offerId)
    {
        Ruvo::sharedInstance().openInviteDetailsPage(offerId);
        std::shared_ptr<RuvoInviteEarnDetailsVC> screen;
        test::pumpUntil([&] {
            screen = std::dynamic_pointer_cast<RuvoInviteEarnDetailsVC>(host.navigation->topViewController());
            return screen != nullptr;
        });
        EXPECT_TRUE(screen);
        return screen;
    }

    // A hidden loader label means that loading has ended, not that it succeeded: the failure cases
    // below pass this check too.
    static bool loaded(const RuvoInviteEarnDetailsVC& screen)
    {
        return test::pumpUntil([&] { return screen.loaderLbl->isHidden(); });
    }

    // The row may lie below the visible part of the table, where no cell need exist for it. It is
    // scrolled to the top first, without animation, so that it is in place when the lookup runs.
    static std::shared_ptr<InviteDetailsSharingOptCell> channels(RuvoInviteEarnDetailsVC& screen)
    {
        screen.inviteAndEarnDetailsListView->scrollToRow({ 1, 0 }, ui::TableView::ScrollPosition::Top, false);
        return row<InviteDetailsSharingOptCell>(*screen.inviteAndEarnDetailsListView, { 1, 0 });
    }

    // The layout pass comes first because the grid creates its tiles while laying out. An item out
    // of sight has no tile, so the result can be null and callers check it.
    static std::shared_ptr<ShareOptionsCell> item(InviteDetailsSharingOptCell& cell, int index)
    {
        cell.collectionView->layoutIfNeeded();
        return std::dynamic_pointer_cast<ShareOptionsCell>(cell.collectionView->cellForItem({ 0, index }));
    }
};

} // namespace

TEST_F(InviteDetails, TheSharingCellLaysOutTwoChannelsALine)
{
    auto cell = sharingCell();
    EXPECT_EQ(cell->collectionView->numberOfItems(0), 0) << "nothing before configure";
    cell->collectionView->setFrame({ 0, 0, 330, 200 });
    // The second argument comes back as the grid's tag, which is checked below.
    cell->configure(decoded(std::string(R"({"success":true,)") + threeOptions() + "}"), 1);
    ASSERT_EQ(cell->collectionView->numberOfItems(0), 3);
    EXPECT_EQ(cell->collectionView->tag(), 1);
    EXPECT_EQ(cell->collectionView->layer().cornerRadius, 5);
    EXPECT_TRUE(cell->collectionView->clipsToBounds());
    auto mail = item(*cell, 0), messages = item(*cell, 1), chat = item(*cell, 2);
    ASSERT_TRUE(mail && messages && chat);
    // Tiles of 140 by 40 start after an inset of 20. Two of them reach at least 20 + 140 + 140 =
    // 300 of the 330 points, so a third does not fit and opens the next line at 20 + 40 + 10 = 70.
    EXPECT_EQ(mail->frame(), (graphics::Rect { 20, 20, 140, 40 }));
    EXPECT_EQ(messages->frame().y(), 20);
    EXPECT_EQ(chat->frame().y(), 70) << "10 between the lines";
    EXPECT_EQ(chat->frame().size, (graphics::Size { 140, 40 }));
    EXPECT_EQ(mail->title->currentTitle(), "Mail");
    EXPECT_EQ(chat->title->currentTitle(), "");
    EXPECT_EQ(mail->bgView->backgroundColor(), graphics::Color::fromRGB(255, 0, 0));
    // The word red is not taken as a colour, so this tile falls back to gray, while #FF0000 on the
    // tile before it is read as hex.
    EXPECT_EQ(messages->bgView->backgroundColor(), graphics::Color::gray());
    EXPECT_EQ(mail->bgView->layer().cornerRadius, 5);
    // Icons arrive some time after the layout. The second channel has no icon in its JSON and is
    // left out, since waiting for it would run until the pump gives up.
    ASSERT_TRUE(test::pumpUntil([&] { return mail->icon->image() && chat->icon->image(); }));
    EXPECT_EQ(mail->icon->contentMode(), ui::ImageView::ContentMode::ScaleAspectFit);
}

TEST_F(InviteDetails, ATappedChannelPostsOnceWithItsCellAsSender)
{
    auto cell = sharingCell();
    cell->collectionView->setFrame({ 0, 0, 330, 200 });
    const auto reply = decoded(std::string(R"({"success":true,)") + threeOptions() + "}");
    // A reused cell is configured again and again. If each fill added one more tap action, the
    // single tap below would post three times instead of once.
    for (int fill = 0; fill < 3; ++fill)
        cell->configure(reply, 1);
    std::vector<notify::Notification> posted;
    // No sender is named in the registration, so the check of the posted object below really tells
    // who posted.
    auto observation = notify::NotificationCenter::defaultCenter().addObserver(
        "SocailShareNotificationIdentifier", nullptr, [&](const notify::Notification& n) { posted.push_back(n); });
    auto mail = item(*cell, 0);
    ASSERT_TRUE(mail);
    EXPECT_TRUE(ui::tap(mail->title));
    ASSERT_EQ(posted.size(), 1u);
    // The sender is the sharing cell and not the tapped tile. With this pointer a screen can tell
    // its own channels from those of another screen that listens for the same name.
    EXPECT_EQ(posted[0].object, static_cast<const void*>(cell.get()));
    EXPECT_TRUE(posted[0].userInfo.is_null());
    // Outside the title, which covers the item's centre: the item is only deselected.
    auto messages = item(*cell, 1);
    ASSERT_TRUE(messages);
    EXPECT_TRUE(ui::tap(messages, messages->icon->center()));
    EXPECT_TRUE(cell->collectionView->indexPathsForSelectedItems().empty());
    EXPECT_EQ(posted.size(), 1u);
}

TEST_F(InviteDetails, LoadsItsOfferAndShowsTheBannerAndTheChannels)
{
    // No offer id is passed on this way in, so both the offer request and the share-link request
    // of this screen carry 0.
    Ruvo::sharedInstance().openRuvoInviteDetailsPage(host.navigation);
    auto byNib = std::dynamic_pointer_cast<RuvoInviteEarnDetailsVC>(host.navigation->topViewController());
    ASSERT_TRUE(byNib);
    EXPECT_TRUE(requested("/api/offer_details/0"));
    ASSERT_TRUE(loaded(*byNib));
    EXPECT_EQ(byNib->bottomBtn->layer().borderColor, primary());
    EXPECT_EQ(byNib->bottomBtn->layer().borderWidth, 1);
    EXPECT_EQ(byNib->bottomBtn->layer().cornerRadius, 15);
    EXPECT_EQ(byNib->inviteAndEarnDetailsListView->separatorColor(), graphics::Color::clear());
    // The reply has to be in place before shareCode, which sends the request.
    sandbox().script("GET", "/api/get_share_link?offer_id=0", { .status = 200, .body = R"({"success":true,"message":"Zero"})" });
    byNib->shareCode();
    EXPECT_EQ(sheetTexts(), std::vector<std::string> { "Zero" });
    EXPECT_EQ(requestCount("/api/get_share_link?offer_id=0"), 1u);
    host.navigation->dismiss(false);
    // With this details screen still on the stack top, openById below could return it in place of
    // the one for offer 12.
    host.navigation->popToRootViewController(false);

    // The texts carry tags and an entity, so the banner checks show what remains after conversion:
    // the bold tag goes and &amp; turns into a plain ampersand. There are two button_text members,
    // one beside the offer and one inside it, and they end up in different places.
    sandbox().script("GET", "/api/offer_details/12",
        { .status = 200,
            .body = std::string(R"({"success":true,"button_text":"Invite","offer":{"id":99,)"
                                R"("description":"<b>Earn</b> coins","details":"<p>Share &amp; earn</p>",)"
                                R"("button_text":"<i>CODE12</i>","image_url":"{{base}}/images/referral_banner.png"},)")
                + threeOptions() + "}" });
    auto screen = openById(12);
    // The load is still running at this point, and the screen already accepts touches.
    EXPECT_FALSE(screen->loaderLbl->isHidden());
    EXPECT_TRUE(screen->view()->isUserInteractionEnabled());
    ASSERT_TRUE(loaded(*screen));
    // The screen puts two spaces on either side of the outer button_text.
    EXPECT_EQ(screen->bottomBtn->currentTitle(), "  Invite  ");
    EXPECT_EQ(screen->bottomBtn->titleColor(ui::ControlState::Normal), primary());
    auto& table = *screen->inviteAndEarnDetailsListView;
    ASSERT_EQ(table.numberOfRows(0), 1);
    ASSERT_EQ(table.numberOfRows(1), 1);
    EXPECT_EQ(table.rectForRow({ 1, 0 }).height(), 550);
    EXPECT_EQ(table.rectForRow({ 0, 0 }).y(), 10) << "under a 10-point header";
    auto header = table.headerView(0);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->backgroundColor(), graphics::Color::clear());
    auto banner = row<InviteDetailBannerCell>(table, { 0, 0 });
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->offerDescription->text(), "Earn coins");
    EXPECT_EQ(banner->offerDetails->text(), "Share & earn");
    // The code is the button_text inside the offer, with its tags removed and one space put in
    // front.
    EXPECT_EQ(banner->shareCode->text(), " CODE12");
    EXPECT_EQ(banner->bgView->backgroundColor(), primary());
    ASSERT_TRUE(test::pumpUntil([&] { return banner->banner->image() != nullptr; }));
    auto grid = channels(*screen);
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->collectionView->numberOfItems(0), 3);

    // The title button pushes the history screen. It is popped again by hand so that backAction
    // starts from the details screen and must lead to the root.
    screen->titleBtn->sendActions(ui::ControlEvent::TouchUpInside);
    EXPECT_TRUE(std::dynamic_pointer_cast<ReferralHistoryVC>(host.navigation->topViewController()));
    EXPECT_TRUE(host.navigation->operations().back().animated);
    host.navigation->popViewController(false);
    screen->backAction();
    EXPECT_EQ(host.navigation->topViewController(), host.root);
    EXPECT_TRUE(host.navigation->operations().back().animated);
}

TEST_F(InviteDetails, NoChannelsNoSecondRow)
{
    // This controller is never shown. It supplies the title that the bottom button has before a
    // reply arrives, so the second case can compare with it instead of repeating the text.
    const auto built = ui::ScreenRegistry::shared().makeController<RuvoInviteEarnDetailsVC>("RuvoInviteEarnDetailsVC");
    built->loadViewIfNeeded();
    // The reply's button text titles the bottom button; without one it keeps its title.
    for (const auto& [reply, title] : { std::pair { R"({"success":true,"button_text":"Refer","offer":{}})", std::string("  Refer  ") },
             std::pair { R"({"success":true,"offer":{},"share_options":[]})", built->bottomBtn->currentTitle() } }) {
        SCOPED_TRACE(reply);
        sandbox().script("GET", "/api/offer_details/12", { .status = 200, .body = reply });
        auto screen = openById(12);
        ASSERT_TRUE(loaded(*screen));
        EXPECT_EQ(screen->bottomBtn->currentTitle(), title);
        // The banner row is there even for an empty offer, while section 1 has no rows both when
        // share_options is missing and when it is an empty list.
        EXPECT_EQ(screen->inviteAndEarnDetailsListView->numberOfRows(0), 1);
        EXPECT_EQ(screen->inviteAndEarnDetailsListView->numberOfRows(1), 0);
        host.navigation->popToRootViewController(false);
    }
}

TEST_F(InviteDetails, LoadFailuresEndTheLoading)
{
    // The arrange step runs inside the loop, just before the screen opens, because several cases
    // script the same path and would overwrite one another if they all ran up front. A null alert
    // skips the alert checks.
    const struct {
        const char* name;
        std::function<void()> arrange;
        const char* alert;
    } cases[] = {
        { "refused with a message",
            [] { sandbox().script("GET", "/api/offer_details/12", { .status = 200, .body = R"({"success":false,"message":"Gone"})" }); },
            "Gone" },
        { "refused without one",
            [] { sandbox().script("GET", "/api/offer_details/12", { .status = 200, .body = R"({"success":false})" }); }, nullptr },
        { "undecodable", [] { sandbox().script("GET", "/api/offer_details/12", { .status = 200, .body = "[]" }); }, nullptr },
        { "connection refused", [] { refuseConnections(); }, nullptr },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        // Capturing starts before the screen opens, so lines logged at any time during the load
        // are counted.
        log::Capture console;
        auto screen = openById(12);
        ASSERT_TRUE(loaded(*screen));
        // The undecodable body is valid JSON, but an array where an object is needed, so decoding
        // fails and is logged once. A refusal decodes normally, and a refused connection logs
        // nothing with this path either.
        EXPECT_EQ(console.count("offer_details"), std::string(c.name) == "undecodable" ? 1u : 0u);
        if (c.alert) {
            auto alert = presented();
            ASSERT_TRUE(alert);
            EXPECT_EQ(alert->title(), "Alert");
            EXPECT_EQ(alert->message(), c.alert);
            alert->tap("OK");
            ASSERT_TRUE(screen->jsonData);
            EXPECT_EQ(screen->jsonData->message, "Gone") << "the refusal is kept";
        }
        // Restored after each case, whatever the case changed, so that later requests go to the
        // test server again.
        Ruvo::MAIN_URL.set(url("/api/"));
        host.navigation->dismiss(false);
        host.navigation->popToRootViewController(false);
    }
    // Without a network the user gets an alert, and its button takes the screen off the stack
    // again.
    setOnline(false);
    Ruvo::sharedInstance().openRuvoInviteDetailsPage(host.navigation);
    auto offline = presented();
    ASSERT_TRUE(offline);
    EXPECT_EQ(offline->title(), "No Internet Connection");
    offline->tap("OK");
    EXPECT_TRUE(test::pumpUntil([&] { return host.navigation->topViewController() == host.root; }));
}

TEST_F(InviteDetails, EveryShareControlSendsOneRequestForTheScreensOffer)
{
    // The offer in the reply has id 99, but the screen was opened for 12. The link must be
    // requested for 12: a request built from the reply's id would miss the script below and leave
    // the count at 0.
    sandbox().script("GET", "/api/offer_details/12",
        { .status = 200, .body = std::string(R"({"success":true,"offer":{"id":99,"button_text":"C"},)") + threeOptions() + "}" });
    sandbox().script("GET", "/api/get_share_link?offer_id=12", { .status = 200, .body = R"({"success":true,"message":"Share me"})" });
    auto screen = openById(12);
    ASSERT_TRUE(loaded(*screen));
    auto& table = *screen->inviteAndEarnDetailsListView;
    auto grid = channels(*screen);
    ASSERT_TRUE(grid);
    // Asks the screen for the row again, as a reload would. If a fill added another handler, one
    // tap would send more than one request and the count below would not be 1. The banner row gets
    // the same treatment.
    for (int fill = 0; fill < 2; ++fill)
        screen->cellForRow(table, { 1, 0 });
    auto banner = row<InviteDetailBannerCell>(table, { 0, 0 });
    ASSERT_TRUE(banner);
    for (int fill = 0; fill < 2; ++fill)
        screen->cellForRow(table, { 0, 0 });

    // Three ways to the same request: a channel goes through the notification from its cell, the
    // others are the band in the banner and the bottom button.
    const std::function<void()> taps[] = {
        [&] { ui::tap(item(*grid, 0)->title); },
        [&] { ui::tap(banner->bgView); },
        [&] { screen->bottomBtn->sendActions(ui::ControlEvent::TouchUpInside); },
    };
    for (std::size_t i = 0; i < std::size(taps); ++i) {
        SCOPED_TRACE(i);
        // Forgets the requests of the previous tap, so that each control is counted by itself.
        sandbox().clearRequests();
        taps[i]();
        // Nothing is pumped between the tap and this check, so the alert must be up by the time
        // the tap returns. The sheet follows once the reply is in.
        EXPECT_EQ(std::dynamic_pointer_cast<ui::AlertController>(host.navigation->presentedViewController())->message(),
            " Generating Share Link");
        EXPECT_EQ(sheetTexts(), std::vector<std::string> { "Share me" });
        // A surplus request could go out late; settling before the count gives it time to show.
        settle();
        EXPECT_EQ(requestCount("/api/get_share_link?offer_id=12"), 1u);
        host.navigation->dismiss(false);
    }
}

// A finger used to reach the bottom button under the generating alert: two
// taps, two requests.
TEST_F(InviteDetails, UnderTheGeneratingAlertASecondTapOnTheBottomButtonReachesNothing)
{
    sandbox().script("GET", "/api/offer_details/12", { .status = 200, .body = R"({"success":true,"offer":{"id":99}})" });
    sandbox().script("GET", "/api/get_share_link?offer_id=12", { .status = 200, .body = R"({"success":true,"message":"Share me"})" });
    auto screen = openById(12);
    ASSERT_TRUE(loaded(*screen));
    sandbox().clearRequests();
    // A tap, unlike sendActions, looks for what lies under the finger and reports whether it
    // reached the view. That is what makes the second tap below meaningful.
    ASSERT_TRUE(ui::tap(screen->bottomBtn));
    auto generating = std::dynamic_pointer_cast<ui::AlertController>(host.navigation->presentedViewController());
    ASSERT_TRUE(generating);
    EXPECT_EQ(generating->message(), " Generating Share Link");
    EXPECT_FALSE(ui::tap(screen->bottomBtn)) << "the alert covers it";
    EXPECT_EQ(sheetTexts(), std::vector<std::string> { "Share me" });
    settle();
    EXPECT_EQ(requestCount("/api/get_share_link?offer_id=12"), 1u);
    host.navigation->dismiss(false);
}

TEST_F(InviteDetails, ShareRepliesThatGiveNoSheetLeaveTheScreenUsable)
{
    // A case without a reply refuses the connection instead of scripting one.
    const struct {
        const char* name;
        std::optional<std::string> reply;
        const char* alert;
    } cases[] = {
        { "refused", R"({"success":false,"message":"Later"})", "Later" },
        { "not JSON", "oops", nullptr },
        { "no Boolean success", R"({"success":"yes","message":"m"})", nullptr },
        { "connection refused", std::nullopt, nullptr },
    };
    // A success without any offer still counts as loaded, and sharing works from the id the screen
    // was opened with.
    sandbox().script("GET", "/api/offer_details/12", { .status = 200, .body = R"({"success":true})" });
    auto screen = openById(12);
    ASSERT_TRUE(loaded(*screen));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.reply)
            sandbox().script("GET", "/api/get_share_link?offer_id=12", { .status = 200, .body = *c.reply });
        else
            refuseConnections();
        log::Capture console;
        screen->shareCode();
        if (c.alert) {
            // The generating alert may still be on screen, so the wait is for the server's own
            // text and not just for some alert.
            ASSERT_TRUE(test::pumpUntil([&] {
                auto shown = std::dynamic_pointer_cast<ui::AlertController>(host.navigation->presentedViewController());
                return shown && shown->message() == c.alert;
            }));
            presented()->tap("OK");
        }
        // Each case has to end with nothing presented. For the replies that bring no message this
        // means that the generating alert goes away by itself.
        EXPECT_TRUE(test::pumpUntil([&] { return !host.navigation->presentedViewController(); }));
        EXPECT_TRUE(screen->view()->isUserInteractionEnabled());
        // Broken JSON, a success that is not a Boolean and a refused connection are logged once
        // each. A refusal is a proper answer and is not logged. This differs from loading the
        // offer, where a refused connection logs nothing with the path.
        EXPECT_EQ(console.count("get_share_link"), std::string(c.name) == "refused" ? 0u : 1u);
        Ruvo::MAIN_URL.set(url("/api/"));
    }
}

TEST_F(InviteDetails, OnlyTheScreenWhoseChannelWasTappedShares)
{
    sandbox().script("GET", "/api/offer_details/12",
        { .status = 200, .body = std::string(R"({"success":true,"offer":{},)") + threeOptions() + "}" });
    sandbox().script("GET", "/api/get_share_link?offer_id=12", { .status = 200, .body = R"({"success":true,"message":"Top"})" });
    // Both screens stand for offer 12 and stay alive together, so the request's path cannot tell
    // them apart. The count of one further down shows that only one of them answered.
    auto below = openById(12);
    ASSERT_TRUE(loaded(*below));
    // The top one from its nib: a screen pushed from the storyboard scene is
    // held elsewhere after it is popped.
    auto top = push<RuvoInviteEarnDetailsVC>("RuvoInviteEarnDetailsVC",
        [](RuvoInviteEarnDetailsVC& screen) { screen.offerId = 12; });
    ASSERT_TRUE(loaded(*top));
    auto grid = channels(*top);
    ASSERT_TRUE(grid);
    sandbox().clearRequests();
    ui::tap(item(*grid, 0)->title);
    EXPECT_EQ(sheetTexts(), std::vector<std::string> { "Top" });
    settle();
    EXPECT_EQ(requestCount("/api/get_share_link?offer_id=12"), 1u);
    host.navigation->dismiss(false);

    // A released screen hears nothing, and a stranger's post starts nothing.
    std::weak_ptr<RuvoInviteEarnDetailsVC> released = top;
    host.navigation->popViewController(false);
    top.reset();
    // The test's own references to the screen and to its cell must both go first. Only then does
    // an expired weak pointer show that nothing else, such as the notification center, keeps the
    // screen alive.
    grid.reset();
    EXPECT_TRUE(test::pumpUntil([&] { return released.expired(); }));
    sandbox().clearRequests();
    // The address of a local serves as a sender that is no screen's cell, and the second post has
    // no sender at all. The lower screen is still open and has to ignore both.
    int stranger = 0;
    notify::NotificationCenter::defaultCenter().post("SocailShareNotificationIdentifier", &stranger);
    notify::NotificationCenter::defaultCenter().post("SocailShareNotificationIdentifier");
    settle();
    EXPECT_FALSE(host.navigation->presentedViewController());
    EXPECT_EQ(requestCount("/api/get_share_link?offer_id=12"), 0u);
}

TEST_F(InviteDetails, AClosedScreenIsReleasedWhileItsOfferLoads)
{
    // The reply is held back under a key, so the load is still pending when the screen is let go.
    // It is a refusal with a message, the kind that shows an alert on an open screen.
    sandbox().script("GET", "/api/offer_details/12",
        { .status = 200, .body = R"({"success":false,"message":"Late"})", .heldUntil = "offer" });
    auto screen = push<RuvoInviteEarnDetailsVC>("RuvoInviteEarnDetailsVC",
        [](RuvoInviteEarnDetailsVC& details) { details.offerId = 12; });
    ASSERT_TRUE(requested("/api/offer_details/12"));
    // The pointer is moved into the helper, since a copy left here would itself keep the screen
    // alive.
    EXPECT_TRUE(releasedWhileItsReplyIsLate(std::move(screen), "offer"));
}

// A channel item reused for a channel without a usable icon used to keep the
// icon of the channel it showed before.
TEST_F(InviteDetails, AReusedChannelShowsNoEarlierChannelsIcon)
{
    // Three ways to have no usable icon: no member at all, an empty value, and a text that is not
    // an address.
    const std::string unusable[] = { "", R"(,"icon":"")", R"(,"icon":"not an address")" };
    std::string options;
    // Items 0 to 23 share one picture. Items 24 to 47 take the unusable forms in turn: 24 % 3 = 0
    // has no member, 25 an empty value, 26 a bad address. The number in the title later tells
    // which channel a tile shows.
    for (int i = 0; i < 48; ++i) {
        const auto icon = i < 24 ? R"(,"icon":")" + url("/images/share_mail.png") + R"(")" : unusable[i % 3];
        options += std::string(i ? "," : "") + R"({"text":"C)" + std::to_string(i) + R"(","color":"#F00")" + icon + "}";
    }
    sandbox().script("GET", "/api/offer_details/12",
        { .status = 200, .body = R"({"success":true,"offer":{"id":12},"share_options":[)" + options + "]}" });
    auto screen = openById(12);
    ASSERT_TRUE(screen && loaded(*screen));
    auto grid = channels(*screen);
    ASSERT_TRUE(grid);
    auto& collection = *grid->collectionView;
    collection.layoutIfNeeded();
    // Holding these pointers keeps the first tiles alive, so a match further down means the very
    // same tile and not a new one at a freed address.
    const auto before = collection.visibleCells();
    ASSERT_FALSE(before.empty());
    for (const auto& cell : before) {
        auto shown = std::dynamic_pointer_cast<ShareOptionsCell>(cell);
        // Each tile must have its picture before the scroll, or there would be nothing that could
        // be left over.
        ASSERT_TRUE(shown && test::pumpUntil([&] { return shown->icon->image() != nullptr; }));
    }

    // At two tiles a line the 48 channels take 24 lines, or 24 * 40 + 23 * 10 = 1190 points plus
    // insets, so 5000 points reach the last items.
    ASSERT_TRUE(collection.drag({ 0, 5000 }));
    collection.layoutIfNeeded();
    settle();
    // Counts the tiles that were also visible before the drag. Without this the loop could pass on
    // new tiles alone, which have no earlier icon to keep.
    int reused = 0;
    for (int i = 24; i < 48; ++i) {
        auto shown = std::dynamic_pointer_cast<ShareOptionsCell>(collection.cellForItem({ 0, i }));
        if (!shown)
            continue;
        SCOPED_TRACE(i);
        reused += std::ranges::find(before, shown) != before.end();
        EXPECT_EQ(shown->title->currentTitle(), "C" + std::to_string(i));
        EXPECT_FALSE(shown->icon->image());
    }
    EXPECT_GT(reused, 0) << "items that showed an icon are reused";
}

// The share band used to sit at the foot of a 550-point banner row, some 195
// points under the sample's texts, and pushed the channels down so far that
// the second line of tiles was cut by the table's edge.
TEST_F(InviteDetails, TheBandAndTheChannelsFollowTheOffersTexts)
{
    // This test scripts no reply of its own and relies on the one the sandbox has for offer 42,
    // which must bring three channels.
    auto screen = openById(42);
    ASSERT_TRUE(loaded(*screen));
    auto& table = *screen->inviteAndEarnDetailsListView;
    host.window->layoutIfNeeded();
    auto banner = row<InviteDetailBannerCell>(table, { 0, 0 });
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->bgView->frame().y(), banner->offerDetails->frame().maxY() + 16) << "the band under the details";
    EXPECT_EQ(banner->frame().height(), banner->bgView->frame().maxY() + 16) << "the row ends under the band";
    // Asks for the height the text needs at the label's present width; a label at least that tall
    // cuts no line.
    EXPECT_GE(banner->offerDetails->frame().height(), banner->offerDetails->sizeThatFits({ banner->offerDetails->frame().width(), 0 }).height)
        << "the details whole";

    // The channels helper is avoided on purpose here: it scrolls the row to the top, and the point
    // is that the row is visible without that.
    auto grid = row<InviteDetailsSharingOptCell>(table, { 1, 0 });
    ASSERT_TRUE(grid) << "the channels in sight without scrolling";
    EXPECT_EQ(grid->frame().y(), banner->frame().maxY() + 10) << "under the section's header";
    grid->collectionView->layoutIfNeeded();
    ASSERT_EQ(grid->collectionView->numberOfItems(0), 3);
    // A scrolling view's bounds move with its offset, so these are the edges of the visible part
    // in the same coordinates that convert gives for the tiles.
    const auto shown = table.bounds();
    for (int index = 0; index < 3; ++index) {
        auto tile = item(*grid, index);
        ASSERT_TRUE(tile) << index;
        SCOPED_TRACE(tile->title->currentTitle());
        const auto topLeft = tile->convert({ 0, 0 }, &table);
        const auto bottomRight = tile->convert({ tile->bounds().width(), tile->bounds().height() }, &table);
        EXPECT_GE(topLeft.y, shown.y());
        EXPECT_LE(bottomRight.y, shown.maxY()) << "the tile whole in the table's sight";
    }
}

// A channel item reused for a channel without a colour used to keep the tile
// colour of the channel it showed before.
TEST_F(InviteDetails, AReusedChannelShowsWhatAFreshChannelShows)
{
    // The argument goes in straight after the text member, so it must bring its own comma. An
    // empty argument leaves the colour out.
    const auto options = [](const std::string& colour) {
        std::string list;
        for (int i = 0; i < 6; ++i)
            list += std::string(i ? "," : "") + R"({"text":"C)" + std::to_string(i) + "\"" + colour + "}";
        return R"({"success":true,"offer":{"id":12},"share_options":[)" + list + "]}";
    };
    auto cell = sharingCell();
    cell->configure(decoded(options(R"(,"color":"#FF0000")")), 1);
    cell->collectionView->layoutIfNeeded();
    // The same cell is filled a second time inside the helper, first with red tiles and now
    // without colours, and the helper reports what the items show afterwards.
    const auto reused
        = test::itemsShownWhenRefilled(*cell->collectionView, [&] { cell->configure(decoded(options("")), 1); });

    // A cell that has shown nothing before is the yardstick, so the look of a channel without a
    // colour need not be spelled out here.
    auto fresh = sharingCell();
    fresh->configure(decoded(options("")), 1);
    EXPECT_EQ(reused, test::itemsShown(*fresh->collectionView));
}
