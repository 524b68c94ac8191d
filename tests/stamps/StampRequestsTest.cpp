/*
 * Drives the stamps screen's request and gift buttons against the sandbox server and checks the
 * alerts, share sheets and HTTP requests that follow. A test loads the screen with loaded(),
 * scripts the reply of the endpoint it is about, taps, and then waits for a presented controller
 * or for the logged request. The sandbox's scripts and request log outlast a single tap, so the
 * loops script each case anew and clear the log where they wait for or count requests. Before
 * checking that a reply showed nothing, a test calls settle(), since an absence seen while the
 * reply is still on its way would prove nothing.
 */
#include "stamps/StampsScreenFixture.h"

#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>

#include <nlohmann/json.hpp>

using namespace ruvo;
using Item = ui::ActivityViewController::Item;

namespace {

class StampRequests : public test::StampsScreenFixture {
protected:
    // Campaign 42 with a stamp held once (id 4) and one held twice (id 5).
    std::shared_ptr<StampsVC> loaded()
    {
        // Scripted before opened(), because opening the screen sends the stamps request. The two
        // counts sit on either side of the gift rule: the stamp with count 1 must be kept, the one
        // with count 2 may be given. The id 42 comes back later as campaign_id in the request and
        // gift addresses.
        scriptStamps(stampsReply(R"("id":42,"stamps":[{"id":4,"logo":")" + url("/images/star.png")
            + R"(","count":1},{"id":5,"logo":")" + url("/images/gem.png") + R"(","count":2}])"));
        return opened();
    }

    static void tapRequest(const StampsVC& screen)
    {
        // stampsRow() scrolls the table to section 0 before it looks the row up, so the tap works
        // wherever an earlier step left the table.
        stampsRow(screen)->requestBtn->sendActions(ui::ControlEvent::TouchUpInside);
    }
    static void tapGift(const StampsVC& screen)
    {
        stampsRow(screen)->giftBtn->sendActions(ui::ControlEvent::TouchUpInside);
    }

    // Taps the stamp at `index` of the gift picker.
    static void give(const StampsVC& screen, int index)
    {
        // The layout pass brings the picker's items up to date before one is selected. select()
        // has to succeed even for a stamp that may not be given: the refusal is then the screen's
        // decision, seen by the missing POST, and not a tap that missed.
        screen.stampsCollection->layoutIfNeeded();
        EXPECT_TRUE(screen.stampsCollection->select({ 0, index }));
    }

    static void scriptGift(const std::string& body, double delaySeconds = 0)
    {
        // A delay keeps the gift unanswered for that long, which gives a test time to tap again
        // while the first gift is still running.
        sandbox().script("POST", kGiftPath, { .status = 200, .body = body, .delaySeconds = delaySeconds });
    }

    static void settle() { test::settleRequests(); }
};

} // namespace

TEST_F(StampRequests, TheRequestSharesTheMessageAndTheLastLinkOfTheText)
{
    auto screen = loaded();
    ASSERT_TRUE(screen);
    struct Case {
        std::optional<std::string> shareLink;
        Item link;
    };
    const Case cases[] = {
        { "Open https://a.example/s/1 or https://b.example/s/2.", Item::url("https://b.example/s/2") },
        // An address already is shared as it stands: its escape and fragment intact.
        { "https://a.example/s?n=a%20b#top", Item::url("https://a.example/s?n=a%20b#top") },
        { "https://a.example/\u00e4", Item::url("https://a.example/%C3%A4") },
        // A host name without a scheme is no address a share target could open.
        { "Ask at www.a.example/s/3", Item::text("www.a.example/s/3") },
        { "no link here", Item::absent() },
        { std::nullopt, Item::absent() },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shareLink.value_or("(absent)"));
        nlohmann::json body = { { "success", true }, { "message", "Send me a stamp" } };
        // A case without a link leaves the member out of the body altogether instead of sending
        // null.
        if (c.shareLink)
            body["share_link"] = *c.shareLink;
        sandbox().script("GET", kRequestPath, { .status = 200, .body = body.dump() });
        // Cleared for each case, so that the single request counted below is the one this tap
        // sent.
        sandbox().clearRequests();
        tapRequest(*screen);
        auto sheet = presented<ui::ActivityViewController>(*screen);
        ASSERT_TRUE(sheet);
        // The list has two entries in every case. Without a link the second one is Item::absent(),
        // so the message keeps its place and the length does not change.
        EXPECT_EQ(sheet->items(), (std::vector<Item> { Item::text("Send me a stamp"), c.link }));
        EXPECT_EQ(sheet->popoverSourceView(), screen->view());
        const auto sent = requests("GET", kRequestPath);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_TRUE(sent[0].target.ends_with("request_stamp?campaign_id=42")) << sent[0].target;
        // The sheet has to go before the next round, otherwise presented() would find this one at
        // once and compare it with the next case's items.
        sheet->dismiss(false);
    }
}

TEST_F(StampRequests, ARefusedOrUnreadableRequestShowsOnlyTheServersMessage)
{
    auto screen = loaded();
    ASSERT_TRUE(screen);
    // The refusal is carried by the body alone; the HTTP status is still 200.
    sandbox().script("GET", kRequestPath, { .status = 200, .body = R"({"success":false,"message":"Try tomorrow"})" });
    tapRequest(*screen);
    auto alert = presented<ui::AlertController>(*screen);
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), "Alert");
    EXPECT_EQ(alert->message(), "Try tomorrow");
    EXPECT_TRUE(alert->tap("OK"));
    // OK on a refusal leads nowhere, unlike OK on a gift's message, which can open a share sheet.
    EXPECT_EQ(screen->presentedViewController(), nullptr);

    // Three ways to end up with nothing to show: a refusal that decodes but has no message, a body
    // that is not JSON, and JSON without the required success member. The message of the third
    // must not be shown, as the whole reply fails to decode.
    for (const char* body : { R"({"success":false})", "<html>503</html>", R"({"message":"no success"})" }) {
        SCOPED_TRACE(body);
        // A new capture for each body keeps the console line of one case from counting for the
        // next.
        log::Capture console;
        sandbox().script("GET", kRequestPath, { .status = 200, .body = body });
        tapRequest(*screen);
        // Nothing will be presented that the test could wait for, so it first makes sure that the
        // request went out and then lets the reply be handled.
        ASSERT_TRUE(sandbox().waitForRequest("GET", kRequestPath, 5));
        settle();
        EXPECT_EQ(screen->presentedViewController(), nullptr);
        // Only the body that decodes may leave the console quiet. The string_view makes this a
        // comparison of characters, where comparing the plain pointers would depend on how the
        // literals are stored.
        EXPECT_EQ(console.contains("request_stamp: reply does not decode"), std::string_view(body) != R"({"success":false})");
        // With the old entry gone, the next wait is met by the next body's request and not by this
        // one.
        sandbox().clearRequests();
    }
}

TEST_F(StampRequests, TheGiftPickerGivesAStampHeldMoreThanOnceOncePerTap)
{
    auto screen = loaded();
    ASSERT_TRUE(screen);
    // Tapped twice on purpose: the second tap must leave the pop-up open, so the button opens and
    // does not toggle.
    tapGift(*screen);
    tapGift(*screen);
    EXPECT_FALSE(screen->transparentView->isHidden());
    EXPECT_FALSE(screen->giftView->isHidden());

    // The picker marks what can be given. The stamp held once is faded to 0.3 and shows no number;
    // the one held twice is fully opaque and shows its count.
    auto once = item(*screen->stampsCollection, 0);
    auto twice = item(*screen->stampsCollection, 1);
    ASSERT_TRUE(once && twice);
    EXPECT_EQ(once->stampImg->alpha(), 0.3);
    EXPECT_TRUE(once->showCount->isHidden());
    EXPECT_EQ(twice->stampImg->alpha(), 1.0);
    EXPECT_EQ(twice->showCount->text(), "2");

    // The tap itself succeeds inside give(), and still no gift may be posted after things have
    // settled.
    give(*screen, 0);
    settle();
    EXPECT_TRUE(requests("POST", kGiftPath).empty()) << "a stamp held once is kept";

    // The reply is held back for a second, so both taps that follow land while the first gift is
    // still unanswered.
    scriptGift(R"({"success":true})", 1);
    give(*screen, 1);
    give(*screen, 1);
    auto gift = sandbox().waitForRequest("POST", kGiftPath, 5);
    ASSERT_TRUE(gift);
    EXPECT_TRUE(gift->target.ends_with("gift_stamp?campaign_id=42")) << gift->target;
    // The id is that of the second stamp, 5. Comparing parsed JSON ignores spacing and member
    // order, which is why the line break of the pretty printed body is checked separately on the
    // raw text.
    EXPECT_EQ(nlohmann::json::parse(gift->body), (nlohmann::json { { "gift", { { "id", 5 }, { "share_token", 0 } } } }));
    EXPECT_NE(gift->body.find('\n'), std::string::npos) << "pretty printed";
    EXPECT_EQ(gift->header("X-EXT-UID"), "");
    settle();
    EXPECT_EQ(requests("POST", kGiftPath).size(), 1u) << "a second tap before the reply gives nothing";

    // Once answered, the stamp can be given again.
    ASSERT_TRUE(test::pumpUntil([&] {
        give(*screen, 1);
        return requests("POST", kGiftPath).size() == 2;
    }));

    screen->closeGiftViewAction();
    EXPECT_TRUE(screen->transparentView->isHidden());
    EXPECT_TRUE(screen->giftView->isHidden());
}

TEST_F(StampRequests, AGiftReplyShowsItsMessageAndOKSharesItsLink)
{
    auto screen = loaded();
    ASSERT_TRUE(screen);
    tapGift(*screen);
    scriptGift(R"({"success":true,"message":"Gift sent","share_link":"https://s.example/g/9"})");
    give(*screen, 1);
    auto alert = presented<ui::AlertController>(*screen);
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), "Alert");
    EXPECT_EQ(alert->message(), "Gift sent");
    EXPECT_TRUE(alert->tap("OK"));
    auto sheet = presented<ui::ActivityViewController>(*screen);
    ASSERT_TRUE(sheet);
    // The text in the sheet is not the reply's message: "Gift sent" goes to the alert, and "Hi
    // there" goes out with the link.
    EXPECT_EQ(sheet->items(), (std::vector<Item> { Item::text("Hi there"), Item::url("https://s.example/g/9") }));
    EXPECT_EQ(sheet->popoverSourceView(), screen->view());
    EXPECT_FALSE(screen->giftView->isHidden()) << "the gift pop-up stays open";
    sheet->dismiss(false);

    struct Case {
        const char* body;
        const char* alert; // null: nothing shown
        bool consoleLine;
    };
    // A success without a message is silent and is no error. The last four bodies do not read as a
    // gift reply, because of their shape, their syntax or the type of one member, and each leaves
    // a console line instead of an alert. The "x" beside the wrongly typed success is therefore
    // not shown.
    const Case cases[] = {
        { R"({"success":true})", nullptr, false },
        { R"({"success":false,"message":"No stamps left"})", "No stamps left", false },
        { R"([1,2])", nullptr, true },
        { "not json", nullptr, true },
        { R"({"success":"yes","message":"x"})", nullptr, true },
        { R"({"success":false,"message":7})", nullptr, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        log::Capture console;
        // The first gift is already in the log and would satisfy the wait below before this case's
        // own gift was sent.
        sandbox().clearRequests();
        scriptGift(c.body);
        give(*screen, 1);
        ASSERT_TRUE(sandbox().waitForRequest("POST", kGiftPath, 5));
        if (c.alert) {
            auto shown = presented<ui::AlertController>(*screen);
            ASSERT_TRUE(shown);
            EXPECT_EQ(shown->message(), c.alert);
            EXPECT_TRUE(shown->tap("OK"));
            // Settling also matters for the next round, since a tap made while a gift is
            // unanswered is ignored.
            settle();
            EXPECT_EQ(screen->presentedViewController(), nullptr) << "its OK does nothing more";
            continue;
        }
        settle();
        EXPECT_EQ(screen->presentedViewController(), nullptr);
        EXPECT_EQ(console.contains("gift_stamp"), c.consoleLine);
    }
}

// A "share_link" of any scheme used to go to the share sheet as an address:
// only a web address does, anything else goes as plain text.
TEST_F(StampRequests, OKOnAGiftSharesOnlyAWebAddressAsAnAddress)
{
    auto screen = loaded();
    ASSERT_TRUE(screen);
    tapGift(*screen);
    struct Case {
        const char* shareLink; // JSON value, null: left out
        std::optional<Item> link; // null: no sheet
    };
    const Case cases[] = {
        { R"("http://s.example/g/9")", Item::url("http://s.example/g/9") },
        { R"("HTTPS://S.example/g/9")", Item::url("HTTPS://S.example/g/9") },
        { R"("file:///etc/passwd")", Item::text("file:///etc/passwd") },
        { "\"javascript:alert(document.cookie)\"", Item::text("javascript:alert(document.cookie)") },
        { R"("not a url")", Item::text("not a url") },
        { R"("")", Item::absent() },
        { nullptr, std::nullopt },
        { "9", std::nullopt },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shareLink ? c.shareLink : "(absent)");
        // The link is inserted as raw JSON, so a case brings its own quotes: 9 gives
        // {"success":true,"message":"Sent","share_link":9}, and a null pointer leaves the member
        // out.
        scriptGift(std::string(R"({"success":true,"message":"Sent")")
            + (c.shareLink ? std::string(R"(,"share_link":)") + c.shareLink : "") + "}");
        give(*screen, 1);
        auto alert = presented<ui::AlertController>(*screen);
        ASSERT_TRUE(alert);
        EXPECT_TRUE(alert->tap("OK"));
        if (!c.link) {
            settle();
            EXPECT_EQ(screen->presentedViewController(), nullptr);
            continue;
        }
        auto sheet = presented<ui::ActivityViewController>(*screen);
        ASSERT_TRUE(sheet);
        EXPECT_EQ(sheet->items(), (std::vector<Item> { Item::text("Hi there"), *c.link }));
        sheet->dismiss(false);
    }
}

// Every stamps screen alive used to act on any stamps row's buttons.
TEST_F(StampRequests, OnlyTheScreenWhoseRowWasTappedActsAndOutlivesTheOther)
{
    // Both screens stay alive, one above the other on the same stack, so a tap on one row could
    // reach either of them.
    auto lower = loaded();
    ASSERT_TRUE(lower);
    std::weak_ptr<StampsVC> lowerWeak = lower;
    auto upper = opened();
    ASSERT_TRUE(upper && upper != lower);

    tapGift(*upper);
    EXPECT_FALSE(upper->giftView->isHidden());
    EXPECT_TRUE(lower->giftView->isHidden());

    sandbox().clearRequests();
    sandbox().script("GET", kRequestPath, { .status = 200, .body = R"({"success":true,"message":"m","share_link":"https://a.example/x"})" });
    tapRequest(*upper);
    auto sheet = presented<ui::ActivityViewController>(*upper);
    ASSERT_TRUE(sheet);
    sheet->dismiss(false);
    settle();
    // A single request shows that one screen acted on the tap; had both reacted, there would be
    // two.
    EXPECT_EQ(requests("GET", kRequestPath).size(), 1u);
    EXPECT_EQ(lower->presentedViewController(), nullptr);

    // The lower screen has two owners here, the navigation stack and the test, and must lose both
    // before the weak pointer can expire. The upper one then has to go on working without it.
    host.navigation->setViewControllers({ host.root, upper }, false);
    lower.reset();
    ASSERT_TRUE(test::pumpUntil([&] { return lowerWeak.expired(); }));
    // The pop-up is still open from the first tap. Unless it is closed here, the check after the
    // next tap would hold even if that tap did nothing.
    upper->closeGiftViewAction();
    tapGift(*upper);
    EXPECT_FALSE(upper->giftView->isHidden());
}

// Each request holds the screen weakly: popped while one runs, the screen is
// released at once, and the late reply finds nothing to change.
TEST_F(StampRequests, NoRequestKeepsAClosedScreenAlive)
{
    struct Case {
        const char* what;
        const char* method;
        const char* path;
    };
    const Case cases[] = {
        { "stamps", "GET", kStampsPath },
        { "stamp request", "GET", kRequestPath },
        { "gift", "POST", kGiftPath },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = c.path;
        std::shared_ptr<StampsVC> screen;
        // The stamps case has to stop at open(), because opened() waits for the loader to go, and
        // the reply that ends the loading is being held.
        if (path == kStampsPath) {
            sandbox().script(c.method, c.path, { .status = 200, .body = stampsReply(R"("id":42)"), .heldUntil = c.what });
            screen = open();
        } else {
            screen = loaded();
            ASSERT_TRUE(screen);
            sandbox().clearRequests();
            // The held reply carries a message that a living screen would show in an alert. That
            // gives the last check of the loop something to catch.
            sandbox().script(c.method, c.path,
                { .status = 200, .body = R"({"success":false,"message":"late"})", .heldUntil = c.what });
            if (path == kRequestPath) {
                tapRequest(*screen);
            } else {
                tapGift(*screen);
                give(*screen, 1);
            }
        }
        ASSERT_TRUE(screen);
        ASSERT_TRUE(sandbox().waitForRequest(c.method, c.path, 5));
        // The test's own reference and the stack's are both dropped before the reply is released.
        // If the screen expires at this point, the running request cannot be what owns it.
        std::weak_ptr<StampsVC> weak = screen;
        screen.reset();
        host.navigation->popToRootViewController(false);
        test::pump();
        EXPECT_TRUE(weak.expired());
        // The text in `what` doubles as the key under which the reply was held.
        sandbox().release(c.what);
        settle();
        EXPECT_TRUE(weak.expired());
        EXPECT_EQ(host.navigation->presentedViewController(), nullptr) << "nothing shown for the closed screen";
    }
}

// Item taps and item requests past the reply's stamps do nothing.
TEST_F(StampRequests, AGiftPickerItemPastTheStampsDoesNothing)
{
    auto screen = loaded();
    ASSERT_TRUE(screen);
    // The two stamps fill rows 0 and 1, so row 2 is the first past the end and -1 lies before the
    // start. The screen's own methods are called directly here, without going through a tap on the
    // collection.
    auto& picker = *screen->stampsCollection;
    for (const ui::IndexPath at : { ui::IndexPath { 0, 2 }, ui::IndexPath { 0, -1 } }) {
        SCOPED_TRACE(at.row);
        screen->didSelectItem(picker, at);
        // Even for such a row an item must come back, of the usual type but without a picture,
        // rather than a null pointer.
        auto item = std::dynamic_pointer_cast<StampsCollectionViewCell>(screen->cellForItem(picker, at));
        ASSERT_TRUE(item);
        EXPECT_FALSE(item->stampImg->image());
    }
    settle();
    EXPECT_TRUE(requests("POST", kGiftPath).empty());
}
