/*
 * Exercises the small helpers that screens share: requests whose replies are handed to a screen,
 * display flags, the status bar band, header, loader, alerts, HTML labels and tinted pictures. The
 * request tests script replies in a sandbox server, start a request through ScreenRequest and pump
 * the main loop until the screen's handler has run; without pumping, a reply would not reach the
 * handler. The widget tests mostly call a helper on bare views and read the resulting properties.
 * Several set the primary colour, which is global state, and therefore restore or clear it.
 */
#include "RuvoRequestTest.h"
#include "support/ProcessState.h"

#include "core/widgets/DisplayFlags.h"
#include "core/widgets/HtmlLabel.h"
#include "core/widgets/HeaderPanel.h"
#include "core/widgets/LoaderLabel.h"
#include "core/widgets/OfflineAlert.h"
#include "core/widgets/ScreenAlert.h"
#include "core/models/RuvoReferralCode.h"
#include "core/widgets/ScreenRequest.h"
#include "core/widgets/StatusBarBand.h"
#include "core/widgets/TintedPicture.h"
#include "support/MainLoop.h"
#include "support/WindowHost.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/device/Device.h>
#include <ruvo/platform/graphics/GraphicsContext.h>
#include <ruvo/platform/graphics/Image.h>
#include <ruvo/platform/graphics/ImageRenderer.h>
#include <ruvo/platform/json/Writer.h>
#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/ui/AlertController.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/ui/ViewController.h>
#include <ruvo/platform/ui/Window.h>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace ruvo;

namespace {

struct Screen : ui::ViewController {
    // The outer optional tells whether the handler ran, the inner one whether it was given a
    // reply. A failed request thus ends as a set outer value holding an empty inner one.
    std::optional<std::optional<RuvoReferralCode>> reply;
    std::thread::id doneOn;
};

class ScreenRequestTest : public test::RuvoRequestTest {
protected:
    // Loads the referral-code reply into a fresh screen; the reply the screen got.
    std::optional<RuvoReferralCode> load(const std::shared_ptr<Screen>& screen)
    {
        // The request gets a weak pointer, so the caller's shared pointer is what keeps the screen
        // alive until the reply is in.
        ScreenRequest::get<RuvoReferralCode>(std::weak_ptr(screen), "verify_referral_code",
            [](Screen& self, std::optional<RuvoReferralCode> reply) {
                self.doneOn = std::this_thread::get_id();
                self.reply = std::move(reply);
            });
        // The handler is delivered through the loop this thread pumps, so the test thread stands
        // for the main thread and its id is the one expected below.
        EXPECT_TRUE(test::pumpUntil([&] { return screen->reply.has_value(); }));
        EXPECT_EQ(screen->doneOn, std::this_thread::get_id()) << "handed to the main queue";
        // Flattens the two optionals. A handler that never ran and one that got no reply both
        // return empty here; the expectation on the pump is what tells them apart.
        return screen->reply.value_or(std::nullopt);
    }
};

} // namespace

TEST_F(ScreenRequestTest, DecodedReplyReachesTheScreenOnTheMainQueue)
{
    sandbox().script("GET", "/api/verify_referral_code", { 200, R"({"success":true,"referral_code":"AB12"})" });
    auto reply = load(std::make_shared<Screen>());
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->success);

    auto request = sandbox().waitForRequest("GET", "/api/verify_referral_code", 1);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->header("X-Key"), partnerToken) << "the standard headers";
    EXPECT_TRUE(request->body.empty());
}

TEST_F(ScreenRequestTest, FailuresReachTheScreenAsNoReply)
{
    // Each row fails at a different point, yet the screen sees the same thing: a handler call with
    // an empty reply. The wrong type row is valid JSON whose success is text where a Boolean is
    // expected.
    struct Case {
        const char* what;
        sandbox::ScriptedReply reply;
    };
    const Case cases[] = {
        { "not JSON", { 200, "<html>busy</html>" } },
        { "wrong type", { 200, R"({"success":"yes"})" } },
        { "error page", { 500, "" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sandbox().script("GET", "/api/verify_referral_code", c.reply);
        // A new capture per row, so that a line logged for an earlier row cannot satisfy this
        // row's check.
        log::Capture console;
        EXPECT_FALSE(load(std::make_shared<Screen>()));
        EXPECT_TRUE(console.contains("verify_referral_code: reply does not decode"));
    }

    // Points the requests at a loopback port where no server is expected to listen, so this
    // failure comes from the connection and not from a reply.
    Ruvo::MAIN_URL.set("http://127.0.0.1:1/api/");
    EXPECT_FALSE(load(std::make_shared<Screen>())) << "no server";
    startUp();
}

TEST_F(ScreenRequestTest, ClosedScreenIsNotKeptAliveNorCalled)
{
    sandbox().script("GET", "/api/verify_referral_code", { 200, R"({"success":true})", {}, 0.3 });
    auto screen = std::make_shared<Screen>();
    std::weak_ptr<Screen> weak = screen;
    // Atomic because the received callback may run on another thread than the one that polls it.
    // The plain bool beside it is for the handler, which belongs on the main queue.
    std::atomic<bool> received = false;
    bool called = false;
    ScreenRequest::get<RuvoReferralCode>(
        std::weak_ptr(screen), "verify_referral_code", [&](Screen&, std::optional<RuvoReferralCode>) { called = true; },
        [&] { received = true; });
    // Drops the last strong reference while the request is under way. Had the request kept a
    // shared pointer, the weak one would not have expired.
    screen.reset();
    EXPECT_TRUE(weak.expired()) << "the request holds the screen weakly";
    ASSERT_TRUE(test::pumpUntil([&] { return received.load(); }));
    // The received callback only tells that the reply came in. Delivery to the screen could still
    // be queued, so the requests are settled first; otherwise the check could pass too early.
    test::settleRequests();
    EXPECT_FALSE(called);
}

TEST_F(ScreenRequestTest, AnEarlierReplyIsDroppedOnceALaterOneWasShown)
{
    struct Reloading : ui::ViewController {
        // Handed to get() as a pointer to member, which ties the ordering of replies to this
        // screen object. Requests sharing it are the ones compared as earlier and later.
        LatestRequest codes;
        std::vector<std::string> handled;
    };
    // The screen keeps a reply saying "kept out" out of its content.
    const struct {
        const char* what;
        std::string later;
        // Expected handler calls in order, before the closing third reply. A later reply that was
        // shown bars the first one, giving just "second". If the later one failed or was kept out,
        // the first is still wanted and follows it.
        std::vector<std::string> handled;
    } cases[] = {
        { "the later reply shown", R"({"success":true,"message":"second"})", { "second" } },
        { "the later request failed", "<html>", { "(none)", "first" } },
        { "the later reply kept out of the content", R"({"success":true,"message":"kept out"})", { "kept out", "first" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The first reload's reply is held until the second's was handled, as
        // when a screen appears again while its first load is on its way.
        sandbox().clearScripts();
        // Requests recorded for the previous row would otherwise satisfy the wait for this row's
        // first request at once.
        sandbox().clearRequests();
        sandbox().scriptSequence("GET", "/api/verify_referral_code",
            { { .status = 200, .body = R"({"success":true,"message":"first"})", .heldUntil = "first" },
                { .status = 200, .body = c.later } });
        auto screen = std::make_shared<Reloading>();
        auto reload = [&](std::function<void()> received = {}) {
            ScreenRequest::get<RuvoReferralCode>(screen, &Reloading::codes, "verify_referral_code",
                [](Reloading& self, std::optional<RuvoReferralCode> reply) {
                    self.handled.push_back(reply ? reply->message.value_or("") : "(none)");
                    // The return value tells whether the reply was shown. Returning false, for no
                    // reply or for "kept out", leaves an earlier request free to deliver its own.
                    return reply && reply->message != "kept out";
                },
                std::move(received));
        };
        // Shared and captured by value, so the flag outlives this row if a failed assertion leaves
        // the test while the request is still open.
        auto firstArrived = std::make_shared<std::atomic<bool>>(false);
        reload([firstArrived] { *firstArrived = true; });
        // The scripted replies are given out in sequence. The second reload must wait until the
        // first request has reached the server, or the held reply could go to the wrong one.
        ASSERT_TRUE(sandbox().waitForRequest("GET", "/api/verify_referral_code", 5));
        reload();
        // The first reply is still held, so the entry awaited here can only come from the second
        // request.
        ASSERT_TRUE(test::pumpUntil([&] { return !screen->handled.empty(); }));
        sandbox().release("first");
        // Arrival is all that can be awaited here, since a dropped reply leaves no entry in the
        // handled list.
        ASSERT_TRUE(test::pumpUntil([&] { return firstArrived->load(); }));

        // The next request is answered as well, and after the first: the
        // session hands its replies over in the order they arrived.
        sandbox().script("GET", "/api/verify_referral_code", { 200, R"({"success":true,"message":"third"})" });
        reload();
        ASSERT_TRUE(test::pumpUntil([&] { return screen->handled.back() == "third"; }));
        auto handled = c.handled;
        // For the failed row this makes "(none)", "first", "third". With "third" at the end, a
        // first reply that was wrongly handled would already stand before it.
        handled.push_back("third");
        EXPECT_EQ(screen->handled, handled);
    }
}

TEST_F(ScreenRequestTest, APostSendsItsBodyAsIndentedJsonAndHandsTheReplyOver)
{
    sandbox().script("POST", "/api/record_score/7", { 200, R"({"success":true,"message":"Saved"})" });
    // The body covers a number, an array holding one object and an empty string. Comparing the
    // sent text with the writer's own pretty form shows that the empty value is sent too and not
    // left out.
    const nlohmann::json body { { "time", 12 }, { "quiz_result", nlohmann::json::array({ { { "key", 1 }, { "value", "b" } } }) },
        { "ref", "" } };
    auto screen = std::make_shared<Screen>();
    ScreenRequest::post<RuvoReferralCode>(std::weak_ptr(screen), "record_score/7", body,
        [](Screen& self, std::optional<RuvoReferralCode> reply) {
            self.doneOn = std::this_thread::get_id();
            self.reply = std::move(reply);
        });
    ASSERT_TRUE(test::pumpUntil([&] { return screen->reply.has_value(); }));
    EXPECT_EQ(screen->doneOn, std::this_thread::get_id()) << "handed to the main queue";
    ASSERT_TRUE(*screen->reply);
    EXPECT_EQ((*screen->reply)->message, "Saved");

    auto request = sandbox().waitForRequest("POST", "/api/record_score/7", 1);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->body, json::Writer::pretty(body));
    EXPECT_EQ(request->header("Content-Type"), "application/json");
    EXPECT_EQ(request->header("X-Key"), partnerToken) << "the standard headers";
}

TEST_F(ScreenRequestTest, APostBodyTheWriterRefusesSendsNothingAndReportsNoReply)
{
    log::Capture console;
    auto screen = std::make_shared<Screen>();
    ScreenRequest::post<RuvoReferralCode>(std::weak_ptr(screen), "record_score/7?ref=R-1",
        { { "name", std::string("\xFF\xFE") } }, [](Screen& self, std::optional<RuvoReferralCode> reply) {
            self.reply = std::move(reply);
        });
    // Although nothing is sent, the handler must still run with an empty reply; a screen waiting
    // for its answer would otherwise wait for good.
    ASSERT_TRUE(test::pumpUntil([&] { return screen->reply.has_value(); }));
    EXPECT_FALSE(*screen->reply);
    EXPECT_TRUE(console.contains("record_score/7: request body cannot be written as JSON"));
    // The path given to post() ends in a query with this reference. The log line names the path up
    // to the question mark and leaves the rest out.
    EXPECT_FALSE(console.contains("R-1"));
    EXPECT_TRUE(sandbox().requests().empty());
}

TEST_F(ScreenRequestTest, TheConsoleLineOfAnUndecodableReplyHoldsNoQuery)
{
    sandbox().script("GET", "/api/v1/web_games", { 200, "<html>busy</html>" });
    log::Capture console;
    auto screen = std::make_shared<Screen>();
    ScreenRequest::get<RuvoReferralCode>(std::weak_ptr(screen),
        "v1/web_games?partner=" + std::string(partnerToken) + "&contact_number=U-77",
        [](Screen& self, std::optional<RuvoReferralCode> reply) { self.reply = std::move(reply); });
    ASSERT_TRUE(test::pumpUntil([&] { return screen->reply.has_value(); }));
    EXPECT_FALSE(*screen->reply);
    // Checked before the loop so that the loop has at least one line to look at; with an empty
    // console its checks would pass without proving anything.
    EXPECT_TRUE(console.contains("v1/web_games: reply does not decode"));
    for (const auto& line : console.lines()) {
        EXPECT_EQ(line.find(partnerToken), std::string::npos) << line;
        EXPECT_EQ(line.find("U-77"), std::string::npos) << line;
    }
}

TEST(DisplayFlags, AbsentSwitchLeavesItsFlags)
{
    struct Case {
        std::optional<bool> name, list, wallet;
        bool expected[4]; // name, list, wallet, rewards list
    };
    // Traced from all true: name false clears only the name flag. List false then clears both list
    // flags and leaves the wallet on. Wallet false clears the wallet, and the last row, with no
    // switch given, changes nothing.
    const Case cases[] = {
        { true, true, true, { true, true, true, true } },
        { false, std::nullopt, std::nullopt, { false, true, true, true } },
        { std::nullopt, false, std::nullopt, { false, false, true, false } },
        { std::nullopt, std::nullopt, false, { false, false, false, false } },
        { std::nullopt, std::nullopt, std::nullopt, { false, false, false, false } },
    };
    // One sequence: each row starts from the flags the row before left.
    for (const auto& c : cases) {
        DisplayFlags::fill(c.name, c.list, c.wallet);
        EXPECT_EQ(DisplayFlags::offersShowCurrencyName, c.expected[0]);
        EXPECT_EQ(DisplayFlags::offersShowCurrencyList, c.expected[1]);
        EXPECT_EQ(DisplayFlags::rewardsWalletEnabled, c.expected[2]);
        EXPECT_EQ(DisplayFlags::rewardsShowCurrencyList, c.expected[3]);
    }
}

TEST(StatusBarBand, ShowKeepsOneBandRecolouredOnTop)
{
    test::ProcessState restored;
    auto screen = std::make_shared<ui::View>(graphics::Rect { 0, 0, 375, 812 });
    auto& view = *screen;
    Ruvo::RUVO_COLOR_PRIMARY.set("#112233");
    auto first = StatusBarBand::show(view);
    // Added after the band and so above it, which gives the second show() something to raise the
    // band over.
    view.add("content");
    Ruvo::RUVO_COLOR_PRIMARY.set("#445566");
    auto second = StatusBarBand::show(view);

    EXPECT_EQ(first, second);
    // One content view and one band: the second call recoloured and moved the existing band
    // instead of adding another.
    EXPECT_EQ(view.subviews().size(), 2u);
    EXPECT_EQ(view.subviews().back(), second) << "topmost again";
    EXPECT_EQ(second->backgroundColor(), graphics::Color::fromRGB(0x44, 0x55, 0x66));
    const auto facts = device::Device::current().facts();
    // The expected size comes from the device facts, not from the bounds of the view the band was
    // put in.
    EXPECT_EQ(second->frame(), (graphics::Rect { 0, 0, facts.screenSize.width, facts.statusBarHeight }));
}

TEST(HeaderPanel, BottomCornersRoundedInThePrimaryColour)
{
    test::ProcessState restored;
    ui::View panel;
    // Given without a leading #, unlike the colours in the neighbouring tests, so both spellings
    // have to be understood.
    Ruvo::RUVO_COLOR_PRIMARY.set("FF0000");
    HeaderPanel::shape(panel);
    HeaderPanel::paint(panel);
    EXPECT_EQ(panel.layer().cornerRadius, 10);
    EXPECT_EQ(panel.layer().maskedCorners, ui::Layer::kBottomLeft | ui::Layer::kBottomRight);
    EXPECT_TRUE(panel.clipsToBounds());
    EXPECT_EQ(panel.backgroundColor(), graphics::Color::fromRGB(0xFF, 0, 0));
}

TEST(LoaderLabel, RecoverGivesTouchesAndTheWayBack)
{
    ui::View screen;
    ui::Label loader;
    ui::Button back;
    // Hidden at the start so that the last check proves recover() brought the button out.
    back.setHidden(true);

    LoaderLabel::startLoading(screen, loader);
    EXPECT_FALSE(loader.isHidden());
    // Touches are switched off for the whole screen while loading, which is why recover() has to
    // switch them on again: otherwise the back button it shows could not be tapped.
    EXPECT_FALSE(screen.isUserInteractionEnabled());

    LoaderLabel::recover(screen, loader, back);
    EXPECT_TRUE(loader.isHidden());
    EXPECT_TRUE(screen.isUserInteractionEnabled());
    EXPECT_FALSE(back.isHidden());
}

TEST(ScreenAlert, AlertWithOneOKPresentedAnimatedOnTheScreen)
{
    auto screen = std::make_shared<ui::ViewController>();
    ScreenAlert::show(*screen, "Gift sent");
    auto alert = std::dynamic_pointer_cast<ui::AlertController>(screen->presentedViewController());
    // The main loop is not pumped between show() and this check, so the alert has to be presented
    // within the call itself.
    ASSERT_TRUE(alert) << "at once";
    EXPECT_EQ(alert->title(), "Alert");
    EXPECT_EQ(alert->message(), "Gift sent");
    EXPECT_EQ(alert->actionTitles(), std::vector<std::string> { "OK" });
    EXPECT_EQ(alert->presentedAnimated(), true);
    ASSERT_TRUE(alert->tap("OK"));
    EXPECT_FALSE(screen->presentedViewController());
}

// The alert may come from a late reply while other screens cover the one
// that showed it: OK used to pop whatever screen was on top.
TEST(OfflineAlert, OKLeavesTheScreenThatShowedItAndOnlyWhileItIsInTheStack)
{
    // Positions of the showing screen in the stack when OK is tapped. Covered and ClosedBeforeOK
    // start alike, with the screen beneath another; in the latter it is taken out while the alert
    // is up.
    enum class Where { OnTop, Covered, ClosedBeforeOK, Root };
    struct Case {
        const char* what;
        Where where;
    };
    const Case cases[] = {
        { "on top", Where::OnTop },
        { "under a screen pushed over it", Where::Covered },
        { "closed before OK", Where::ClosedBeforeOK },
        { "the stack's root", Where::Root },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto screen = std::make_shared<ui::ViewController>();
        // In the Root case the screen itself is the bottom of the stack. Otherwise the host is
        // given none, and the screen is pushed above the host's own root.
        test::WindowHost host(c.where == Where::Root ? screen : nullptr);
        auto cover = std::make_shared<ui::ViewController>();
        if (c.where != Where::Root)
            host.navigation->pushViewController(screen, false);
        if (c.where != Where::OnTop)
            host.navigation->pushViewController(cover, false);
        OfflineAlert::present(screen);
        // The alert is looked up on the navigation controller, not on the screen that asked for
        // it, so it can appear even when that screen is covered.
        auto alert = std::dynamic_pointer_cast<ui::AlertController>(host.navigation->presentedViewController());
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->title(), "No Internet Connection");
        // The stack goes from root, screen, cover to root, cover with the alert still open, so OK
        // later finds its screen gone.
        if (c.where == Where::ClosedBeforeOK)
            host.navigation->setViewControllers({ host.root, cover }, false);
        // Both snapshots are taken after the stack was rearranged, so the test's own pushes and
        // replacement are not counted as the alert's work.
        const auto before = host.navigation->viewControllers();
        const auto operations = host.navigation->operationCount();
        ASSERT_TRUE(alert->tap("OK"));
        EXPECT_FALSE(host.navigation->presentedViewController());
        const auto after = host.navigation->viewControllers();
        switch (c.where) {
        case Where::OnTop:
            // From root, screen to root: an ordinary animated way back.
            EXPECT_EQ(after, (std::vector<std::shared_ptr<ui::ViewController>> { host.root }));
            EXPECT_TRUE(host.navigation->operations().back().animated);
            break;
        case Where::Covered:
            // From root, screen, cover to root, cover: the screen is removed from beneath, where a
            // plain pop would have taken the cover instead.
            EXPECT_EQ(after, (std::vector<std::shared_ptr<ui::ViewController>> { host.root, cover }));
            EXPECT_EQ(cover->view()->window(), host.window) << "the screen on top stays shown";
            break;
        case Where::ClosedBeforeOK:
        case Where::Root:
            EXPECT_EQ(after, before);
            // Comparing the stacks would miss a replacement by an equal stack, so the count checks
            // that no navigation operation was made at all. A root has nothing below it to return
            // to, and a closed screen has already left.
            EXPECT_EQ(host.navigation->operationCount(), operations);
            break;
        }
    }
}

TEST(HtmlLabel, OneFontOverTheWholeTextAndTheColourAndAlignmentWhenGiven)
{
    const auto font = graphics::Font::named("Avenir", 14);
    const auto grey = graphics::Color::fromRGB(0x9D, 0x9D, 0x9D);
    const char* html = R"(<p>Plain <b>bold</b> <span style="color:#FF0000">red</span></p>)";
    {
        SCOPED_TRACE("font only");
        ui::Label label;
        // Set before filling, to show that leaving out the alignment argument does not reset what
        // the label had.
        label.setTextAlignment(graphics::TextAlignment::Right);
        HtmlLabel::fill(label, html, font);
        ASSERT_TRUE(label.attributedText());
        const auto& text = *label.attributedText();
        // Only the beginning is compared, which leaves room for a line break that the paragraph
        // may add at the end.
        EXPECT_EQ(text.text().find("Plain bold red"), 0u);
        // The bold part is a run of its own in the markup, yet it must carry the same font as its
        // neighbours.
        for (const auto& run : text.runs())
            EXPECT_EQ(run.attributes.font, font);
        // The word starts at offset 11 of "Plain bold red", so this reads the attributes of the
        // coloured span.
        EXPECT_EQ(text.attributesAt(text.text().find("red")).color, graphics::Color::fromRGB(0xFF, 0, 0))
            << "the HTML's colour stays";
        EXPECT_EQ(label.font(), font);
        EXPECT_EQ(label.textAlignment(), graphics::TextAlignment::Right) << "the label keeps its alignment";
    }
    {
        SCOPED_TRACE("with colour and alignment");
        ui::Label label;
        HtmlLabel::fill(label, html, font, graphics::TextAlignment::Center, grey);
        const auto& text = *label.attributedText();
        for (const auto& run : text.runs()) {
            EXPECT_EQ(run.attributes.font, font);
            // A given colour covers every run, including the span that the HTML marks red; in the
            // block above, without one, the red was kept.
            EXPECT_EQ(run.attributes.color, grey);
            EXPECT_EQ(run.attributes.alignment, graphics::TextAlignment::Center);
        }
        EXPECT_EQ(label.textColor(), grey);
        EXPECT_EQ(label.textAlignment(), graphics::TextAlignment::Center);
    }
}

TEST(TintedPicture, RedrawsThePicturesVisiblePixelsInOneColour)
{
    ui::ImageView mark;
    mark.setImage(TintedPicture::markPicture());
    ASSERT_EQ(mark.image()->size(), (graphics::Size { 24, 24 }));
    TintedPicture::tint(mark, graphics::Color::fromRGB(0, 0x80, 0xFF));
    // The middle lies inside the disc and takes the full tint, while the corner lies outside it.
    // Tinting must therefore follow the picture's alpha and not fill the whole square.
    EXPECT_EQ(mark.image()->pixelAt(12, 12), (graphics::Rgba { 0, 0x80, 0xFF, 0xFF }));
    EXPECT_EQ(mark.image()->pixelAt(0, 0).alpha, 0) << "the disc's corners stay transparent";

    Ruvo::RUVO_COLOR_PRIMARY.set("#FF0000");
    TintedPicture::tintPrimary(mark);
    // The mark was already blue here. The result is pure red, so a new tint replaces the old
    // colour and does not mix with it.
    EXPECT_EQ(mark.image()->pixelAt(12, 12), (graphics::Rgba { 0xFF, 0, 0, 0xFF }));
    // The primary colour is global, so it is cleared before other tests read it.
    Ruvo::RUVO_COLOR_PRIMARY.set("");

    ui::ImageView empty;
    TintedPicture::tint(empty, graphics::Color::black());
    EXPECT_FALSE(empty.image()) << "none stays none";
}

TEST(TintedPicture, OnePictureInOneColourIsOneBitmapHoweverManyViewsShowIt)
{
    const auto blue = graphics::Color::fromRGB(0, 0x80, 0xFF);
    const auto red = graphics::Color::fromRGB(0xFF, 0, 0);
    ui::ImageView first, second, other;
    // Each view gets its picture from a separate markPicture() call, so sharing a tint cannot rest
    // on the views having been handed one variable.
    for (auto* view : { &first, &second, &other })
        view->setImage(TintedPicture::markPicture());
    TintedPicture::tint(first, blue);
    TintedPicture::tint(second, blue);
    TintedPicture::tint(other, red);
    // Compares the image pointers, not the pixels: the second tint has to reuse the bitmap made
    // for the first.
    EXPECT_EQ(first.image(), second.image());
    EXPECT_NE(first.image(), other.image());
    EXPECT_EQ(other.image()->pixelAt(12, 12), (graphics::Rgba { 0xFF, 0, 0, 0xFF }));

    const auto tinted = first.image();
    TintedPicture::tint(first, blue);
    // Tinting the tinted picture again must return the same object, so repeated calls on a view do
    // not pile up new bitmaps.
    EXPECT_EQ(first.image(), tinted) << "a picture already in that colour is its own tint";
    TintedPicture::tint(first, red);
    EXPECT_EQ(first.image()->pixelAt(12, 12), (graphics::Rgba { 0xFF, 0, 0, 0xFF })) << "a reused view takes a new colour";

    // Another picture in a colour already used is tinted on its own.
    ui::ImageView fresh;
    // Same size as the mark but filled to the edges. If tints were told apart by size and colour
    // alone, this view would get the blue disc, whose corner is transparent, and the check at
    // pixel 0, 0 would fail.
    fresh.setImage(graphics::ImageRenderer({ 24, 24 }).image([](graphics::GraphicsContext& context) {
        context.setFillColor(graphics::Color::black());
        context.fillRect({ 0, 0, 24, 24 });
    }));
    TintedPicture::tint(fresh, blue);
    EXPECT_EQ(fresh.image()->pixelAt(0, 0), (graphics::Rgba { 0, 0x80, 0xFF, 0xFF })) << "a square, not the disc";
}
