
/*
 * Presents alerts and action sheets on a plain white screen and checks them in three ways: by
 * frames, by the pixels of a rendered picture, and by simulated taps. A test builds a controller,
 * adds its actions and presents it without animation. A layout pass must then run, through
 * `render`, `layoutIfNeeded` or `test::pump`, before frames, drawn text or touch points mean
 * anything. The pixel helpers take areas in points and scale them to the picture, so frames read
 * from views can be handed to them once they are in window coordinates. The application's key
 * window is shared between tests, which is why the window fixture gives it up when it is
 * destroyed.
 */
#include "support/GeometryPrinting.h"
#include "support/MainLoop.h"
#include "support/WindowHost.h"

#include <ruvo/platform/graphics/GraphicsContext.h>
#include <ruvo/platform/graphics/Image.h>
#include <ruvo/platform/graphics/ImageRenderer.h>
#include <ruvo/platform/ui/AlertController.h>
#include <ruvo/platform/ui/AlertView.h>
#include <ruvo/platform/ui/Application.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/LayoutFaults.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/ui/Touch.h>
#include <ruvo/platform/ui/Window.h>

#include <gtest/gtest.h>

using namespace ruvo;
using graphics::Rect;
using graphics::Rgba;

namespace {

// Pixels per point in the pictures. Tests speak in points and the helpers below multiply by this,
// so half a point is the finest step a test can address.
constexpr double kAlertShotScale = 2;

// A white screen in a window of its own, small by default, for pictures that stay cheap to check.
struct AlertTestWindow {
    std::shared_ptr<ui::Window> window;
    std::shared_ptr<ui::ViewController> screen = std::make_shared<ui::ViewController>();

    // The default frame is what the literal coordinates in the picture tests rest on: 320 wide and
    // 360 high gives a picture of 640 by 720 pixels.
    explicit AlertTestWindow(Rect frame = Rect(0, 0, 320, 360))
        : window(std::make_shared<ui::Window>(frame))
    {
        window->setRootViewController(screen);
        window->makeKeyAndVisible();
        screen->view()->setBackgroundColor(graphics::Color::white());
    }
    // The key window is shared state, so it is cleared before the window is let go. The pump comes
    // last so that work still queued for the main loop runs here and not in the middle of the next
    // test.
    ~AlertTestWindow()
    {
        ui::Application::shared().setKeyWindow(nullptr);
        window.reset();
        test::pump();
    }

    // Lays out first, because presenting a controller does not by itself bring its frames up to
    // date. Tests can therefore call this straight after `present`, and read frames after it.
    std::shared_ptr<const graphics::Image> render() const
    {
        window->layoutIfNeeded();
        return graphics::ImageRenderer(window->frame().size, kAlertShotScale).image([this](graphics::GraphicsContext& context) {
            window->render(context);
        });
    }
};

// A view's frame in the window's coordinates.
Rect frameInWindow(const ui::View& view)
{
    // The view's own origin is converted, not its frame's origin, which is relative to the
    // superview. Labels and buttons inside the card need this before their area can be looked up
    // in the picture.
    return { view.convert({}, nullptr), view.frame().size };
}

// How many pixels of the picture within `area` (in points) pass the test.
int alertPixelsIn(const graphics::Image& image, Rect area, const std::function<bool(Rgba)>& test)
{
    // Edges are cut down to whole pixels, with the right and bottom ones left out: an area from x
    // 10.25 to 20.25 covers the pixel columns 20 to 39. An area with no width or height counts 0.
    int found = 0;
    for (int y = static_cast<int>(area.y() * kAlertShotScale); y < static_cast<int>(area.maxY() * kAlertShotScale); ++y)
        for (int x = static_cast<int>(area.x() * kAlertShotScale); x < static_cast<int>(area.maxX() * kAlertShotScale); ++x)
            found += test(image.pixelAt(x, y));
    return found;
}

// The point must lie inside the window. It is cut down to a pixel: 0.5 becomes pixel 1, and 358
// becomes 716.
Rgba alertPixelAt(const graphics::Image& image, double x, double y)
{
    return image.pixelAt(static_cast<int>(x * kAlertShotScale), static_cast<int>(y * kAlertShotScale));
}

// The limits keep text apart from what lies behind it. The dimmed screen at 153 is not dark ink,
// and the card at 242 is too red to count as action blue. The card would pass as white ink,
// however, so `whiteInk` only tells something on a card of another colour.
bool darkInk(Rgba pixel) { return pixel.red < 90 && pixel.green < 90 && pixel.blue < 90; }
bool actionBlue(Rgba pixel) { return pixel.blue > 200 && pixel.red < 120; }
bool whiteInk(Rgba pixel) { return pixel.red > 230 && pixel.green > 230 && pixel.blue > 230; }

// White at 60 percent of its brightness, 255 × 0.6 = 153, as under a black layer of 40 percent
// opacity. The comparisons are exact, so a change in the dimming or in the screen's white
// background shows up here.
const Rgba kDimmedWhiteScreen { 153, 153, 153, 255 };
const Rgba kAlertCard { 242, 242, 242, 255 };

// Does not load the view: call it only after the alert was presented or its `view()` was asked
// for. The result is dereferenced by the callers, so the name must be that of a label the alert
// has.
std::shared_ptr<ui::Label> alertLabel(const ui::AlertController& alert, const char* name)
{
    return alert.viewIfLoaded()->find<ui::Label>(name);
}

} // namespace

TEST(AlertView, AlertCardWithItsTextsAndButtonsOverTheDimmedScreen)
{
    AlertTestWindow smallWindow;
    auto alert = std::make_shared<ui::AlertController>("Alert", "Saved.", ui::AlertController::Style::Alert);
    alert->addAction({ "OK", ui::AlertAction::Style::Default });
    smallWindow.screen->present(alert, false);
    auto image = smallWindow.render();

    const auto card = alert->view()->frame();
    EXPECT_EQ(card.width(), 270);
    // (320 - 270) / 2 = 25.
    EXPECT_DOUBLE_EQ(card.x(), 25) << "centred";
    EXPECT_DOUBLE_EQ(card.y(), (360 - card.height()) / 2);
    EXPECT_EQ(alertPixelAt(*image, 5, 5), kDimmedWhiteScreen) << "the screen below, dimmed";
    // Half a point in from both edges is still outside the curve of the corner, so the dimmed
    // screen shows through. The next check, 8 and 10 points in, is past the curve and meets the
    // card itself.
    EXPECT_EQ(alertPixelAt(*image, card.x() + 0.5, card.y() + 0.5), kDimmedWhiteScreen) << "a rounded corner";
    EXPECT_EQ(alertPixelAt(*image, card.x() + 8, card.y() + 10), kAlertCard);

    const auto title = frameInWindow(*alertLabel(*alert, "titleLabel"));
    const auto message = frameInWindow(*alertLabel(*alert, "messageLabel"));
    const auto button = frameInWindow(*alert->view()->find("actionButton"));
    EXPECT_GT(alertPixelsIn(*image, title, darkInk), 0) << "the title";
    EXPECT_GT(alertPixelsIn(*image, message, darkInk), 0) << "the message";
    EXPECT_LE(title.maxY(), message.y()) << "the title over the message";
    EXPECT_LE(message.maxY(), button.y());
    EXPECT_GT(alertPixelsIn(*image, button, actionBlue), 0) << "the button's title";
    EXPECT_EQ(button.maxY(), card.maxY()) << "along the card's bottom";
    EXPECT_EQ(button.width(), card.width());
    // The hairline takes the button's top row of pixels. One point lower, which is two pixels, the
    // plain card colour must be back, so the line cannot be thicker than that.
    EXPECT_LT(alertPixelAt(*image, button.x() + 4, button.y()).red, kAlertCard.red) << "a hairline over the button";
    EXPECT_EQ(alertPixelAt(*image, button.x() + 4, button.y() + 1), kAlertCard);
    // Covers the full-width strip from the window's top down to the card. The dimmed white there
    // is 153, well above the limit for dark ink, so the count stays 0 unless something is drawn on
    // it.
    EXPECT_EQ(alertPixelsIn(*image, Rect(0, 0, 320, card.y()), darkInk), 0) << "nothing drawn outside the card";
}

TEST(AlertView, SheetAlongTheBottomAndADarkCardsTextsInWhite)
{
    AlertTestWindow smallWindow;
    auto sheet = std::make_shared<ui::AlertController>("Choose", "One of these", ui::AlertController::Style::ActionSheet);
    sheet->addAction({ "Camera", ui::AlertAction::Style::Default });
    sheet->addAction({ "Library", ui::AlertAction::Style::Default });
    smallWindow.screen->present(sheet, false);
    auto image = smallWindow.render();

    const auto card = sheet->view()->frame();
    // A margin of 8 points on the left, right and bottom: 320 - 2 × 8 = 304 wide, ending at 352.
    // The height is taken from the card, as it depends on the texts.
    EXPECT_EQ(card, Rect(8, 360 - 8 - card.height(), 304, card.height()));
    EXPECT_EQ(alertPixelAt(*image, 160, card.y() - 2), kDimmedWhiteScreen);
    // 358 lies in the margin between the sheet's end at 352 and the window's end at 360.
    EXPECT_EQ(alertPixelAt(*image, 160, 358), kDimmedWhiteScreen) << "a margin below";
    const auto& buttons = std::static_pointer_cast<ui::AlertView>(sheet->view())->buttons();
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0]->frame().maxY(), buttons[1]->frame().y()) << "stacked";
    EXPECT_EQ(buttons[1]->frame().maxY(), card.height());
    for (const auto& button : buttons)
        EXPECT_GT(alertPixelsIn(*image, frameInWindow(*button), actionBlue), 0) << button->currentTitle();
    // A looser test than `darkInk`: it counts whatever is clearly darker than the card's 242, so a
    // grey title passes too.
    EXPECT_GT(alertPixelsIn(*image, frameInWindow(*alertLabel(*sheet, "titleLabel")), [](Rgba pixel) { return pixel.red < 200; }), 0);
    // The sheet has to go before the same screen presents the toast, or the second picture would
    // not show the toast alone.
    smallWindow.screen->dismiss(false);

    // A toast: a sheet without actions in the theme colour.
    auto toast = std::make_shared<ui::AlertController>("", "Redeemed", ui::AlertController::Style::ActionSheet);
    // Asking for `view()` loads it before it is presented, so the colour is in place by the time
    // the texts are laid out and drawn. No text colour is set here: the white checked below has to
    // come from the alert's own choice for a dark background.
    toast->view()->setBackgroundColor(graphics::Color::fromRGB(90, 63, 217));
    toast->view()->layer().cornerRadius = 15;
    smallWindow.screen->present(toast, false);
    image = smallWindow.render();
    const auto message = frameInWindow(*alertLabel(*toast, "messageLabel"));
    EXPECT_GT(alertPixelsIn(*image, message, whiteInk), 0);
    // The card's own red is 90, and blending it with white text only raises it. A red below 60 can
    // therefore come only from text darker than the card.
    EXPECT_EQ(alertPixelsIn(*image, message, [](Rgba pixel) { return pixel.red < 60; }), 0) << "no dark text on the dark card";
    EXPECT_EQ(alertPixelAt(*image, 160, toast->view()->frame().y() + 2), (Rgba { 90, 63, 217, 255 }));
}

TEST(AlertView, TextsWrapWholeAndButtonsSitSideBySideOnlyWhenTwoFit)
{
    struct Case {
        const char* name;
        std::string message;
        std::vector<std::string> actions;
        bool sideBySide;
    };
    const std::string longMessage = "Make sure your device is connected to the internet, then try again. Your answers so far "
                                    "are kept on this phone until the quiz can reach the server again.";
    // The first two cases differ only in their button titles, so the titles alone decide between a
    // row and a stack. Three actions are expected to stack, and a single one fills the card's
    // width, which is why the cases with one action expect `sideBySide` to be false.
    const Case cases[] = {
        { "two short", "Saved.", { "Cancel", "OK" }, true },
        { "two long", "Saved.", { "Keep playing this round", "Leave the tournament now" }, false },
        { "a long message, three actions", longMessage, { "Try again", "Open settings", "Leave the quiz" }, false },
        // Lines in the fonts the characters fall back to, of their own height.
        { "a Hebrew message of two lines",
            "\u05D0\u05D9\u05DF \u05D7\u05D9\u05D1\u05D5\u05E8 \u05DC\u05D0\u05D9\u05E0\u05D8\u05E8\u05E0\u05D8. \u05D1\u05D3\u05E7\u05D5 \u05D0\u05EA \u05D4\u05D7\u05D9\u05D1\u05D5\u05E8 \u05D5\u05E0\u05E1\u05D5 \u05E9\u05D5\u05D1",
            { "OK" }, false },
        { "an Arabic message of two lines",
            "\u0644\u0627 \u064A\u0648\u062C\u062F \u0627\u062A\u0635\u0627\u0644 \u0628\u0627\u0644\u0625\u0646\u062A\u0631\u0646\u062A. \u062A\u062D\u0642\u0642 \u0645\u0646 \u0627\u0644\u0627\u062A\u0635\u0627\u0644 \u062B\u0645 \u062D\u0627\u0648\u0644 \u0645\u0631\u0629 \u0623\u062E\u0631\u0649",
            { "OK" }, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::WindowHost host;
        auto alert = std::make_shared<ui::AlertController>("No Internet Connection", c.message, ui::AlertController::Style::Alert);
        for (const auto& title : c.actions)
            alert->addAction({ title, ui::AlertAction::Style::Default });
        host.root->present(alert, false);
        host.window->layoutIfNeeded();

        EXPECT_EQ(ui::layoutFaults(*host.window), std::vector<std::string> {});
        const auto message = alertLabel(*alert, "messageLabel");
        // The needed height is asked for at the width the label was given, since the wrapping, and
        // with it the number of lines, depends on that width.
        EXPECT_EQ(message->frame().height(), message->sizeThatFits({ message->frame().width(), 0 }).height) << "its whole text";
        const auto shown = message->drawnText();
        ASSERT_TRUE(shown);
        // Compares the lines in the layout that was drawn with those of a fresh layout of the text
        // at the same width. A label of the right height could still draw fewer lines, which the
        // height check alone would miss.
        EXPECT_EQ(shown->layout.lineCount(), message->textLayout({ message->frame().width(), 0 }).lineCount()) << "every line drawn";
        EXPECT_FALSE(shown->layout.isTruncated());
        const auto card = alert->view()->frame();
        const auto& buttons = std::static_pointer_cast<ui::AlertView>(alert->view())->buttons();
        ASSERT_EQ(buttons.size(), c.actions.size());
        for (std::size_t index = 0; index < buttons.size(); ++index) {
            const auto frame = buttons[index]->frame();
            EXPECT_EQ(buttons[index]->currentTitle(), c.actions[index]);
            EXPECT_GE(frame.y(), message->frame().maxY());
            if (c.sideBySide) {
                // Each button takes half the card: on a card 270 wide, the first is at x 0 and the
                // second at 135, both 135 wide and in the same row.
                EXPECT_EQ(frame, Rect(index * card.width() / 2, buttons[0]->frame().y(), card.width() / 2, 44));
            } else {
                // Full-width rows of 44 with no gap: three buttons start 0, 44 and 88 below the
                // first one's top.
                EXPECT_EQ(frame, Rect(0, buttons[0]->frame().y() + index * 44.0, card.width(), 44));
            }
        }
        EXPECT_EQ(buttons.back()->frame().maxY(), card.height());
    }
}

TEST(AlertView, AFingerOnAnActionsButtonAnswersTheAlertAndTheDimmedScreenTakesNoTouches)
{
    test::WindowHost host;
    // Fills the whole window, so any touch that the alert let through would land on this button
    // and be recorded as "screen".
    auto under = host.root->view()->add<ui::Button>("under", host.window->bounds());
    struct Taps {
        std::vector<std::string> calls;
        void pressed() { calls.push_back("screen"); }
    };
    // One record for both sources: the button underneath adds "screen" and the alert's actions add
    // their titles, so its order and contents tell who answered.
    auto taps = std::make_shared<Taps>();
    under->addTarget(taps, &Taps::pressed, ui::ControlEvent::TouchUpInside);

    auto alert = std::make_shared<ui::AlertController>("Leave?", "Your score is lost.", ui::AlertController::Style::Alert);
    for (const char* title : { "Stay", "Leave", "Never" }) {
        ui::AlertAction action(title, ui::AlertAction::Style::Default, [taps](const ui::AlertAction& tapped) { taps->calls.push_back(tapped.title()); });
        action.setEnabled(std::string(title) != "Never");
        alert->addAction(action);
    }
    // Only a weak reference is kept and the strong one is moved into `present`. Whether the alert
    // is released after its dismissal can then be checked at the end.
    std::weak_ptr<ui::AlertController> weakAlert = alert;
    host.root->present(std::move(alert), false);
    test::pump(); // the layout pass
    auto shown = weakAlert.lock();
    const auto& buttons = std::static_pointer_cast<ui::AlertView>(shown->view())->buttons();
    // The middle of a view in its own coordinates, converted to the window's. It is only right
    // once the layout pass has given the view its frame.
    auto centre = [](const ui::View& view) { return view.convert({ view.frame().width() / 2, view.frame().height() / 2 }, nullptr); };

    // The result tells whether the touch was taken, not whether anything came of it: the dimmed
    // screen and the texts take the finger and do nothing. The button underneath gets false
    // because it is covered.
    EXPECT_TRUE(ui::tap(host.window, { 10, 10 })) << "the finger lands on the dimmed screen";
    EXPECT_TRUE(ui::tap(host.window, centre(*shown->view()->find("messageLabel")))) << "and on the card's texts";
    EXPECT_FALSE(ui::tap(under));
    ui::tap(host.window, centre(*buttons[2])); // a disabled action
    EXPECT_TRUE(taps->calls.empty()) << "none of that does anything";
    EXPECT_EQ(host.root->presentedViewController(), shown);

    // Without this the test's own reference would keep the alert alive and `weakAlert` could not
    // expire. The presentation still holds the alert, so `buttons` can be used for the next tap,
    // but not after the tap has dismissed it.
    shown.reset();
    EXPECT_TRUE(ui::tap(host.window, centre(*buttons[1])));
    EXPECT_EQ(taps->calls, std::vector<std::string> { "Leave" });
    EXPECT_EQ(host.root->presentedViewController(), nullptr);
    EXPECT_TRUE(weakAlert.expired()) << "dismissed and let go, as tap(title) does";
    // With the alert gone, the same button that refused the tap above can be reached again.
    EXPECT_TRUE(ui::tap(under));
}

// A server's refusal can be longer than the room the dimmed window leaves the
// card: the message is cut with "…" on the card, and the buttons stay on it,
// where a finger reaches them.
TEST(AlertView, AMessageTallerThanTheWindowIsCutAndTheButtonsStayWithinReach)
{
    using Style = ui::AlertController::Style;
    struct Case {
        const char* what;
        Rect window;
        Style style;
        // The least number of characters in the message. It is built from whole sentences of 63
        // characters, so 1100 gives 18 of them, or 1134 characters.
        std::size_t length;
        std::vector<std::string> actions;
    };
    const Case cases[] = {
        { "an alert on a large phone", { 0, 0, 390, 844 }, Style::Alert, 1800, { "OK" } },
        { "an alert on a small phone, its buttons side by side", { 0, 0, 320, 568 }, Style::Alert, 1100, { "Cancel", "Retry" } },
        { "an action sheet", { 0, 0, 320, 568 }, Style::ActionSheet, 1500, { "Camera", "Library", "Cancel" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AlertTestWindow host(c.window);
        std::string message;
        while (message.size() < c.length)
            message += "The server refused the request for reasons it gives at length. ";
        auto alert = std::make_shared<ui::AlertController>("Not allowed", message, c.style);
        // Shared by all the handlers of a case. Each writes its own title, so the text left here
        // names the button that was hit.
        auto answered = std::make_shared<std::string>();
        for (const auto& title : c.actions)
            alert->addAction({ title, ui::AlertAction::Style::Default, [answered](const ui::AlertAction& action) { *answered = action.title(); } });
        host.screen->present(alert, false);
        host.window->layoutIfNeeded();

        const auto card = alert->view()->frame();
        EXPECT_GE(card.y(), 0);
        EXPECT_LE(card.maxY(), c.window.height());
        const auto label = alertLabel(*alert, "messageLabel");
        const auto drawn = label->drawnText();
        ASSERT_TRUE(drawn);
        EXPECT_TRUE(drawn->layout.isTruncated()) << "ends with \"…\"";
        // Rules out a layout that makes room for the buttons by squeezing the message to almost
        // nothing. On the window 844 high the label must be taller than 281 points.
        EXPECT_GT(label->frame().height(), c.window.height() / 3) << "what fits of it shows";
        const auto& buttons = std::static_pointer_cast<ui::AlertView>(alert->view())->buttons();
        ASSERT_EQ(buttons.size(), c.actions.size());
        for (const auto& button : buttons) {
            EXPECT_LE(label->frame().maxY(), button->frame().y());
            EXPECT_GE(button->frame().y(), 0);
            EXPECT_LE(button->frame().maxY(), card.height()) << button->currentTitle() << " on the card";
        }
        // In a stack the last button is the lowest, so it would be the first to leave the card if
        // the message took too much room.
        const auto last = buttons.back();
        EXPECT_TRUE(ui::tap(host.window, last->convert({ last->frame().width() / 2, last->frame().height() / 2 }, nullptr)));
        EXPECT_EQ(*answered, c.actions.back()) << "the finger reached it";
        EXPECT_EQ(host.screen->presentedViewController(), nullptr);
    }
}
