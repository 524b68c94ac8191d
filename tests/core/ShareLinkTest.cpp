/*
 * Covers sharing an offer's link: a spinner alert while the request runs, then a share sheet, an
 * error alert or nothing, depending on the reply. The SpinnerAlert tests take the alert by itself:
 * its contents, its layout and drawn pixels, and what closes it. The ShareLinkTest tests call
 * ShareLink::share against a scripted sandbox server and follow the generating alert until it has
 * been dismissed. The returned SpinnerAlert keeps its alert up only while somebody holds it, so
 * the screen has to store it, and closing the screen closes the alert too.
 */
#include "RuvoRequestTest.h"

#include "core/widgets/ShareLink.h"
#include "core/widgets/SpinnerAlert.h"
#include "support/Fetch.h"
#include "support/MainLoop.h"
#include "support/WindowHost.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/graphics/GraphicsContext.h>
#include <ruvo/platform/graphics/Image.h>
#include <ruvo/platform/graphics/ImageRenderer.h>
#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/ui/ActivityIndicator.h>
#include <ruvo/platform/ui/ActivityViewController.h>
#include <ruvo/platform/ui/AlertController.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/LayoutFaults.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/ui/Window.h>

#include <gtest/gtest.h>

#include <algorithm>

using namespace ruvo;
using Item = ui::ActivityViewController::Item;

namespace {

// Searches the direct subviews only and returns the first spinner, or null if there is none.
std::shared_ptr<ui::ActivityIndicator> spinnerOf(ui::AlertController& alert)
{
    for (const auto& view : alert.view()->subviews())
        if (auto spinner = std::dynamic_pointer_cast<ui::ActivityIndicator>(view))
            return spinner;
    return nullptr;
}

// A screen that holds the generating alert of its share, as the sharing screens do.
struct SharingScreen : ui::ViewController {
    // Destroyed along with the screen, which takes an alert that is still up down with it.
    SpinnerAlert progress;
};

// A screen on the host's stack that shares an offer against the sandbox.
class ShareLinkTest : public test::RuvoRequestTest {
protected:
    // The screen is pushed after the base set-up and without animation, so each test starts with
    // it on top of the host's stack.
    void SetUp() override
    {
        RuvoRequestTest::SetUp();
        host.navigation->pushViewController(screen, false);
    }

    // Shares offer `offerId` and waits until the generating alert has gone.
    std::shared_ptr<ui::AlertController> shareAndWait(std::int64_t offerId = 0)
    {
        screen->progress = ShareLink::share(screen, offerId);
        // Taken while the alert is still up; the pointer keeps it readable after its dismissal.
        auto generating = std::dynamic_pointer_cast<ui::AlertController>(screen->presentedViewController());
        EXPECT_TRUE(generating);
        if (generating) {
            // dismissedAnimated() is empty until the dismissal, so having a value is the signal to
            // wait for. Testing the value itself would wait in vain, because this alert goes
            // without animation and the value is then false.
            EXPECT_TRUE(test::pumpUntil([&] { return generating->dismissedAnimated().has_value(); }));
        }
        // One more turn gives whatever follows the dismissal its chance to appear, so that a test
        // can also claim that nothing did.
        test::pump();
        return generating;
    }

    test::WindowHost host;
    // The test's own reference beside that of the navigation stack: a test that wants the screen
    // gone has to pop it and reset this pointer too.
    std::shared_ptr<SharingScreen> screen = std::make_shared<SharingScreen>();
};

} // namespace

TEST(SpinnerAlert, UntitledAlertWithoutButtonsHoldingARunningGraySpinner)
{
    auto screen = std::make_shared<ui::ViewController>();
    // Kept in a variable on purpose: a discarded SpinnerAlert would take its alert down at once.
    auto waiting = SpinnerAlert::present(*screen, "   Please wait..");
    auto alert = waiting.alert();

    ASSERT_TRUE(alert);
    EXPECT_EQ(screen->presentedViewController(), alert);
    EXPECT_EQ(alert->presentedAnimated(), true);
    EXPECT_EQ(alert->title(), "");
    EXPECT_EQ(alert->message(), "   Please wait..");
    EXPECT_EQ(alert->preferredStyle(), ui::AlertController::Style::Alert);
    EXPECT_TRUE(alert->actions().empty()) << "only its owner can close it";

    auto spinner = spinnerOf(*alert);
    ASSERT_TRUE(spinner);
    EXPECT_EQ(spinner->frame(), (graphics::Rect { 10, 5, 50, 50 }));
    EXPECT_EQ(spinner->style(), ui::ActivityIndicator::Style::Gray);
    EXPECT_TRUE(spinner->isAnimating());
    EXPECT_FALSE(spinner->isHidden());
    spinner->stopAnimating();
    EXPECT_TRUE(spinner->isHidden()) << "hidden once stopped";
}

// Checks the geometry first and the drawn picture afterwards, since views with the right frames
// could still be hidden or covered. It runs once for each message, as the length of the text may
// change the card.
TEST(SpinnerAlert, TheSpinnerTurnsOnTheCardBesideTheMessage)
{
    constexpr double kScale = 2;
    for (const char* message : { " Generating Share Link", "Loading Game...", "   Please wait.." }) {
        SCOPED_TRACE(message);
        test::WindowHost host;
        auto waiting = SpinnerAlert::present(*host.root, message);
        auto alert = waiting.alert();
        host.window->layoutIfNeeded();
        EXPECT_EQ(ui::layoutFaults(*host.window), std::vector<std::string> {});

        const auto card = alert->view()->frame();
        auto spinner = spinnerOf(*alert);
        EXPECT_EQ(spinner->frame(), (graphics::Rect { 10, 5, 50, 50 })) << "where the screen put it";
        // The spinner covers y from 5 to 55, so 5 points above it and 5 below need a card of at
        // least 60.
        EXPECT_GE(card.height(), 60) << "with as much room below it as above";
        const auto label = alert->view()->find<ui::Label>("messageLabel");
        ASSERT_TRUE(label);
        const auto text = label->drawnText();
        ASSERT_TRUE(text);
        // The text's box is relative to the label, so the label's own offset is added to it below.
        // The spinner's middle is at 5 + 25 = 30, and the middle of the text may be 2 points off
        // that.
        const auto box = text->layout.frame(text->origin);
        EXPECT_GT(label->frame().x() + box.x(), 45) << "the text clears the spinner's spokes";
        EXPECT_NEAR(label->frame().y() + box.y() + box.height() / 2, 30, 2) << "level with the spinner";

        // The picture is measured in pixels and the layout in points, so the coordinates below are
        // multiplied by kScale: 26 points become 52 pixels.
        auto image = graphics::ImageRenderer(host.window->frame().size, kScale).image([&](graphics::GraphicsContext& context) {
            host.window->render(context);
        });
        // The spinner's top spoke, grey on the card, a little above its centre (35, 30).
        int spokes = 0;
        // Walks down a single column of pixels, from 18 to 26 points below the card's top, which
        // is 16 pixels at this scale.
        for (int y = static_cast<int>((card.y() + 18) * kScale); y < static_cast<int>((card.y() + 26) * kScale); ++y) {
            const auto pixel = image->pixelAt(static_cast<int>((card.x() + 35) * kScale), y);
            // Adds 1 for a grey with a touch of blue and 0 otherwise. White, black or plain grey
            // has three equal channels and does not count, so neither the bare card nor black text
            // can pass for a spoke.
            spokes += pixel.red < 200 && pixel.red == pixel.green && pixel.blue > pixel.red;
        }
        EXPECT_GT(spokes, 0);
        int ink = 0;
        // Starts at x = 60, where the spinner's frame ends, so its spokes cannot be taken for the
        // message. A red channel below 90 counts as ink.
        for (int y = static_cast<int>(card.y() * kScale); y < static_cast<int>(card.maxY() * kScale); ++y)
            for (int x = static_cast<int>((card.x() + 60) * kScale); x < static_cast<int>(card.maxX() * kScale); ++x)
                ink += image->pixelAt(x, y).red < 90;
        EXPECT_GT(ink, 0) << "the message, drawn";
    }
}

// Walks one host through the ways an alert can end. The rule behind them: a SpinnerAlert takes
// down the alert it presented, and leaves alone whatever else is shown by then.
TEST(SpinnerAlert, GoesWhenItsHolderDismissesItOrGoes)
{
    test::WindowHost host;
    auto screen = std::make_shared<ui::ViewController>();
    host.navigation->pushViewController(screen, false);

    auto waiting = SpinnerAlert::present(*screen, "Loading Game...");
    auto alert = waiting.alert();
    ASSERT_EQ(host.navigation->presentedViewController(), alert) << "over the whole stack";
    waiting.dismiss();
    EXPECT_FALSE(host.navigation->presentedViewController());
    EXPECT_EQ(alert->dismissedAnimated(), false);
    EXPECT_FALSE(waiting.alert());

    // Given up by its holder, as when the screen that holds it goes.
    {
        auto held = SpinnerAlert::present(*screen, "Loading Game...");
        // This second reference outlives the block, so the dismissal can still be read from the
        // alert afterwards.
        alert = held.alert();
        ASSERT_EQ(host.navigation->presentedViewController(), alert);
    }
    EXPECT_FALSE(host.navigation->presentedViewController());
    EXPECT_EQ(alert->dismissedAnimated(), false);

    // Dismissed by someone else: giving it up for the next one leaves the next one shown.
    waiting = SpinnerAlert::present(*screen, "Loading Game...");
    alert = waiting.alert();
    host.navigation->dismiss(false);
    // The new alert is presented before the assignment releases the old one, so the old holder
    // lets go while the new alert is already up. If letting go dismissed whatever is presented,
    // the new alert would vanish here.
    waiting = SpinnerAlert::present(*screen, " Generating Share Link");
    EXPECT_EQ(host.navigation->presentedViewController(), waiting.alert());
    EXPECT_NE(waiting.alert(), alert);

    // An alert shown once the spinner had gone stays.
    host.navigation->dismiss(false);
    // `waiting` still stands for an alert that somebody else has dismissed, so its dismiss() below
    // has nothing of its own left to close.
    auto other = std::make_shared<ui::AlertController>("Alert", "Other", ui::AlertController::Style::Alert);
    screen->present(other, false);
    waiting.dismiss();
    EXPECT_EQ(host.navigation->presentedViewController(), other);
}

TEST_F(ShareLinkTest, AsksForTheOfferLinkUnderTheGeneratingAlertAndSharesTheText)
{
    sandbox().script("GET", "/api/get_share_link", { 200, R"({"success":true,"message":"Join me: https://r.example/AB"})", {}, 0.3 });
    screen->progress = ShareLink::share(screen, 42);

    auto generating = std::dynamic_pointer_cast<ui::AlertController>(screen->presentedViewController());
    ASSERT_TRUE(generating) << "shown at once, before the reply";
    EXPECT_EQ(generating->message(), " Generating Share Link");
    EXPECT_EQ(generating->title(), "");
    EXPECT_EQ(generating->presentedAnimated(), true);
    ASSERT_TRUE(spinnerOf(*generating));
    EXPECT_TRUE(spinnerOf(*generating)->isAnimating());

    auto request = sandbox().waitForRequest("GET", "/api/get_share_link", 5);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->target, "/api/get_share_link?offer_id=42");
    EXPECT_EQ(request->header("X-Key"), partnerToken) << "the standard headers";

    ASSERT_TRUE(test::pumpUntil([&] { return generating->dismissedAnimated().has_value(); }));
    EXPECT_EQ(generating->dismissedAnimated(), false);
    auto sheet = std::dynamic_pointer_cast<ui::ActivityViewController>(screen->presentedViewController());
    ASSERT_TRUE(sheet) << "right after the dismissal";
    EXPECT_EQ(sheet->items(), std::vector { Item::text("Join me: https://r.example/AB") });
    EXPECT_EQ(sheet->popoverSourceView(), screen->view());
    EXPECT_EQ(sheet->presentedAnimated(), true);
}

TEST_F(ShareLinkTest, TheSampleShareTextReachesTheSheet)
{
    // No reply is scripted here, so the text comes from the sandbox's own sample.
    shareAndWait();
    auto sheet = std::dynamic_pointer_cast<ui::ActivityViewController>(screen->presentedViewController());
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->items(), std::vector { Item::text("Scratch cards and win rewards with me: https://web.ruvo.example/r/AB12CD") });
}

TEST_F(ShareLinkTest, ARefusalWithAMessageShowsItInTheScreensAlert)
{
    sandbox().script("GET", "/api/get_share_link", { 200, R"({"success":false,"message":"Offer has ended"})" });
    auto generating = shareAndWait();
    ASSERT_TRUE(generating);
    EXPECT_EQ(generating->dismissedAnimated(), false);

    auto alert = std::dynamic_pointer_cast<ui::AlertController>(screen->presentedViewController());
    ASSERT_TRUE(alert);
    // The refusal comes in an alert of its own; the generating one is not reused with another
    // text.
    ASSERT_NE(alert, generating);
    EXPECT_EQ(alert->title(), "Alert");
    EXPECT_EQ(alert->message(), "Offer has ended");
    EXPECT_EQ(alert->actionTitles(), std::vector<std::string> { "OK" });
}

TEST_F(ShareLinkTest, RepliesWithoutAShareTextOnlyDismissTheAlert)
{
    struct Case {
        const char* what;
        sandbox::ScriptedReply reply;
        // True where the reply breaks the expected form or never comes. A well-formed reply that
        // merely lacks a message writes no line.
        bool consoleLine;
    };
    // Types are taken strictly: "success":"true" is a text and not a Boolean, so that reply counts
    // as broken although it carries a usable message.
    const Case cases[] = {
        { "success without a message", { 200, R"({"success":true})" }, false },
        { "refusal without a message", { 200, R"({"success":false})" }, false },
        { "not JSON", { 200, "<html>" }, true },
        { "JSON but no object", { 200, "[1,2]" }, true },
        { "success not a Boolean", { 200, R"({"success":"true","message":"Join me"})" }, true },
        { "message not text", { 200, R"({"success":true,"message":5})" }, true },
        { "no success", { 200, R"({"message":"Join me"})" }, true },
        { "empty body", { 204, "" }, true },
        { "no server", {}, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::WindowHost caseHost;
        // Replaces the fixture's screen, because shareAndWait() shares from that member; each case
        // so begins with nothing presented.
        screen = std::make_shared<SharingScreen>();
        caseHost.navigation->pushViewController(screen, false);
        // Compares the characters; == on two plain C strings would compare their addresses.
        if (std::string_view(c.what) == "no server")
            Ruvo::MAIN_URL.set("http://127.0.0.1:" + std::to_string(test::closedPort()) + "/api/");
        else
            sandbox().script("GET", "/api/get_share_link", c.reply);
        // Created after the case is set up and before sharing starts, so the count below belongs
        // to this share alone.
        log::Capture console;

        auto generating = shareAndWait();
        ASSERT_TRUE(generating);
        EXPECT_EQ(generating->dismissedAnimated(), false);
        EXPECT_FALSE(screen->presentedViewController()) << "nothing after the alert";
        EXPECT_EQ(console.count("get_share_link"), c.consoleLine ? 1u : 0u);
        // Undoes the address of the closed port; otherwise a case added after "no server" would
        // never reach the sandbox.
        Ruvo::MAIN_URL.set(sandbox().apiURL());
    }
}

TEST_F(ShareLinkTest, AScreenClosedMeanwhileIsNotKeptAliveAndTakesTheAlertAlong)
{
    sandbox().script("GET", "/api/get_share_link", { 200, R"({"success":true,"message":"Join me"})", {}, 0.3 });
    screen->progress = ShareLink::share(screen, 0);
    auto generating = std::dynamic_pointer_cast<ui::AlertController>(screen->presentedViewController());
    ASSERT_TRUE(generating);

    // Weak, so that the test does not keep the screen alive. The pop and the reset drop the two
    // known owners, and expiry then proves that neither the running request nor the alert holds a
    // third reference.
    std::weak_ptr<ui::ViewController> closed = screen;
    host.navigation->popViewController(false);
    screen.reset();
    EXPECT_TRUE(closed.expired());
    EXPECT_FALSE(host.navigation->presentedViewController()) << "gone with the screen, before the reply";
    EXPECT_EQ(generating->dismissedAnimated(), false);

    // The request still reaches the server although its screen has gone. Its outcome is waited for
    // before the last check, so a sheet that came late would be noticed.
    ASSERT_TRUE(sandbox().waitForRequest("GET", "/api/get_share_link", 5));
    test::settleRequests();
    EXPECT_FALSE(host.navigation->presentedViewController()) << "no sheet for a closed screen";
}
