/*
 * Drives the scratch pop-up from its covered state through the claim to each outcome: a reveal in
 * place, a voucher overlay, an alert, or a plain return to the card. Tests report a scratched
 * percentage, lift a finger on the card, and then wait for the view to react to the reply. The
 * replies come from a sandbox server that also records the requests. Whether the view accepts
 * touches serves throughout as the sign of a running claim, because touches are off from the lift
 * until the reply has been handled.
 */
#include "PushFixture.h"

#include "core/ScreenPresenter.h"
#include "core/widgets/ScratchCard.h"
#include "navigation/RuvoNotificationScratchView.h"
#include "rewards/RuvoRewardVoucherVC.h"
#include "support/Fetch.h"

#include <ruvo/platform/graphics/Image.h>
#include <ruvo/platform/notify/NotificationCenter.h>
#include <ruvo/platform/settings/Settings.h>
#include <ruvo/platform/ui/AlertController.h>
#include <ruvo/platform/ui/Application.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/ui/Touch.h>

#include <gtest/gtest.h>

using namespace ruvo;
using Json = nlohmann::json;

namespace {

// Ends in the reference that show fills in by default, so a reply scripted for this path answers a
// view whose reference was not changed.
constexpr const char* kClaimPath = "/api/scratch_user_offer/RV-5521";

class ScratchView : public test::PushFixture {
protected:
    using Configure = std::function<void(RuvoNotificationScratchView&)>;

    // The presenter's step: the view over the key window at once.
    static std::shared_ptr<RuvoNotificationScratchView> show(const test::WindowHost& host,
        const Configure& configure = {})
    {
        ScreenPresenter::showOverKeyWindow<RuvoNotificationScratchView>("RuvoNotificationScratchView",
            [&](RuvoNotificationScratchView& view) {
                view.titleValue = "You won";
                view.descValue = "Scratch to see";
                view.refValue = "RV-5521";
                view.rewardValue = "50 Coins";
                view.rewardTypeValue = "Coins";
                view.value = 50;
                view.rewardImgValue = url("/images/coin.png");
                // Runs after the defaults, so a test overrides just the fields it cares about.
                if (configure)
                    configure(view);
            });
        return topPopup<RuvoNotificationScratchView>(host);
    }

    // A finger down and up on the card; false when the view took no touches.
    static bool liftFinger(const std::shared_ptr<ScratchCard>& card)
    {
        // The second touch is sent only if the first was taken, since && stops at the first false.
        return ui::touch(card, ui::TouchPhase::Began, { { 20, 20 } })
            && ui::touch(card, ui::TouchPhase::Ended, { { 20, 20 } });
    }

    // Scratched to `percentage`, then lifted: whether a claim went out.
    static bool claimsAt(const std::shared_ptr<RuvoNotificationScratchView>& view, int percentage)
    {
        // The percentage has to be reported before the lift, because the lift is what decides on
        // the claim, using the last report.
        view->scratchPercentageChanged(percentage);
        liftFinger(view->scratchCard);
        // Touches are switched off within the lift itself, so no pump is needed to see it. True
        // means that a claim has begun, not that the server has received it; tests that need the
        // request or its reply wait for it separately.
        return !view->view()->isUserInteractionEnabled();
    }

    static std::size_t claims()
    {
        // The record also holds picture fetches, which are GET requests, so only PUT is counted as
        // a claim.
        auto requests = sandbox().requests();
        return std::count_if(requests.begin(), requests.end(), [](const auto& r) { return r.method == "PUT"; });
    }

    static bool onWindow(const test::WindowHost& host, const std::shared_ptr<RuvoNotificationScratchView>& view)
    {
        return view->view()->superview() == host.window;
    }

    static std::shared_ptr<ui::AlertController> alertOn(const ui::ViewController& controller)
    {
        // Null both when nothing is presented and when the presented controller is no alert.
        return std::dynamic_pointer_cast<ui::AlertController>(controller.presentedViewController());
    }
};

} // namespace

TEST_F(ScratchView, LoadsCoveredWithItsCoverPublished)
{
    test::WindowHost host;
    auto view = show(host);
    ASSERT_TRUE(view);
    // What belongs to the revealed reward starts hidden, and only the card with the title and
    // description is on show.
    for (const auto& hidden : std::vector<std::shared_ptr<ui::View>> { view->scratchrewardImg, view->scratchrewardPoint,
             view->scratchRef, view->scratchDate, view->seeMoreBtn, view->smileyImg, view->scratchView })
        EXPECT_TRUE(hidden->isHidden()) << hidden->name();
    EXPECT_FALSE(view->scratchCard->isHidden());
    EXPECT_EQ(view->scratchTitle->text(), "You won");
    EXPECT_EQ(view->scratchDesc->text(), "Scratch to see");
    EXPECT_EQ(view->scratchInnerView->layer().cornerRadius, 25);
    EXPECT_TRUE(view->scratchInnerView->clipsToBounds());
    const auto& button = view->seeMoreBtn->layer();
    EXPECT_EQ(button.cornerRadius, 10);
    EXPECT_EQ(button.borderWidth, 2);
    EXPECT_EQ(button.borderColor, graphics::Color::white());
    EXPECT_TRUE(button.masksToBounds);

    // The cover is shared through this static and also kept in the defaults store. It is asserted
    // here because the last check compares the card's overlay with it, and two nulls would match.
    ASSERT_TRUE(Ruvo::scratchCardImage.get()) << "the cover the card paints";
    EXPECT_TRUE(store::DefaultsStore::standard().data("scratch_Img"));
    // The card holds its delegate weakly, hence the lock; the view is cast to the delegate
    // interface so that both sides have the same type.
    EXPECT_EQ(view->scratchCard->scratchDelegate.lock().get(), static_cast<ScratchDelegate*>(view.get()));
    // The card takes up the shared cover when it draws, so a draw is forced here instead of
    // waiting for one.
    view->scratchCard->setNeedsDisplay();
    view->scratchCard->displayIfNeeded();
    EXPECT_EQ(view->scratchCard->overlayImage, Ruvo::scratchCardImage.get());
}

TEST_F(ScratchView, TheRewardTextAndPictureFollowTheRewardType)
{
    struct Case {
        const char* type;
        std::optional<std::int64_t> value;
        std::optional<std::string> picture;
        const char* text;
        // "yes" stands for an empty reward, which needs both a value of 0 and no picture. Points
        // with 0 but a picture is "no", and so is Points without any value.
        const char* smileyCheck;
        // The address fetched into the reward picture; "" for none.
        std::string fetched;
    };
    // Built from the configured host, so the expectation follows the sandbox's address.
    const std::string defaultPicture = settings::Settings::shared().string("image_host") + "Reward.png";
    // Stamps takes its text from the offer title and Vouchers from the reward title, whatever the
    // value. Other types show the reward value, except that a value of exactly 0 gives "Better
    // luck next time"; a missing value does not count as 0. The type is compared with its case, so
    // "stamps" with 0 gets the better-luck text and not "Cafe stamps".
    const Case cases[] = {
        { "Stamps", 0, std::nullopt, "Cafe stamps", "yes", "" },
        { "Vouchers", 5, std::nullopt, "Shopping voucher", "no", defaultPicture },
        { "Points", 0, url("/images/p.png"), "Better luck next time", "no", url("/images/p.png") },
        { "Points", std::nullopt, std::nullopt, "7 Points", "no", defaultPicture },
        { "stamps", 0, std::nullopt, "Better luck next time", "yes", "" },
        { "Coins", 50, std::nullopt, "7 Points", "no", defaultPicture },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + (c.value ? std::to_string(*c.value) : "none"));
        // Forgets earlier fetches, so the wait for Reward.png below can only be met by this case's
        // own view.
        sandbox().clearRequests();
        test::WindowHost host;
        auto view = show(host, [&](RuvoNotificationScratchView& v) {
            v.rewardTypeValue = c.type;
            v.value = c.value;
            v.rewardImgValue = c.picture;
            v.rewardValue = "7 Points";
            v.offerTitle = "Cafe stamps";
            v.rewardTitle = "Shopping voucher";
        });
        ASSERT_TRUE(view);
        test::pump();
        EXPECT_EQ(view->scratchrewardPoint->text(), c.text);
        EXPECT_EQ(view->smileyCheck, c.smileyCheck);
        EXPECT_EQ(view->scratchrewardImg->imageAddress(), c.fetched);
        if (c.fetched == defaultPicture) {
            EXPECT_TRUE(sandbox().waitForRequest("GET", "/images/Reward.png", 5));
        }

        // Three percent already uncovers what lies below, though it is far under the 20 needed for
        // a claim. Exactly one of the smiley and the reward picture shows, while the text shows in
        // both cases.
        view->scratchPercentageChanged(3);
        const bool empty = std::string(c.smileyCheck) == "yes";
        EXPECT_EQ(view->smileyImg->isHidden(), !empty);
        EXPECT_EQ(view->scratchrewardImg->isHidden(), empty);
        EXPECT_FALSE(view->scratchrewardPoint->isHidden());
        // The percentage is kept as text, not as a number.
        EXPECT_EQ(view->scratchPercentage, "3");
    }
}

TEST_F(ScratchView, TheDefaultPictureLiesUnderTheImageHostWithOrWithoutItsSlash)
{
    auto& settings = settings::Settings::shared();
    // The settings object is shared, so the old host is remembered here and put back at the end.
    const auto kept = settings.string("image_host");
    // This host has no slash at its end, yet the expected address has one between "images" and
    // "Reward.png". The test above joins the two directly, which covers a host that brings its own
    // slash.
    settings.set("image_host", url("/images"));
    {
        test::WindowHost host;
        auto view = show(host, [](RuvoNotificationScratchView& v) { v.rewardImgValue = std::nullopt; });
        ASSERT_TRUE(view);
        test::pump();
        EXPECT_EQ(view->scratchrewardImg->imageAddress(), url("/images/Reward.png"));
        EXPECT_TRUE(sandbox().waitForRequest("GET", "/images/Reward.png", 5));
    }
    settings.set("image_host", kept);
}

TEST_F(ScratchView, OnlyALiftedFingerOnItsOwnCardAtAFifthOrMoreClaims)
{
    struct Case {
        std::vector<int> reports;
        bool claims;
    };
    // The limit is 20 inclusive: 19 claims nothing and 20 does. The last report counts, not the
    // highest, so 40 followed by 19 claims nothing either. Without any report a lifted finger has
    // no effect.
    const Case cases[] = {
        { {}, false },
        { { 5 }, false },
        { { 19 }, false },
        { { 20 }, true },
        { { 94 }, true },
        { { 100 }, true },
        { { 40, 19 }, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.reports));
        test::WindowHost host;
        auto view = show(host);
        for (int report : c.reports)
            view->scratchPercentageChanged(report);
        // Asserting that the card took the touches rules out a case passing as "no claim" merely
        // because the finger never reached it.
        ASSERT_TRUE(liftFinger(view->scratchCard));
        EXPECT_EQ(!view->view()->isUserInteractionEnabled(), c.claims) << "touches stop while the claim runs";
        if (c.claims) {
            // The percentage goes back to "0" once the reply has been handled. Waiting for it
            // keeps this view and its window alive until the claim is over.
            ASSERT_TRUE(test::pumpUntil([&] { return view->scratchPercentage == "0"; }));
        }
    }
    test::settleRequests();
    // One for each of the reports 20, 94 and 100.
    EXPECT_EQ(claims(), 3U);

    // Another card's lifted finger, and this card's once the view has closed, claim nothing.
    sandbox().clearRequests();
    test::WindowHost host;
    auto view = show(host);
    // Well over the limit, so only the identity of the card can hold the claim back in the next
    // step.
    view->scratchPercentageChanged(60);
    // Over the pop-up, which covers the screen below it.
    auto otherCard = host.window->add<ScratchCard>("otherCard", { 0, 0, 200, 200 });
    ASSERT_TRUE(liftFinger(otherCard));
    // It lies over the pop-up and would take the tap meant for the Close button.
    otherCard->removeFromSuperview();
    EXPECT_TRUE(view->view()->isUserInteractionEnabled());
    ASSERT_TRUE(ui::tap(view->closeBtn));
    EXPECT_FALSE(onWindow(host, view));
    // A view off the window can't be touched, so the card's announcement is posted directly. The
    // sender is the view's own card and the percentage is still 60, which leaves the closing as
    // the only reason not to claim.
    notify::NotificationCenter::defaultCenter().post(ScratchCard::kNotificationName, view->scratchCard.get());
    EXPECT_TRUE(view->view()->isUserInteractionEnabled());
    // Gives a wrongly sent request time to arrive before the count is taken.
    test::settleRequests();
    EXPECT_EQ(claims(), 0U);
}

TEST_F(ScratchView, TheClaimIsAPutOfTheEncodedReferenceWithAnEmptyBody)
{
    // Set so that the empty X-EXT-UID below shows that the claim leaves the header out, not that
    // there was no id to send.
    Ruvo::RUVO_EXTERNAL_USER_ID.set("u-1042");
    test::WindowHost host;
    auto view = show(host, [](RuvoNotificationScratchView& v) { v.refValue = "RV/7?a#b"; });
    ASSERT_TRUE(claimsAt(view, 30));
    auto claim = sandbox().waitForRequest([](const auto& r) { return r.method == "PUT"; }, 5);
    ASSERT_TRUE(claim);
    // The slash, question mark and hash become %2F, %3F and %23. Left as they are, the slash would
    // split the path, the question mark would start a query and the hash a fragment.
    EXPECT_EQ(claim->target, "/api/scratch_user_offer/RV%2F7%3Fa%23b");
    // Empty means the JSON object {} and not a body of zero bytes.
    EXPECT_EQ(Json::parse(claim->body), Json::object());
    EXPECT_EQ(claim->header("X-EXT-UID"), "");
    EXPECT_FALSE(claim->header("X-App-Data").empty());
    // Waits for the end of the claim before the view and its window go out of scope.
    EXPECT_TRUE(test::pumpUntil([&] { return view->view()->isUserInteractionEnabled(); }));
}

TEST_F(ScratchView, AClaimedRewardIsRevealedInPlace)
{
    struct Case {
        const char* what;
        // Empty: the sandbox's sample reply.
        std::string reply;
        const char* refValue;
        const char* title;
        const char* ref;
        const char* date;
    };
    // The reference comes from the reply, or from the view if the reply has none; with neither,
    // the label ends at its "#". A missing message empties the title instead of leaving "You won".
    // Dates are shown five and a half hours ahead of UTC, so 23:00 on 7 March reads 04:30 AM on 8
    // March, and a missing date leaves just the label.
    const Case cases[] = {
        { "the sample", "", "RV-5521", "You won 50 Coins on your daily check-in", "Ref number: #RV-5521",
            "Earned on: 07 Mar 24 08:30 AM" },
        { "no reference or message in the reply",
            R"({"success":true,
                "user_offer":{"is_scratched":true,"reward_type":"Points","created_at":"2024-03-07T23:00:00.000+0000"}})",
            "RV-5521", "", "Ref number: #RV-5521", "Earned on: 08 Mar 24 04:30 AM" },
        { "no reference anywhere", R"({"success":true,"user_offer":{"is_scratched":true,"ref":null}})", "", "",
            "Ref number: #", "Earned on: " },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Scripted replies are dropped first, so that a case with an empty reply is answered by
        // the sandbox's own sample.
        sandbox().clearScripts();
        if (!c.reply.empty())
            sandbox().script("PUT", std::string("/api/scratch_user_offer/") + c.refValue, { .body = c.reply });
        test::WindowHost host;
        auto view = show(host, [&](RuvoNotificationScratchView& v) { v.refValue = c.refValue; });
        ASSERT_TRUE(claimsAt(view, 50));
        // The reference label starts hidden and appears with the reveal, so its showing is the
        // sign that the reply has been handled.
        ASSERT_TRUE(test::pumpUntil([&] { return !view->scratchRef->isHidden(); }));
        EXPECT_TRUE(view->view()->isUserInteractionEnabled());
        EXPECT_TRUE(view->scratchCard->isHidden());
        EXPECT_TRUE(view->scratchDesc->isHidden());
        EXPECT_FALSE(view->scratchDate->isHidden());
        EXPECT_FALSE(view->seeMoreBtn->isHidden());
        EXPECT_EQ(view->scratchTitle->text(), c.title);
        EXPECT_EQ(view->scratchRef->text(), c.ref);
        EXPECT_EQ(view->scratchDate->text(), c.date);
        EXPECT_EQ(view->scratchPercentage, "0");

        // The card is gone, and a late announcement of it claims nothing again.
        sandbox().clearRequests();
        // Posted by hand, because the card is hidden by now and can take no finger.
        notify::NotificationCenter::defaultCenter().post(ScratchCard::kNotificationName, view->scratchCard.get());
        EXPECT_TRUE(view->view()->isUserInteractionEnabled());
    }
}

TEST_F(ScratchView, SeeMoreAfterTheRevealOpensTheRewardsScreen)
{
    test::WindowHost host;
    auto view = show(host);
    ASSERT_TRUE(claimsAt(view, 50));
    ASSERT_TRUE(test::pumpUntil([&] { return !view->seeMoreBtn->isHidden(); }));
    ASSERT_TRUE(ui::tap(view->seeMoreBtn));
    EXPECT_FALSE(onWindow(host, view));
    // The pop-up is off the window within the tap, while the rewards screen is looked for only
    // after the main queue has turned.
    test::pump();
    EXPECT_EQ(topClass(host), "RuvoRewardsVC");
}

TEST_F(ScratchView, AVoucherGoesToTheOverlayOnTheTopmostScreen)
{
    // Kept as one value, because it is both sent as the reply and compared whole with what the
    // voucher screen receives.
    const Json userOffer { { "is_scratched", true }, { "reward_type", "Vouchers" },
        { "voucher", { { "code", "AMZ-77" } } }, { "ref", "RV-5521" } };
    sandbox().script("PUT", kClaimPath, { .body = Json { { "success", true }, { "user_offer", userOffer } }.dump() });
    {
        test::WindowHost host;
        // A second screen on the stack makes the topmost screen differ from the root, so an
        // overlay put on the root would be noticed.
        auto pushed = std::make_shared<ui::ViewController>();
        host.navigation->pushViewController(pushed, false);
        auto view = show(host);
        ASSERT_TRUE(claimsAt(view, 50));
        // The overlay arrives as a child controller of the pushed screen and is not itself pushed
        // or presented.
        ASSERT_TRUE(test::pumpUntil([&] { return !pushed->children().empty(); }));
        EXPECT_FALSE(onWindow(host, view));
        auto voucher = std::dynamic_pointer_cast<RuvoRewardVoucherVC>(pushed->children().front());
        ASSERT_TRUE(voucher);
        EXPECT_EQ(voucher->navigationInfo, "No");
        EXPECT_EQ(voucher->getVoucherDetail, userOffer);
        EXPECT_EQ(voucher->voucherCode->text(), "AMZ-77") << "filled from the reply's dictionary";
        // This label has no space after the colon, unlike the one on the scratch view.
        EXPECT_EQ(voucher->refNum->text(), "Ref number:#RV-5521");
        EXPECT_EQ(voucher->view()->superview(), pushed->view());
        EXPECT_EQ(voucher->view()->frame(), pushed->view()->bounds());
    }
    {
        // A key window without a root: the view goes and nothing else shows.
        auto window = std::make_shared<ui::Window>();
        // A bare window is used here because the host helper comes with a root controller.
        window->makeKeyAndVisible();
        ScreenPresenter::showOverKeyWindow<RuvoNotificationScratchView>("RuvoNotificationScratchView",
            [](RuvoNotificationScratchView& v) { v.refValue = "RV-5521"; });
        // The popup helper takes a host, so without one the view is read from the window's own
        // overlays.
        auto view = std::dynamic_pointer_cast<RuvoNotificationScratchView>(window->overlayControllers().back());
        ASSERT_TRUE(claimsAt(view, 50));
        ASSERT_TRUE(test::pumpUntil([&] { return window->subviews().empty(); }));
        // The application lets go of the window before the test does, and the pump then runs
        // whatever was still queued.
        ui::Application::shared().setKeyWindow(nullptr);
        window.reset();
        test::pump();
    }
}

TEST_F(ScratchView, EveryOtherOutcomeGivesTheTouchesBack)
{
    struct Case {
        const char* what;
        sandbox::ScriptedReply reply;
        // The server's message shown in an alert, if any.
        const char* message = nullptr;
        bool transportFails = false;
    };
    // To count as a success, the reply must hold a Boolean true for "success" and a true
    // "is_scratched"; the string "true" is not enough. Only the refusal that carries a message
    // leads to an alert.
    const Case cases[] = {
        { "no server", {}, nullptr, true },
        { "an empty reply", { .status = 500, .body = "" } },
        { "no JSON", { .body = "<html>busy</html>" } },
        { "refused without a message", { .body = R"({"success":false})" } },
        { "refused with a message", { .body = R"({"success":false,"message":"Already claimed"})" }, "Already claimed" },
        { "not marked scratched", { .body = R"({"success":true,"user_offer":{"is_scratched":false}})" } },
        { "a success that is no Boolean", { .body = R"({"success":"true","user_offer":{"is_scratched":true}})" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sandbox().clearRequests();
        sandbox().script("PUT", kClaimPath, c.reply);
        // Nothing listens on a closed port, so the connection itself fails and the scripted reply
        // is never used.
        Ruvo::MAIN_URL.set(c.transportFails ? "http://127.0.0.1:" + std::to_string(test::closedPort()) + "/api/"
                                            : sandbox().apiURL());
        test::WindowHost host;
        auto view = show(host);
        ASSERT_TRUE(claimsAt(view, 50));
        ASSERT_TRUE(test::pumpUntil([&] { return view->view()->isUserInteractionEnabled(); }));
        // Lets work queued behind the return of the touches run, so that an alert, if one is due,
        // is up before it is looked for.
        test::pump();
        EXPECT_FALSE(view->scratchCard->isHidden()) << "nothing revealed";
        if (c.message) {
            auto alert = alertOn(*view);
            ASSERT_TRUE(alert);
            EXPECT_EQ(alert->title(), "Alert");
            EXPECT_EQ(alert->message(), c.message);
            EXPECT_EQ(alert->actionTitles(), std::vector<std::string> { "OK" });
            ASSERT_TRUE(alert->tap(alert->actionTitles().front()));
            ASSERT_TRUE(claimsAt(view, 50)) << "the card can be claimed again";
            EXPECT_TRUE(sandbox().waitForRequest(
                [](const auto& r) { return r.method == "PUT"; }, 5));
            ASSERT_TRUE(test::pumpUntil([&] { return view->view()->isUserInteractionEnabled(); }));
            test::pump();
            // One claim before the first alert and one after it was dismissed.
            EXPECT_EQ(claims(), 2U);
            auto second = alertOn(*view);
            ASSERT_TRUE(second);
            second->tap(second->actionTitles().front());
        } else {
            EXPECT_FALSE(alertOn(*view));
        }
        ASSERT_TRUE(ui::tap(view->closeBtn)) << "Close works";
        EXPECT_FALSE(onWindow(host, view));
    }
    // The base address is shared, so it is pointed back at the sandbox after the last case.
    Ruvo::MAIN_URL.set(sandbox().apiURL());
}

TEST_F(ScratchView, OfflineItShowsTheOfflineAlertAndSendsNothing)
{
    test::WindowHost host;
    auto view = show(host);
    // The connection drops only after the view is up, so it is the claim alone that meets the
    // missing network.
    reachable(false);
    view->scratchPercentageChanged(50);
    ASSERT_TRUE(liftFinger(view->scratchCard));
    // Touches must stay on, since no request has gone out whose reply could switch them back on.
    EXPECT_TRUE(view->view()->isUserInteractionEnabled());
    auto alert = alertOn(*view);
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), "No Internet Connection");
    EXPECT_EQ(alert->presentedAnimated(), true);
    ASSERT_TRUE(alert->tap("OK"));
    EXPECT_FALSE(alertOn(*view));
    EXPECT_TRUE(onWindow(host, view)) << "the card stays";

    reachable(true);
    EXPECT_TRUE(claimsAt(view, 50)) << "and can be claimed once online";
    ASSERT_TRUE(test::pumpUntil([&] { return view->view()->isUserInteractionEnabled(); }));
    // Just the online attempt reached the server; the offline one was neither sent nor kept for
    // later.
    EXPECT_EQ(claims(), 1U);
}
