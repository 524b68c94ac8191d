/*
 * Drives the invite-and-earn screen on the host's navigation stack against scripted sandbox
 * replies and checks what a user would then see. A test scripts the offer reply first, as opening
 * the screen sends the request, then waits for a visible sign, such as a view shown or the loader
 * hidden, before it reads controls, frames, alerts and logged requests. Replies can be delayed or
 * held until released, so the screen can be examined before and after they arrive. Rounds of a
 * loop share one sandbox and one set of global settings, so a round leaves its screen and puts
 * back what the next one relies on.
 */
#include "referrals/ReferralsScreenFixture.h"

#include "core/RuvoUtility.h"
#include "referrals/ReferralHistoryVC.h"
#include "referrals/RuvoCustomInviteAndEarnVC.h"
#include "support/WindowFaults.h"

#include <ruvo/platform/dispatch/VirtualClock.h>
#include <ruvo/platform/graphics/Image.h>
#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/LayoutConstraint.h>
#include <ruvo/platform/ui/Pasteboard.h>
#include <ruvo/platform/ui/ScrollView.h>
#include <ruvo/platform/ui/Touch.h>
#include <ruvo/platform/ui/Window.h>

#include <algorithm>
#include <initializer_list>
#include <string>

using namespace ruvo;

namespace {

class CustomInviteAndEarn : public test::ReferralsScreenFixture {
protected:
    // Ends in the id that open() uses by default; a screen opened with another id would not ask
    // for this path.
    static constexpr const char* kDetails = "/api/offer_details/42";

    // The screen as the storyboard makes it for the facade: the offer and the header colour set.
    std::shared_ptr<RuvoCustomInviteAndEarnVC> open(const std::string& headerColor = "#FF0000", std::int64_t offerId = 42)
    {
        // push() runs this lambda before it pushes the screen, so both values are there when the
        // screen starts loading. The final true takes the screen from the storyboard instead of
        // its nib.
        return push<RuvoCustomInviteAndEarnVC>("RuvoCustomInviteAndEarnVC", [&](RuvoCustomInviteAndEarnVC& screen) {
            screen.colorForRewardEarn = headerColor;
            screen.offerId = offerId;
        }, true);
    }

    // Takes the copy box coming into view as the sign that a successful reply was handled. After a
    // failed load the box stays hidden and this returns false once the wait runs out, so callers
    // assert it.
    static bool filled(const RuvoCustomInviteAndEarnVC& screen)
    {
        return test::pumpUntil([&] { return !screen.copyBgView->isHidden(); });
    }

    // The loader goes away after a success and after a failure alike, so this is the wait for
    // loads that show no content.
    static bool stoppedLoading(const RuvoCustomInviteAndEarnVC& screen)
    {
        return test::pumpUntil([&] { return screen.loaderLbl->isHidden(); });
    }

    // True when the five views are hidden together; one left showing makes it false. The rules
    // panel is not covered, as it stays closed after a success too.
    static bool contentHidden(const RuvoCustomInviteAndEarnVC& screen)
    {
        return screen.copyBgView->isHidden() && screen.referNow->isHidden() && screen.shareReferral->isHidden()
            && screen.referralStatus->isHidden() && screen.referralView->isHidden();
    }

    // The members go in as they are, so the caller writes the quotes and commas: "id":7 gives
    // {"success":true,"offer":{"id":7}}.
    static std::string offerDetails(const std::string& offerMembers)
    {
        return R"({"success":true,"offer":{)" + offerMembers + "}}";
    }

    // `sentence` again and again, up to `length` characters or a little more.
    static std::string repeated(const std::string& sentence, std::size_t length)
    {
        // Whole sentences are added, so the text can run past the length: 60 characters repeated
        // up to 700 give 12 copies, 720 characters. The sentence must not be empty, or the loop
        // would not end.
        std::string text;
        while (text.size() < length)
            text += sentence;
        return text;
    }

    // Whether a finger at the centre of `control` lands on it.
    bool reachable(const std::shared_ptr<ui::View>& control) const
    {
        // The centre is taken in the control's own coordinates, (50, 20) for one of 100 by 40, and
        // converted to the window's, where the hit test starts. A control that is covered or lies
        // outside the window gives another view or none, and the comparison fails.
        const auto centre = control->convert({ control->bounds().width() / 2, control->bounds().height() / 2 }, nullptr);
        return host.window->hitTest(centre) == control;
    }
};

} // namespace

TEST_F(CustomInviteAndEarn, TheFacadeOpensItLoadingTheOffer)
{
    // The one-second delay keeps the screen in its loading state while the checks below run; an
    // immediate reply could hide the loader first.
    sandbox().script("GET", kDetails, { .status = 200, .body = R"({"success":true})", .delaySeconds = 1 });
    Ruvo::sharedInstance().openRuvoCustomInviteAndEarnVC(42, "#FF0000");
    std::shared_ptr<RuvoCustomInviteAndEarnVC> screen;
    // The facade call hands back no screen, so the test waits for one of the right class on top of
    // the stack.
    ASSERT_TRUE(test::pumpUntil([&] {
        screen = std::dynamic_pointer_cast<RuvoCustomInviteAndEarnVC>(host.navigation->topViewController());
        return screen != nullptr;
    }));
    EXPECT_FALSE(screen->loaderLbl->isHidden());
    EXPECT_TRUE(screen->view()->isUserInteractionEnabled()) << "back works while it loads";
    EXPECT_TRUE(requested(kDetails));
}

TEST_F(CustomInviteAndEarn, StylesItsControlsInTheThemeAndTheHeaderColour)
{
    // Delayed so that the styling is read before a reply shows the content; contentHidden() below
    // relies on it.
    sandbox().script("GET", kDetails, { .status = 200, .body = R"({"success":true})", .delaySeconds = 1 });
    // An empty header colour gives black, the leading # and the case of the letters make no
    // difference, and text that is no hex colour gives gray.
    const struct {
        const char* headerColor;
        graphics::Color expected;
    } cases[] = {
        { "", graphics::Color::black() },
        { "#FF0000", graphics::Color::fromRGB(255, 0, 0) },
        { "ff0000", graphics::Color::fromRGB(255, 0, 0) },
        { "xyz", graphics::Color::gray() },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.headerColor);
        auto screen = open(c.headerColor);
        // The controls exist once the view is loaded, so it is loaded before they are read.
        screen->loadViewIfNeeded();
        EXPECT_EQ(screen->referEarn->titleColor(ui::ControlState::Normal), c.expected);
        EXPECT_EQ(screen->referEarn->tintColor(), c.expected);
        EXPECT_EQ(screen->copyLbl->textColor(), primary());
        // The tint is checked in the picture itself, not in a property: the pixel at (12, 12) must
        // be the primary colour and fully opaque, so it has to lie on a drawn part of the icon.
        for (const auto& tinted : { screen->referImg, screen->copyImg }) {
            ASSERT_TRUE(tinted->image());
            EXPECT_EQ(tinted->image()->pixelAt(12, 12), kPrimaryPixel) << tinted->name();
        }
        EXPECT_EQ(screen->referNow->backgroundColor(), primary());
        EXPECT_EQ(screen->referNow->layer().cornerRadius, 5);
        EXPECT_EQ(screen->referralStatus->titleColor(ui::ControlState::Normal), primary());
        EXPECT_EQ(screen->referralStatus->layer().borderColor, primary());
        EXPECT_EQ(screen->referralStatus->layer().borderWidth, 1);
        EXPECT_EQ(screen->referralStatus->layer().cornerRadius, 5);
        EXPECT_EQ(screen->referralView->backgroundColor(), primary());
        EXPECT_EQ(screen->referralView->alpha(), 0.2);
        EXPECT_EQ(screen->referralView->layer().borderColor, primary());
        EXPECT_EQ(screen->referralView->layer().borderWidth, 1);
        EXPECT_TRUE(contentHidden(*screen));
        EXPECT_TRUE(screen->rulesBgView->isHidden() && screen->rulesView->isHidden());
        // Back to the root, so that the next colour is tried on a new screen with nothing of this
        // one below it.
        host.navigation->popToRootViewController(false);
    }
}

TEST_F(CustomInviteAndEarn, ASuccessFillsTheTextsAtOnceAndTheBannerWhenItArrives)
{
    // The banner comes after the texts.
    sandbox().script("GET", kDetails,
        { .status = 200,
            .body = offerDetails(R"("id":42,"image_url":")" + url("/images/slow_banner.png")
                + R"(","show_referral_button":true,"button_text":"<b>CODE42</b>","title":"<p>Invite &amp; earn</p>",
                    "description":"<i>Up to</i> 200 coins","details":"<ol><li>Share</li></ol>")") });
    // Held under the name "banner" until the release below, which makes the order of texts and
    // picture certain instead of a matter of timing.
    servePicture("/images/slow_banner.png", { 1200, 400 }, "banner");
    auto screen = open();
    ASSERT_TRUE(filled(*screen));
    EXPECT_TRUE(screen->loaderLbl->isHidden());
    EXPECT_FALSE(screen->referNow->isHidden());
    EXPECT_FALSE(screen->shareReferral->isHidden());
    EXPECT_FALSE(screen->referralStatus->isHidden());
    EXPECT_FALSE(screen->referralView->isHidden());
    // The markup is gone from what the labels show: the tags are dropped and &amp; becomes &.
    EXPECT_EQ(screen->refNum->text(), "CODE42");
    EXPECT_EQ(screen->descriptionLbl->text(), "Invite & earn");
    EXPECT_EQ(screen->detail->text(), "Up to 200 coins");
    // Searched for, not compared, so a list marker beside the item's text does no harm.
    EXPECT_NE(screen->ruleLbl->text().find("Share"), std::string::npos);
    EXPECT_TRUE(screen->jsonData && screen->jsonData->success);
    EXPECT_EQ(screen->imgUrl, url("/images/slow_banner.png"));
    EXPECT_FALSE(screen->bannerImg->image()) << "the texts do not wait for the banner";
    const double scenesHeight = screen->imgHeight->constant();

    // The banner's width is fixed before the picture is let through, because the height is worked
    // out from it on arrival: 400 * 300 / 1200 = 100, as expected below.
    screen->bannerImg->setFrame({ 0, 0, 300, scenesHeight });
    sandbox().release("banner");
    ASSERT_TRUE(test::pumpUntil([&] { return screen->bannerImg->image() != nullptr; }));
    EXPECT_EQ(screen->imgHeight->constant(), 100);
    EXPECT_EQ(screen->mainImage, screen->bannerImg->image());
    EXPECT_EQ(screen->bannerImg->contentMode(), ui::ImageView::ContentMode::ScaleToFill);
    // Settling first gives a second download time to be logged, so the count of one means
    // something.
    settle();
    EXPECT_EQ(requestCount("/images/slow_banner.png"), 1u) << "one download, measured and shown";
}

TEST_F(CustomInviteAndEarn, ABannerThatIsNoPictureOrNoBannerLeavesTheHeight)
{
    // Status 200 with an HTML body: the fetch succeeds and the decoding has to turn it down.
    sandbox().script("GET", "/images/page.png",
        { .status = 200, .body = "<html>not found</html>", .headers = { { "Content-Type", "text/html" } } });
    const std::string unreachable = "http://127.0.0.1:" + std::to_string(test::closedPort()) + "/images/banner.png";
    // The banner member is the path to wait for in the sandbox's log. It is null where no request
    // can show up there: the closed port is not the sandbox's, and an offer without image_url has
    // nothing to fetch.
    const struct {
        const char* name;
        std::string offer;
        const char* banner;
        std::string imgUrl;
    } cases[] = {
        { "an HTML page", R"("image_url":")" + url("/images/page.png") + R"(","button_text":"A")", "/images/page.png",
            url("/images/page.png") },
        { "a fetch that fails", R"("image_url":")" + unreachable + R"(","button_text":"A")", nullptr, unreachable },
        { "no image_url", R"("button_text":"A","show_referral_button":false)", nullptr, "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Requests of an earlier case would satisfy the wait for the banner, or break the check
        // that no picture was asked for.
        sandbox().clearRequests();
        sandbox().script("GET", kDetails, { .status = 200, .body = offerDetails(c.offer) });
        auto screen = open();
        ASSERT_TRUE(filled(*screen));
        // Read once the texts are in and compared after the banner attempt is over, so a change
        // made by the failed banner would show.
        const double height = screen->imgHeight->constant();
        if (c.banner) {
            ASSERT_TRUE(requested(c.banner));
        }
        settle();
        EXPECT_EQ(screen->imgHeight->constant(), height);
        EXPECT_FALSE(screen->bannerImg->image());
        EXPECT_FALSE(screen->mainImage);
        // The offers here leave show_referral_button out or set it to false, and both hide the
        // status button and its background.
        EXPECT_TRUE(screen->referralStatus->isHidden() && screen->referralView->isHidden());
        EXPECT_EQ(screen->imgUrl, c.imgUrl);
        // Without an address no picture at all may be requested, not even from a path made up of
        // the base alone.
        if (c.imgUrl.empty()) {
            for (const auto& request : sandbox().requests())
                EXPECT_EQ(request.path.find("/images/"), std::string::npos) << request.path;
        }
        host.navigation->popToRootViewController(false);
    }
}

TEST_F(CustomInviteAndEarn, LoadFailuresNeverLeaveTheLoaderUp)
{
    // Alert: the server's message is shown. Recovered: the loader goes and the user can leave,
    // with nothing presented.
    enum class Ending { Alert, Recovered };
    const struct {
        const char* name;
        std::function<void()> arrange;
        Ending ending;
    } cases[] = {
        { "refused with a message",
            [] { sandbox().script("GET", kDetails, { .status = 200, .body = R"({"success":false,"message":"Offer over"})" }); },
            Ending::Alert },
        { "refused without a message",
            [] { sandbox().script("GET", kDetails, { .status = 200, .body = R"({"success":false})" }); }, Ending::Recovered },
        { "undecodable", [] { sandbox().script("GET", kDetails, { .status = 200, .body = R"({"offer":{}})" }); },
            Ending::Recovered },
        { "connection refused", [] { refuseConnections(); }, Ending::Recovered },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts before the screen opens, so that the line logged for the undecodable reply is
        // caught.
        log::Capture console;
        c.arrange();
        auto screen = open();
        // filled() would wait in vain here, as the content stays hidden after a failure.
        ASSERT_TRUE(stoppedLoading(*screen));
        EXPECT_TRUE(screen->view()->isUserInteractionEnabled());
        EXPECT_FALSE(screen->backBtn->isHidden());
        EXPECT_TRUE(contentHidden(*screen));
        if (c.ending == Ending::Alert) {
            auto alert = presented();
            ASSERT_TRUE(alert);
            EXPECT_EQ(alert->title(), "Alert");
            EXPECT_EQ(alert->message(), "Offer over");
            EXPECT_EQ(alert->actionTitles(), std::vector<std::string> { "OK" });
            // A refusal still decodes, so the reply is kept on the screen with success false.
            ASSERT_TRUE(screen->jsonData);
            EXPECT_FALSE(screen->jsonData->success);
            alert->tap("OK");
        } else {
            // Proving that no alert comes takes a wait for late work; checking at once would pass
            // too early.
            settle();
            EXPECT_FALSE(host.navigation->presentedViewController());
        }
        // A reply without "success" cannot be decoded. The user is told nothing, so the log has to
        // name the request that failed.
        if (std::string(c.name) == "undecodable") {
            EXPECT_TRUE(console.contains("offer_details/42"));
        }
        screen->backAction();
        EXPECT_EQ(host.navigation->topViewController(), host.root);
        // The refused case points the API address at a closed port. Putting it back after each
        // case keeps the cases independent of their order.
        Ruvo::MAIN_URL.set(url("/api/"));
    }
}

TEST_F(CustomInviteAndEarn, OfflineItSendsNothingAndItsAlertLeaves)
{
    // Set before the screen opens, since the connection is looked at before the offer is asked
    // for.
    setOnline(false);
    auto screen = open();
    auto alert = presented();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), "No Internet Connection");
    EXPECT_TRUE(screen->loaderLbl->isHidden());
    EXPECT_TRUE(alert->tap("OK"));
    // The result of the wait is not used; the comparison after it reports a screen that did not
    // leave.
    test::pumpUntil([&] { return host.navigation->topViewController() == host.root; });
    EXPECT_EQ(host.navigation->topViewController(), host.root);
    // A request sent late would be logged by the end of this, so zero then means that nothing was
    // sent.
    settle();
    EXPECT_EQ(requestCount(kDetails), 0u);
}

TEST_F(CustomInviteAndEarn, CopyRulesReferralsAndBack)
{
    // The reply is held for the whole test, so it cannot overwrite the code label or the rules
    // while the buttons are tried.
    sandbox().script("GET", kDetails, { .status = 200, .body = R"({"success":true})", .heldUntil = "details" });
    auto screen = open();
    screen->loadViewIfNeeded();
    // Before the reply: the builder's text, and the alert all the same.
    const auto builders = screen->refNum->text();
    screen->copyBtn->sendActions(ui::ControlEvent::TouchUpInside);
    EXPECT_EQ(ui::Pasteboard::general().string(), builders);
    auto copied = presented();
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->title(), "Alert");
    EXPECT_EQ(copied->message(), "Text has been copied.");
    copied->tap("OK");
    // A new text shows that copying reads the label at the time of the tap, and not a value kept
    // from earlier.
    screen->refNum->setText("CODE42");
    screen->copyText();
    EXPECT_EQ(ui::Pasteboard::general().string(), "CODE42");
    // The alert is dismissed before going on, since the steps below work on the screen beneath it.
    presented()->tap("OK");

    // The panel's height follows from the label's: 200 for the rules plus 50 for the rest of the
    // panel gives 250. Closing hides the panel but leaves that height, as checked further down.
    screen->ruleLbl->setFrame({ 0, 0, 300, 200 });
    screen->rulesBtn->sendActions(ui::ControlEvent::TouchUpInside);
    EXPECT_EQ(screen->ruleViewHeight->constant(), 250);
    EXPECT_FALSE(screen->rulesBgView->isHidden() || screen->rulesView->isHidden());
    screen->ruleCrossBtn->sendActions(ui::ControlEvent::TouchUpInside);
    EXPECT_TRUE(screen->rulesBgView->isHidden() && screen->rulesView->isHidden());
    EXPECT_EQ(screen->ruleViewHeight->constant(), 250);

    screen->referralStatus->sendActions(ui::ControlEvent::TouchUpInside);
    ASSERT_TRUE(std::dynamic_pointer_cast<ReferralHistoryVC>(host.navigation->topViewController()));
    EXPECT_TRUE(host.navigation->operations().back().animated);
    // The history screen is taken off without animation, so the animated operation checked below
    // can only be the back button's own.
    host.navigation->popViewController(false);
    screen->backBtn->sendActions(ui::ControlEvent::TouchUpInside);
    EXPECT_EQ(host.navigation->topViewController(), host.root);
    EXPECT_TRUE(host.navigation->operations().back().animated);
    // Lets the held reply through before the test ends, after the screen has already gone.
    sandbox().release("details");
    settle();
}

// The page does not scroll: with a tall banner or a long description its
// controls stay on screen. The banner keeps its shape, no taller than the
// room the texts leave, and gives the texts room down to a wide banner's
// shape; the description is cut with "…" to the room left above the controls.
TEST_F(CustomInviteAndEarn, ItsControlsStayOnScreenWhateverTheBannerAndTheDescription)
{
    const std::string shortText = "Earn up to 200 coins for every friend who joins";
    // 12 copies of the 60-character sentence, 720 characters, to be more than the room above the
    // controls.
    const std::string longText = repeated("Earn up to 200 coins for every friend who joins and orders. ", 700);
    // Whole: the full page width less margins, at the picture's own height. FillsTheRoom: shrunk
    // to the height the texts leave. WideShape: shrunk further, to a 16:9 height, where it stops
    // giving way and the description is cut instead.
    enum class Banner { Whole, FillsTheRoom, WideShape };
    const struct {
        const char* name;
        graphics::Size banner;
        std::string description;
        Banner shown;
        bool cut;
    } cases[] = {
        { "a wide banner and a short description", { 1200, 400 }, shortText, Banner::Whole, false },
        { "a description of 700 characters", { 1200, 400 }, longText, Banner::Whole, true },
        { "a 4:5 portrait banner", { 800, 1000 }, shortText, Banner::FillsTheRoom, false },
        { "a portrait banner and a long description", { 800, 1000 }, longText, Banner::WideShape, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The path is the same in each round but the picture's size is not, so it is served anew
        // before the offer names it.
        const auto banner = servePicture("/images/custom_banner.png", c.banner);
        sandbox().script("GET", kDetails,
            { .status = 200,
                .body = offerDetails(R"("image_url":")" + banner + R"(","show_referral_button":true,"button_text":"CODE42",)"
                    R"("title":"Invite friends, earn coins","description":")" + c.description + "\"") });
        auto screen = open();
        ASSERT_TRUE(filled(*screen));
        // The banner changes the layout when it arrives, so frames are read after it is in and a
        // layout pass has run.
        ASSERT_TRUE(test::pumpUntil([&] { return screen->bannerImg->image() != nullptr; }));
        host.window->layoutIfNeeded();

        const auto page = screen->view()->bounds();
        // Two different failures: a control below the page's end, and one inside the page that
        // something else covers.
        for (const auto& control : std::initializer_list<std::shared_ptr<ui::View>> {
                 screen->referNow, screen->referralStatus, screen->rulesBtn }) {
            EXPECT_LE(control->frame().maxY(), page.height()) << control->name();
            EXPECT_TRUE(reachable(control)) << control->name();
        }
        const auto shown = screen->bannerImg->frame();
        // The width left between margins of 16 on either side. On a page 332 wide that is 300,
        // where a 1200 by 400 banner is 100 tall, an 800 by 1000 one would be 375, and the 16:9
        // limit is 168.75.
        const double width = page.width() - 32;
        const double natural = c.banner.height * width / c.banner.width;
        EXPECT_NEAR(shown.width() / shown.height(), c.banner.width / c.banner.height, 0.01) << "the picture keeps its shape";
        switch (c.shown) {
        case Banner::Whole:
            EXPECT_NEAR(shown.height(), natural, 0.01);
            break;
        case Banner::FillsTheRoom:
            EXPECT_LT(shown.height(), natural);
            // The rules button is the lowest control. With it exactly 16 above the page's end no
            // room is left unused, so the banner was shrunk no more than needed.
            EXPECT_NEAR(screen->rulesBtn->frame().maxY(), page.height() - 16, 0.01) << "the banner takes what is left";
            break;
        case Banner::WideShape:
            EXPECT_NEAR(shown.height(), width * 9 / 16, 0.01);
            break;
        }
        // A banner shrunk in height is narrower than the page as well, and has to stay centred.
        EXPECT_NEAR(shown.x() + shown.width() / 2, page.width() / 2, 0.01);
        const auto description = screen->detail->drawnText();
        ASSERT_TRUE(description);
        EXPECT_EQ(description->layout.isTruncated(), c.cut);
        EXPECT_LE(screen->detail->frame().maxY(), screen->copyBgView->frame().y());
        // Nothing overlaps; the description alone is cut, where it is too long.
        const auto faults = test::windowFaults(*host.window);
        // A cut description is reported as a fault, so that one report is expected, and a layout
        // without a cut must report none.
        if (c.cut)
            EXPECT_NE(faults.find("RuvoCustomInviteAndEarnVC > detail \"Earn up to 200"), std::string::npos) << faults;
        else
            EXPECT_EQ(faults, "");
        // Reports end in a line break, so counting them catches a second fault that the search for
        // the expected one would miss.
        EXPECT_EQ(std::count(faults.begin(), faults.end(), '\n'), c.cut ? 1 : 0) << faults;
        host.navigation->popToRootViewController(false);
    }
}

// Rules of about 1,900 characters scroll inside a panel that ends above the
// window's bottom; short rules give a panel as tall as they are.
TEST_F(CustomInviteAndEarn, LongRulesScrollInsideAPanelWithinTheWindow)
{
    // 81 characters with its tags: 24 copies, 1944 characters, pass the 1900 asked for below.
    const std::string rule = "<li>Share your code with a friend who signs up and orders within seven days.</li>";
    for (const bool longRules : { true, false }) {
        SCOPED_TRACE(longRules ? "long rules" : "short rules");
        const auto rules = "<ol>" + (longRules ? repeated(rule, 1900) : rule) + "</ol>";
        sandbox().script("GET", kDetails, { .status = 200, .body = offerDetails(R"("details":")" + rules + "\"") });
        auto screen = open();
        ASSERT_TRUE(filled(*screen));
        ASSERT_TRUE(ui::tap(screen->rulesBtn));
        host.window->layoutIfNeeded();

        // The label keeps its full height even where the panel shows a part of it, so this is the
        // length of the rules and not of the visible area.
        const double rulesHeight = screen->ruleLbl->frame().height();
        const auto panel = screen->rulesView->frame();
        EXPECT_LE(panel.maxY(), screen->view()->bounds().height());
        // Checks both ways at once: long rules must give a panel shorter than label plus 50, and
        // short rules must not. A label 40 tall would need a panel of 90.
        EXPECT_EQ(panel.height() < rulesHeight + 50, longRules);
        if (!longRules) {
            EXPECT_EQ(panel.height(), rulesHeight + 50);
        }
        auto scroll = screen->rulesView->find<ui::ScrollView>("rulesScroll");
        ASSERT_TRUE(scroll);
        // The scrolled content is exactly as tall as the label, so neither the last line nor a
        // blank strip lies beyond the end.
        EXPECT_EQ(scroll->contentSize().height, rulesHeight);
        EXPECT_LE(scroll->frame().maxY(), panel.height());
        if (longRules) {
            // Dragged to their end, the last rules show.
            const double end = rulesHeight - scroll->bounds().height();
            // The furthest offset is content less visible height: 900 in a view of 600 stops at
            // 300. Reaching it exactly shows that the last line can be brought into view.
            ASSERT_TRUE(scroll->drag({ 0, end }));
            EXPECT_EQ(scroll->contentOffset().y, end);
        }
        EXPECT_EQ(test::windowFaults(*host.window), "");
        EXPECT_TRUE(reachable(screen->ruleCrossBtn));
        host.navigation->popToRootViewController(false);
    }
}

TEST_F(CustomInviteAndEarn, SharesTheServersTextHalfASecondAfterTheGeneratingAlert)
{
    // The reply's offer has another id: the screen's own is asked for.
    sandbox().script("GET", kDetails, { .status = 200, .body = offerDetails(R"("id":7,"button_text":"C")") });
    // The script answers the query with 42. A request made with the offer's own id, 7, would find
    // no such reply, and the count below would be zero.
    sandbox().script("GET", "/api/get_share_link?offer_id=42",
        { .status = 200, .body = R"({"success":true,"message":"Join me: https://r.example/AB"})", .delaySeconds = 0.3 });
    auto screen = open();
    ASSERT_TRUE(filled(*screen));
    // Put in place after the offer is shown. From here the half second passes through advance()
    // alone, while the reply still arrives during the ordinary waits.
    dispatch::VirtualClock clock;
    screen->referNow->sendActions(ui::ControlEvent::TouchUpInside);
    auto generating = std::dynamic_pointer_cast<ui::AlertController>(host.navigation->presentedViewController());
    ASSERT_TRUE(generating);
    EXPECT_EQ(generating->message(), " Generating Share Link");
    // The generating alert goes when the reply is in, and the half second counts from there.
    ASSERT_TRUE(test::pumpUntil([&] { return !host.navigation->presentedViewController(); }));
    EXPECT_EQ(requestCount("/api/get_share_link?offer_id=42"), 1u);
    // At 0.49 there must be nothing yet; the next 0.01 makes 0.50 and brings the sheet. Together
    // they fix the moment and not just the order.
    clock.advance(0.49);
    EXPECT_FALSE(host.navigation->presentedViewController());
    clock.advance(0.01);
    test::pump();
    // A limit of 0 allows no further waiting: the sheet has to be there already, with the server's
    // message as its one text.
    EXPECT_EQ(sheetTexts(0), std::vector<std::string> { "Join me: https://r.example/AB" });
}

TEST_F(CustomInviteAndEarn, AScreenClosedWhileItsLinkIsGeneratedTakesTheAlertAlong)
{
    sandbox().script("GET", kDetails, { .status = 200, .body = offerDetails(R"("id":42,"button_text":"C")") });
    // The delay leaves time to close the screen while the link is still on its way.
    sandbox().script("GET", "/api/get_share_link?offer_id=42",
        { .status = 200, .body = R"({"success":true,"message":"Join me"})", .delaySeconds = 0.5 });
    std::weak_ptr<RuvoCustomInviteAndEarnVC> closed;
    {
        // The inner scope drops the test's own reference, leaving the screen to whatever else
        // holds it. If the pending share request kept it alive, the weak pointer would not expire.
        auto screen = open();
        ASSERT_TRUE(filled(*screen));
        closed = screen;
        screen->referNow->sendActions(ui::ControlEvent::TouchUpInside);
        ASSERT_TRUE(std::dynamic_pointer_cast<ui::AlertController>(host.navigation->presentedViewController()));
        host.navigation->popViewController(false);
    }
    EXPECT_TRUE(closed.expired());
    EXPECT_FALSE(host.navigation->presentedViewController()) << "gone with the screen, before the reply";
    // Makes sure that the request really went out; without it, the missing sheet below would prove
    // nothing about a late reply.
    ASSERT_TRUE(sandbox().waitForRequest("GET", "/api/get_share_link", 5));
    test::settleRequests();
    EXPECT_FALSE(host.navigation->presentedViewController()) << "no sheet for a closed screen";
}

TEST_F(CustomInviteAndEarn, ShareRepliesThatGiveNoSheet)
{
    // A null alert means that nothing may be presented in the end. A case with neither reply nor
    // address is sent to a closed port.
    const struct {
        const char* name;
        std::optional<std::string> reply;
        const char* alert;
        // Set: the API address the share is asked at; else the sandbox, or a refused connection without a reply.
        const char* address;
    } cases[] = {
        { "refused with a message", R"({"success":false,"message":"Try later"})", "Try later", nullptr },
        { "success without a message", R"({"success":true})", nullptr, nullptr },
        { "connection refused", std::nullopt, nullptr, nullptr },
        { "an address that forms no URL", std::nullopt, nullptr, "http://[::1/api/" },
    };
    // One script serves the offer for each round; a success without an offer is enough to show the
    // share button.
    sandbox().script("GET", kDetails, { .status = 200, .body = R"({"success":true})" });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto screen = open();
        ASSERT_TRUE(filled(*screen));
        // The sheet would come half a second after the generating alert.
        dispatch::VirtualClock clock;
        // The address is changed once the offer is in, so the share request alone meets the
        // failure.
        if (c.address)
            Ruvo::MAIN_URL.set(c.address);
        else if (c.reply)
            sandbox().script("GET", "/api/get_share_link?offer_id=42", { .status = 200, .body = *c.reply });
        else
            refuseConnections();
        screen->referNowAction();
        if (c.alert) {
            auto alert = presented();
            ASSERT_TRUE(alert);
            // The generating alert is of the same class and may be the one found first, so the
            // wait goes on until the message is the server's.
            ASSERT_TRUE(test::pumpUntil([&] {
                auto shown = presented();
                return shown && shown->message() == c.alert;
            }));
            EXPECT_EQ(presented()->title(), "Alert");
            presented()->tap("OK");
        } else {
            // The generating alert has to go even when the share fails, or it would block the
            // screen.
            EXPECT_TRUE(test::pumpUntil([&] { return !host.navigation->presentedViewController(); }));
            // A full second is past the half second after which a sheet would come, so its absence
            // is final.
            clock.advance(1);
            test::pump();
            EXPECT_FALSE(host.navigation->presentedViewController());
        }
        // Undone before the next round, whose offer must load from the sandbox again.
        Ruvo::MAIN_URL.set(url("/api/"));
        host.navigation->popToRootViewController(false);
    }
}

TEST_F(CustomInviteAndEarn, AClosedScreenIsReleasedAndLateRepliesChangeNothing)
{
    // Two replies can be late: the offer itself, or the banner that is fetched after the offer was
    // handled.
    for (const char* late : { "details", "banner" }) {
        SCOPED_TRACE(late);
        const bool lateBanner = std::string(late) == "banner";
        if (lateBanner)
            servePicture("/images/late.png", { 1200, 400 }, late);
        else
            servePicture("/images/late.png", { 1200, 400 });
        sandbox().script("GET", kDetails,
            { .status = 200,
                .body = offerDetails(R"("button_text":"X","image_url":")" + url("/images/late.png") + "\""),
                .heldUntil = lateBanner ? "" : late });
        std::weak_ptr<RuvoCustomInviteAndEarnVC> weak;
        // The image view is kept on its own, without the screen, so that it can still be read
        // after the screen has gone.
        std::shared_ptr<ui::ImageView> banner;
        {
            auto screen = open();
            banner = screen->bannerImg;
            // The screen is closed only after the held request was made; closing it earlier would
            // leave no late reply to test.
            if (lateBanner) {
                ASSERT_TRUE(filled(*screen));
                ASSERT_TRUE(requested("/images/late.png"));
            } else {
                ASSERT_TRUE(requested(kDetails));
            }
            host.navigation->popViewController(false);
            weak = screen;
        }
        // The reply stays held through the wait: a screen it kept would not be released within any limit.
        EXPECT_TRUE(test::pumpUntil([&] { return weak.expired(); })) << "released before the late reply";
        sandbox().release(late);
        settle();
        // The picture view outlived the screen, so a late reply that still reached it would show
        // up here.
        EXPECT_FALSE(banner->image());
        // Both rounds use the same paths, and the second must not take the first one's requests
        // for its own.
        sandbox().clearRequests();
    }
}
