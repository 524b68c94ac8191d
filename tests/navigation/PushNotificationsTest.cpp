/*
 * Checks what the facade does with push payloads that arrive in the background and in the
 * foreground. Background payloads end in a pushed screen and sometimes in a link posted a second
 * later; foreground ones end in a toast, a pop-up, a scratch view or nothing. Most tests walk a
 * table of payloads, call the handler, confirm that nothing has changed yet, and then turn the
 * main loop before they look at the window. The scratch view also needs a reply from the sandbox,
 * so those tests wait for the request or for the kept reply in jsonData. State that outlives a
 * row, such as the store, the facade's values and the recorded requests, is reset at the start of
 * the row where it matters.
 */
#include "PushFixture.h"

#include "navigation/RuvoNotificationAlertView.h"
#include "navigation/RuvoNotificationScratchView.h"
#include "navigation/RuvoScratchPopupVC.h"
#include "navigation/RuvoVoucherLink.h"

#include <ruvo/platform/dispatch/VirtualClock.h>
#include <ruvo/platform/json/Parse.h>
#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/net/URLOpenPolicy.h>
#include <ruvo/platform/notify/NotificationCenter.h>
#include <ruvo/platform/ui/NavigationController.h>

#include <gtest/gtest.h>

using namespace ruvo;
using Json = nlohmann::json;

namespace {

// Adds to the push fixture only the clean-up of the registered address schemes, which one of its
// tests sets.
class BackgroundPayloads : public test::PushFixture {
protected:
    void TearDown() override
    {
        // The policy object is shared by the process. Clearing it here and not at the end of the
        // test body means it also happens when a fatal assertion has left the body early.
        net::URLOpenPolicy::shared().setRegisteredSchemes({});
        test::PushFixture::TearDown();
    }
};

// Adds nothing of its own; it gives the foreground tests a suite name apart from the background
// ones.
class ForegroundPayloads : public test::PushFixture { };

// The links posted as "BackgroundNotification", as an offers screen hears them.
struct BackgroundLinks {
    // Filled in step with senders: entry 0 of both comes from the same note.
    std::vector<Json> userInfos;
    std::vector<const void*> senders;
    // Declared last so that the two lists exist before the first note can arrive and are destroyed
    // after the observation. The callback keeps the address of this object, so it must stay where
    // it was built.
    notify::Observation observation = notify::NotificationCenter::defaultCenter().addObserver(
        "BackgroundNotification", nullptr, [this](const notify::Notification& note) {
            userInfos.push_back(note.userInfo);
            senders.push_back(note.object);
        });
};

} // namespace

// One row is one payload together with the state it meets: whether an offers screen is marked as
// shown, and what the store remembers. The row then states the screen, the posted link and both
// states that must result.
TEST_F(BackgroundPayloads, ReopenTheOffersScreenOrOpenTheirLink)
{
    struct Case {
        const char* what;
        const char* checkRootView;
        // Empty means that the key is absent from the store, which is a different case from an
        // empty text.
        std::optional<std::string> storedState;
        Json payload;
        // The screen on top afterwards, or "nothing".
        const char* screen;
        // True just for the rows that end on the offers screen: there the link is posted for that
        // screen to follow, while in the other rows it is followed directly or there is none.
        bool linkPosted;
        // "backgroundState" and RUVO_NOTIFICATION_STATE afterwards.
        std::optional<std::string> stateAfter;
        const char* notificationStateAfter;
    };
    // The rows show an order of choice. A "yes" marker leads to the offers screen and leaves the
    // store alone; with "no", a stored "KillState" does the same but is removed. Otherwise the
    // link decides: a web address opens the web screen, other links go to the router. A payload
    // without a text under "deeplink" shows nothing, even with the marker at "yes".
    const Case cases[] = {
        { "offers shown: the stored state is neither read nor removed", "yes", "KillState",
            { { "deeplink", "ruvo_wallet" } }, "RuvoOffersVC", true, "KillState", "" },
        { "killed with the offers screen: the state is consumed", "no", "KillState",
            { { "deeplink", "ruvo_wallet" } }, "RuvoOffersVC", true, std::nullopt, "" },
        { "a web address", "", std::nullopt, { { "deeplink", "https://deals.example/today?id=7#top" } },
            "RuvoVoucherLink", false, std::nullopt, "" },
        { "a bare action goes to the router", "no", std::nullopt, { { "deeplink", "ruvo_rewards" } }, "RuvoRewardsVC",
            false, std::nullopt, "" },
        { "another stored state is copied and kept", "no", "ActiveState", { { "deeplink", "ruvo_wallet" } },
            "RuvoWalletVC", false, "ActiveState", "ActiveState" },
        { "an address of the host's own scheme goes to the router, not to the web screen", "", std::nullopt,
            { { "deeplink", "hostapp://open/ruvo_wallet" } }, "RuvoWalletVC", false, std::nullopt, "" },
        { "no link", "yes", std::nullopt, { { "title", "Hi" } }, "nothing", false, std::nullopt, "" },
        { "a link that is no string", "yes", std::nullopt, { { "deeplink", 7 } }, "nothing", false, std::nullopt, "" },
        { "no dictionary", "yes", std::nullopt, Json::array({ "ruvo_wallet" }), "nothing", false, std::nullopt, "" },
    };
    net::URLOpenPolicy::shared().setRegisteredSchemes({ "hostapp" });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto& store = store::DefaultsStore::standard();
        // Both branches are needed: the first row leaves "KillState" in the store, and a row
        // without a stored state would inherit it if the key were not removed.
        if (c.storedState)
            store.setString("backgroundState", *c.storedState);
        else
            store.remove("backgroundState");
        Ruvo::RUVO_CHECK_ROOT_VIEW.set(c.checkRootView);
        // The row with "ActiveState" copies that text into this value, so it is emptied before
        // each row.
        Ruvo::RUVO_NOTIFICATION_STATE.set("");
        // A new clock for each row, so that the second measured below starts with this row's call.
        dispatch::VirtualClock clock;
        test::WindowHost host;
        BackgroundLinks links;

        ruvo().handleBackgroundNotification(c.payload);
        // Checked before the main loop has turned: the handler only queues the push, and a caller
        // never finds the screen changed during its own call.
        EXPECT_EQ(topClass(host), "nothing") << "pushed only after the call has returned";
        test::pump();
        EXPECT_EQ(topClass(host), c.screen);
        if (auto voucherLink = std::dynamic_pointer_cast<RuvoVoucherLink>(host.navigation->topViewController())) {
            EXPECT_EQ(nlohmann::json(voucherLink->urlToOpen), c.payload["deeplink"]);
        }
        // The two steps close in on the moment of posting: nothing at 0.99, and at 0.99 + 0.01 = 1
        // second the link is out.
        clock.advance(0.99);
        EXPECT_TRUE(links.userInfos.empty()) << "not before one second";
        clock.advance(0.01);
        if (c.linkPosted) {
            // Compares the whole list, so a second post or an extra member would fail as well. For
            // the first row it is one note holding {"userData": "ruvo_wallet"}.
            EXPECT_EQ(links.userInfos, (std::vector<Json> { { { "userData", c.payload["deeplink"] } } }));
            EXPECT_EQ(links.senders, std::vector<const void*> { nullptr });
        } else {
            EXPECT_TRUE(links.userInfos.empty());
        }
        // Read after the delayed post has had its time, so a change made by that step would be
        // caught too.
        EXPECT_EQ(store.string("backgroundState"), c.stateAfter);
        EXPECT_EQ(Ruvo::RUVO_NOTIFICATION_STATE.get(), c.notificationStateAfter);
    }
}

// Sends the same payload twice. The first uses up the stored "KillState", so the second finds no
// state and is routed by its link.
TEST_F(BackgroundPayloads, AKilledOffersScreenIsReopenedOnce)
{
    dispatch::VirtualClock clock;
    test::WindowHost host;
    store::DefaultsStore::standard().setString("backgroundState", "KillState");
    Ruvo::RUVO_CHECK_ROOT_VIEW.set("no");
    const Json payload { { "deeplink", "ruvo_wallet" } };

    // Goes through the lookup by name, which takes its arguments as a list, here with the
    // dictionary as the single entry. The second payload below uses the direct call, and both must
    // share the stored state.
    ASSERT_TRUE(ruvo().perform("handleBackgroundNotificationWithUserInfo:", { payload }));
    test::pump();
    EXPECT_EQ(topClass(host), "RuvoOffersVC");
    ruvo().handleBackgroundNotification(payload);
    test::pump();
    EXPECT_EQ(topClass(host), "RuvoWalletVC") << "the second payload follows its link";
    // Lets the link post that the first payload set off run out while the clock and the host are
    // still there.
    clock.advance(1);
}

// Walks through the choice between the three views. Each row names the one view expected and the
// texts it must carry; an exact count of overlays makes sure that a second view does not appear
// beside it.
TEST_F(ForegroundPayloads, ChooseTheToastTheScratchViewOrThePopUp)
{
    enum class Shown { Nothing, Toast, PopUp, ScratchView };
    struct Case {
        const char* what;
        Json payload;
        Shown shown;
        // The texts default to empty so that rows which show nothing, or a view without texts, can
        // leave them out.
        std::string title {};
        std::string body {};
    };
    // Builds the inner pop-up data as a text of JSON, the form in which the payload carries it.
    // The two flags are texts as well, "true" or "false", while the duration is a number; the rows
    // that break these types are written by hand.
    auto popupData = [](const char* showToast, const char* isScratchable) {
        return Json { { "show_toast", showToast }, { "is_scratchable", isScratchable }, { "button_text", "Open" },
            { "toast_duration", 3000 }, { "deeplink", "ruvo_wallet" } }
            .dump();
    };
    const Json alert { { "alert", { { "title", "You won" }, { "body", "Scratch your card" } } } };
    // Rules the rows pin down: "reward_won" must be exactly the text "true". Pop-up data that
    // cannot be parsed counts as absent and leads to the plain pop-up, but data that parses with a
    // wrong type or a missing member shows nothing. The toast flag is looked at before the scratch
    // flag. A toast takes its title from the payload itself, while the other two views take theirs
    // from the alert when there is one.
    const Case cases[] = {
        { "not won", { { "reward_won", "false" }, { "aps", alert } }, Shown::Nothing },
        { "won as a JSON boolean", { { "reward_won", true }, { "aps", alert } }, Shown::Nothing },
        { "won in capitals", { { "reward_won", "TRUE" }, { "aps", alert } }, Shown::Nothing },
        { "no pop-up data: the alert's texts", { { "reward_won", "true" }, { "aps", alert }, { "title", "Top" } },
            Shown::PopUp, "You won", "Scratch your card" },
        { "no aps: the payload's own texts",
            { { "reward_won", "true" }, { "title", "Top" }, { "message", "Body" } }, Shown::PopUp, "Top", "Body" },
        { "no texts at all", { { "reward_won", "true" } }, Shown::PopUp, "", "" },
        { "an aps that is no dictionary counts as none",
            { { "reward_won", "true" }, { "aps", "x" }, { "title", "Top" } }, Shown::PopUp, "Top", "" },
        { "an alert that is plain text",
            { { "reward_won", "true" }, { "aps", { { "alert", "You won" } } }, { "title", "Top" } }, Shown::Nothing },
        { "an alert without a body",
            { { "reward_won", "true" }, { "aps", { { "alert", { { "title", "You won" } } } } } }, Shown::Nothing },
        { "pop-up data that is no JSON", { { "reward_won", "true" }, { "reward_popup_data", "{show_toast" } },
            Shown::PopUp, "", "" },
        { "a duration as text", { { "reward_won", "true" }, { "reward_popup_data",
                                                                 R"({"show_toast":"true","is_scratchable":"false",
                                      "button_text":"Open","toast_duration":"3000","deeplink":""})" } },
            Shown::Nothing },
        { "a member missing", { { "reward_won", "true" }, { "reward_popup_data", R"({"show_toast":"false"})" } },
            Shown::Nothing },
        { "a JSON fragment", { { "reward_won", "true" }, { "reward_popup_data", "5" } }, Shown::Nothing },
        { "the toast wins, titled by the payload", { { "reward_won", "true" }, { "aps", alert }, { "title", "Top" },
                                                       { "reward_popup_data", popupData("true", "true") } },
            Shown::Toast, "Top" },
        { "a toast without its own title",
            { { "reward_won", "true" }, { "aps", alert }, { "reward_popup_data", popupData("true", "false") } },
            Shown::Nothing },
        { "toast in capitals is no toast",
            { { "reward_won", "true" }, { "aps", alert }, { "reward_popup_data", popupData("True", "false") } },
            Shown::PopUp, "You won", "Scratch your card" },
        { "scratchable", { { "reward_won", "true" }, { "aps", alert }, { "ref_num", "RV-5521" },
                             { "reward_popup_data", popupData("false", "true") } },
            Shown::ScratchView, "You won", "Scratch your card" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows that show nothing also expect no request, so those of earlier rows must be
        // gone.
        sandbox().clearRequests();
        test::WindowHost host;
        // Captures the console for this row alone; otherwise the parse message of one row would
        // count for the rows after it.
        log::Capture console;
        ruvo().handleForegroundNotification(c.payload);
        EXPECT_TRUE(host.window->overlayControllers().empty()) << "shown on a later turn";
        // The scratch view appears only once the reply to its request is in, which may take many
        // turns. The other views need just the turn below. If this wait runs out, the count that
        // follows fails.
        if (c.shown == Shown::ScratchView)
            test::pumpUntil([&] { return !host.window->overlayControllers().empty(); });
        test::pump();
        EXPECT_EQ(host.window->overlayControllers().size(), c.shown == Shown::Nothing ? 0U : 1U);
        // The row is recognised by its description in the table, so the two texts have to be
        // changed together.
        const bool notJSON = std::string(c.what) == "pop-up data that is no JSON";
        EXPECT_EQ(console.contains("Couldn't parse json"), notJSON);
        if (notJSON) {
            std::string error;
            // Parses the same broken text again to learn the parser's own message, so the expected
            // line does not depend on its wording. The text must match the one in the row.
            ASSERT_FALSE(json::parse("{show_toast", &error));
            EXPECT_TRUE(console.contains("Couldn't parse json " + error)) << "the error after a blank";
        }
        switch (c.shown) {
        case Shown::Nothing:
            // Waits first, so that a request sent late would still be seen by the check.
            test::settleRequests();
            EXPECT_TRUE(sandbox().requests().empty());
            break;
        case Shown::Toast: {
            auto toast = topPopup<RuvoNotificationAlertView>(host);
            ASSERT_TRUE(toast);
            EXPECT_EQ(toast->titleValue, c.title);
            EXPECT_EQ(toast->btnText, "Open");
            EXPECT_EQ(toast->deeplink, "ruvo_wallet");
            // The number from the pop-up data arrives unchanged: 3000 in, 3000 here.
            EXPECT_EQ(toast->duration, 3000);
            break;
        }
        case Shown::PopUp: {
            auto popup = topPopup<RuvoScratchPopupVC>(host);
            ASSERT_TRUE(popup);
            EXPECT_EQ(popup->titleValue, c.title);
            EXPECT_EQ(popup->bodyValue, c.body);
            break;
        }
        case Shown::ScratchView: {
            auto view = topPopup<RuvoNotificationScratchView>(host);
            ASSERT_TRUE(view);
            EXPECT_EQ(view->titleValue, c.title);
            EXPECT_EQ(view->descValue, c.body);
            EXPECT_EQ(view->refValue, "RV-5521");
            break;
        }
        }
    }
}

// Two payloads before a single turn of the main loop must give two pop-ups, neither replacing the
// other. One goes in by the direct call and one by name, and their order must hold across both
// ways.
TEST_F(ForegroundPayloads, EachPayloadAddsItsOwnPopUpOnTop)
{
    test::WindowHost host;
    ruvo().handleForegroundNotification({ { "reward_won", "true" }, { "title", "First" } });
    ASSERT_TRUE(ruvo().perform("handleForegroundNotificationWithUserInfo:",
        { Json { { "reward_won", "true" }, { "title", "Second" } } }));
    test::pump();
    // The list runs from the oldest to the newest, so index 1 is the one on top, and its view must
    // also be the last subview of the window.
    const auto popups = host.window->overlayControllers();
    ASSERT_EQ(popups.size(), 2U);
    EXPECT_EQ(std::dynamic_pointer_cast<RuvoScratchPopupVC>(popups[0])->titleValue, "First");
    EXPECT_EQ(std::dynamic_pointer_cast<RuvoScratchPopupVC>(popups[1])->titleValue, "Second");
    EXPECT_EQ(host.window->subviews().back(), popups[1]->view()) << "over everything, framed to the window";
    EXPECT_EQ(popups[1]->view()->frame(), host.window->bounds());
}

// Both calls are made while the test has no window of its own. The first pump lets them run out
// with nowhere to show.
TEST_F(ForegroundPayloads, NoKeyWindowShowsNothing)
{
    ruvo().displayNotificationPopupView("T", "B");
    ruvo().displayNotificationToastView("T", "Open", "", 1000);
    test::pump();
    // A window that comes up afterwards must stay empty: a pop-up without a window is dropped, not
    // kept for the next one.
    test::WindowHost host;
    test::pump();
    EXPECT_TRUE(host.window->overlayControllers().empty());
}

// Looks at the path the sandbox receives, as the reference number comes from the payload and may
// hold characters that have a meaning in an address.
TEST_F(ForegroundPayloads, TheScratchRequestSendsTheReferenceAsOnePathSegment)
{
    struct Case {
        Json payload;
        const char* target;
    };
    const std::string scratchable = R"({"show_toast":"false","is_scratchable":"true","button_text":"",
        "toast_duration":0,"deeplink":""})";
    // The reference must stay within one path segment: in "../v1/web_wallet?x=1#f" the slashes
    // become %2F, the question mark %3F, the equals sign %3D and the hash %23, while dots beside
    // other characters stay as they are. A missing reference leaves the segment empty and the
    // request is still sent.
    const Case cases[] = {
        { { { "reward_won", "true" }, { "ref_num", "RV-5521" }, { "reward_popup_data", scratchable } },
            "/api/v2/user_offers/RV-5521" },
        { { { "reward_won", "true" }, { "reward_popup_data", scratchable } }, "/api/v2/user_offers/" },
        { { { "reward_won", "true" }, { "ref_num", "../v1/web_wallet?x=1#f" }, { "reward_popup_data", scratchable } },
            "/api/v2/user_offers/..%2Fv1%2Fweb_wallet%3Fx%3D1%23f" },
        // A bare dot segment would move the request up to another endpoint.
        { { { "reward_won", "true" }, { "ref_num", ".." }, { "reward_popup_data", scratchable } },
            "/api/v2/user_offers/%2E%2E" },
        { { { "reward_won", "true" }, { "ref_num", "." }, { "reward_popup_data", scratchable } },
            "/api/v2/user_offers/%2E" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        sandbox().clearRequests();
        // Emptied so that the wait at the end of the row can only be met by this row's reply.
        ruvo().jsonData.set(std::nullopt);
        ruvo().handleForegroundNotification(c.payload);
        auto request = sandbox().waitForRequest([](const auto& r) { return r.method == "GET"; }, 5);
        ASSERT_TRUE(request);
        EXPECT_EQ(request->target, c.target);
        EXPECT_FALSE(request->header("X-App-Data").empty()) << "a request of the SDK's own";
        // The reply is done with before the next case (no key window: no view).
        EXPECT_TRUE(test::pumpUntil([] { return Ruvo::sharedInstance().jsonData.get().has_value(); }));
    }
}

// Scripts a reply for one reference and compares the fields of the view built from it, from a full
// user offer down to none at all.
TEST_F(ForegroundPayloads, TheScratchViewIsFilledFromTheReplysUserOffer)
{
    struct Case {
        const char* what;
        std::string reply;
        std::string rewardValue;
        std::optional<std::int64_t> value;
        std::string rewardTypeValue;
        std::string offerTitle;
        std::optional<std::string> rewardImgValue;
    };
    // Without a title in the reply the reward text is put together from value and type, 50 and
    // "Coins" giving "50 Coins". Without a user offer it reads "0 Points", yet the value itself
    // stays empty and is not set to 0. A missing logo likewise stays empty.
    const Case cases[] = {
        { "value and type only",
            R"({"success":true,
                "user_offer":{"value":50,"reward_type":"Coins","is_scratched":false,"is_available_now":true}})",
            "50 Coins", 50, "Coins", "", std::nullopt },
        { "no user offer", R"({"success":true})", "0 Points", std::nullopt, "", "", std::nullopt },
        { "every field",
            Json { { "success", true },
                { "user_offer",
                    { { "value", 5 }, { "reward_type", "Stamps" }, { "offer_title", "Cafe" },
                        { "reward_title", "5 Stamps" }, { "reward_logo", url("/images/s.png") },
                        { "is_scratched", false }, { "is_available_now", true } } } }
                .dump(),
            "5 Stamps", 5, "Stamps", "Cafe", url("/images/s.png") },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The reply has to be scripted before the view is asked for, since that call sends the
        // request for R1.
        sandbox().script("GET", "/api/v2/user_offers/R1", { .body = c.reply });
        test::WindowHost host;
        ASSERT_TRUE(ruvo().perform("displayNotificationScratchViewWithTitle:body:refNum:", { "T", "B", "R1" }));
        ASSERT_TRUE(test::pumpUntil([&] { return !host.window->overlayControllers().empty(); }));
        auto view = topPopup<RuvoNotificationScratchView>(host);
        ASSERT_TRUE(view);
        EXPECT_EQ(view->rewardValue, c.rewardValue);
        EXPECT_EQ(view->value, c.value);
        EXPECT_EQ(view->rewardTypeValue, c.rewardTypeValue);
        EXPECT_EQ(view->offerTitle, c.offerTitle);
        EXPECT_EQ(view->rewardImgValue, c.rewardImgValue);
        EXPECT_EQ(view->refValue, "R1");
        ASSERT_TRUE(ruvo().jsonData.get());
        EXPECT_TRUE(ruvo().jsonData.get()->success);
    }
}

// Two replies that must not open a view, for different reasons: the first decodes but reports no
// success, and the second cannot be decoded because its value is a text. Only the first is kept.
TEST_F(ForegroundPayloads, AReplyWithoutSuccessIsKeptButShowsNothing)
{
    test::WindowHost host;
    sandbox().script("GET", "/api/v2/user_offers/R1",
        { .body = R"({"success":false,"user_offer":{"value":9,"is_scratched":false,"is_available_now":false}})" });
    ruvo().displayNotificationScratchView("T", "B", "R1");
    // The fixture starts with jsonData empty, so a value here means that the first reply has been
    // decoded and stored.
    ASSERT_TRUE(test::pumpUntil([] { return Ruvo::sharedInstance().jsonData.get().has_value(); }));
    test::settleRequests();
    const auto kept = ruvo().jsonData.get();
    EXPECT_FALSE(kept->success);
    ASSERT_TRUE(kept->user_offer);
    EXPECT_EQ(kept->user_offer->value, 9);
    EXPECT_TRUE(host.window->overlayControllers().empty());

    // Begun only now, so a line on the console belongs to the second reply.
    log::Capture console;
    sandbox().script("GET", "/api/v2/user_offers/R1", { .body = R"({"success":true,"user_offer":{"value":"9"}})" });
    ruvo().displayNotificationScratchView("T", "B", "R1");
    ASSERT_TRUE(test::pumpUntil([&] { return !console.lines().empty(); })) << "the decoding error on the console";
    test::settleRequests();
    EXPECT_TRUE(host.window->overlayControllers().empty());
    // The second reply says success true, so finding false here shows that nothing of it was
    // stored.
    EXPECT_FALSE(ruvo().jsonData.get()->success) << "the earlier reply stays";
}

// Calls the display operations by their registered names, with texts and a number in one argument
// list, and checks that the values land in the right members.
TEST_F(ForegroundPayloads, TheDisplayOperationsAreReachableByName)
{
    test::WindowHost host;
    ASSERT_TRUE(ruvo().perform("displayNotificationPopupViewWithTitle:body:", { "Won", "A card" }));
    ASSERT_TRUE(ruvo().perform("displayNotificationToastViewWithTitle:buttonText:deeplink:duration:",
        { "Won", "Open", "ruvo_wallet", 5000 }));
    test::pump();
    // Both were queued before the same turn, and the order of the calls is the order in the list:
    // the pop-up first, then the toast.
    const auto popups = host.window->overlayControllers();
    ASSERT_EQ(popups.size(), 2U);
    EXPECT_EQ(std::dynamic_pointer_cast<RuvoScratchPopupVC>(popups[0])->bodyValue, "A card");
    auto toast = std::dynamic_pointer_cast<RuvoNotificationAlertView>(popups[1]);
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->duration, 5000);
    EXPECT_EQ(toast->btnText, "Open");
    // A name that is not offered makes the lookup return false, which is how the test tells the
    // public operations from the inner step.
    EXPECT_FALSE(ruvo().perform("fetchScratchNotificationWithTitle:body:refNum:", { "T", "B", "R" }))
        << "an internal step";
}
