
/*
 * Presents the share sheet in a window and checks it from the outside: its frames, its
 * description, its pixels and the taps it takes. The first test follows one sheet from
 * presentation to release, the second gives it more text than the window can hold. Both hand the
 * controller over to the presenter and keep a weak pointer, so a strong one is taken only to
 * inspect it. Layout has to run before frames are read, and positions go to window coordinates
 * before tapping.
 */
#include "support/GeometryPrinting.h"
#include "support/WindowHost.h"

#include <ruvo/platform/graphics/GraphicsContext.h>
#include <ruvo/platform/graphics/Image.h>
#include <ruvo/platform/graphics/ImageRenderer.h>
#include <ruvo/platform/ui/ActivityViewController.h>
#include <ruvo/platform/ui/Application.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/Describe.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/LayoutFaults.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/ui/ShareSheetView.h>
#include <ruvo/platform/ui/Touch.h>
#include <ruvo/platform/ui/Window.h>

#include <gtest/gtest.h>

using namespace ruvo;
using graphics::Rect;
using graphics::Rgba;
using Item = ui::ActivityViewController::Item;

TEST(ShareSheetView, ShowsWhatWillBeSentAlongTheBottomOfTheDimmedScreen)
{
    // The picture has two pixels to a point. Frames are in points, so they are multiplied by this
    // before pixelAt is called.
    constexpr double kScale = 2;
    test::WindowHost host;
    host.root->view()->setBackgroundColor(graphics::Color::white());
    const std::string text = "Send me a stamp for my coffee card";
    const std::string link = "https://web.ruvo.example/stamps/request/42?ref=demo-user-1";
    auto sheet = std::make_shared<ui::ActivityViewController>(std::vector { Item::text(text), Item::absent(), Item::url(link) });
    std::weak_ptr<ui::ActivityViewController> weakSheet = sheet;
    // Ownership moves to the presenter. A copy kept here would hold the sheet alive and make the
    // expired check at the end fail.
    host.root->present(std::move(sheet), true);
    host.window->layoutIfNeeded();
    auto shown = weakSheet.lock();

    const auto card = shown->view()->frame();
    EXPECT_EQ(card, Rect(0, 844 - card.height(), 390, card.height())) << "across the bottom";
    EXPECT_LT(card.height(), 844 / 2);
    EXPECT_EQ(ui::layoutFaults(*host.window), std::vector<std::string> {});
    // The absent item sits between the text and the link in the input, and the description has
    // nothing in its place, not even an empty box.
    EXPECT_EQ(ui::describe(*shown->view()),
        "ShareSheetView [ActivityViewController] bg=#F2F2F7 radius=12\n"
        "  Label titleLabel \"Share\" font=System Semibold 17\n"
        "  Button closeButton \"Close\" color=#007AFF contentInsets=0,8,0,8\n"
        "  View textItem bg=#FFFFFF radius=10\n"
        "    Label itemLabel \"" + text + "\" font=System 15 lines=10\n"
        "  View linkItem bg=#FFFFFF radius=10\n"
        "    Label itemLabel \"" + link + "\" font=System 15 color=#007AFF lines=10\n")
        << "an item that could not be made shows nothing";

    auto image = graphics::ImageRenderer(host.window->frame().size, kScale).image([&](graphics::GraphicsContext& context) {
        host.window->render(context);
    });
    // Counts the pixels inside a view that satisfy a condition. The view's origin is converted to
    // window coordinates, because the picture is of the whole window; the far edges are excluded,
    // so neighbouring views do not share pixels.
    auto pixelsIn = [&](const ui::View& view, const std::function<bool(Rgba)>& test) {
        const auto origin = view.convert({}, nullptr);
        int found = 0;
        for (int y = static_cast<int>(origin.y * kScale); y < static_cast<int>((origin.y + view.frame().height()) * kScale); ++y)
            for (int x = static_cast<int>(origin.x * kScale); x < static_cast<int>((origin.x + view.frame().width()) * kScale); ++x)
                found += test(image->pixelAt(x, y));
        return found;
    };
    // White under the dimming comes out as 153, which is 60 percent of 255. The sample lies 10
    // points above the card.
    EXPECT_EQ(image->pixelAt(20, static_cast<int>((card.y() - 10) * kScale)), (Rgba { 153, 153, 153, 255 })) << "the screen, dimmed";
    // The sample is one point in from the left and from the top. Measured from the centre of a
    // corner of radius 12 that is 11 points each way, about 15.6 in all, so it falls outside the
    // curve and shows the dimmed screen.
    EXPECT_EQ(image->pixelAt(2, static_cast<int>(card.y() * kScale) + 2), (Rgba { 153, 153, 153, 255 })) << "rounded at the top";
    EXPECT_EQ(image->pixelAt(2, static_cast<int>(844 * kScale) - 2), (Rgba { 242, 242, 247, 255 })) << "square at the bottom";
    // The two conditions cannot both hold, as one wants blue below 90 and the other above 200. The
    // link colour #007AFF is 0, 122, 255 and passes only the second; the card and item backgrounds
    // have too much red for either.
    auto dark = [](Rgba pixel) { return pixel.red < 90 && pixel.green < 90 && pixel.blue < 90; };
    auto blue = [](Rgba pixel) { return pixel.blue > 200 && pixel.red < 120; };
    const auto items = shown->view()->subviews();
    // The indexes below depend on this count and on the order title, close button, text, link.
    ASSERT_EQ(items.size(), 4u);
    EXPECT_GT(pixelsIn(*items[2], dark), 0) << "the text";
    EXPECT_EQ(pixelsIn(*items[2], blue), 0);
    EXPECT_GT(pixelsIn(*items[3], blue), 0) << "the link, in the link colour";
    EXPECT_EQ(pixelsIn(*items[3], dark), 0);

    // "Close" closes it, as a person would.
    const auto close = std::static_pointer_cast<ui::ShareSheetView>(shown->view())->closeButton();
    // Worked out while the sheet is still on screen, from the button's own centre to window
    // coordinates, so the tap goes through the window like a real touch.
    const auto closeCentre = close->convert({ close->frame().width() / 2, close->frame().height() / 2 }, nullptr);
    // This strong pointer must go before the sheet is closed, or the weak one could not expire.
    shown.reset();
    // The card is less than 422 points high and stands at the bottom of 844, so y 100 is above it.
    // The touch is taken there, yet the sheet stays open.
    EXPECT_TRUE(ui::tap(host.window, { 195, 100 })) << "the dimmed screen takes the finger";
    EXPECT_TRUE(host.root->presentedViewController());
    EXPECT_TRUE(ui::tap(host.window, closeCentre));
    EXPECT_FALSE(host.root->presentedViewController());
    EXPECT_TRUE(weakSheet.expired());
}

// Long texts on a small window: the sheet takes the window's height, its
// items are cut with "…" at its bottom (one without room for a line not
// shown), and "Close" stays where a finger reaches it.
TEST(ShareSheetView, ItemsTallerThanTheWindowAreCutOnTheSheet)
{
    auto window = std::make_shared<ui::Window>(Rect(0, 0, 320, 400));
    auto screen = std::make_shared<ui::ViewController>();
    window->setRootViewController(screen);
    window->makeKeyAndVisible();
    std::string text;
    // The sentence has 54 characters, so the loop stops after five rounds at 270.
    while (text.size() < 250)
        text += "Join me on the rewards app and we both collect coins. ";
    auto sheet = std::make_shared<ui::ActivityViewController>(
        std::vector { Item::text("Join me"), Item::text(text), Item::text(text), Item::url("https://web.ruvo.example/i/42") });
    std::weak_ptr<ui::ActivityViewController> weakSheet = sheet;
    screen->present(std::move(sheet), false);
    window->layoutIfNeeded();

    const auto shown = weakSheet.lock();
    const auto card = shown->view()->frame();
    EXPECT_EQ(card, Rect(0, 0, 320, 400));
    const auto items = shown->view()->subviews();
    // Title, close button and four items; the items therefore start at index 2 and the link is at
    // 5.
    ASSERT_EQ(items.size(), 6u);
    // One entry for each of the three text items, read with index - 2: the short text and the
    // first long one fit whole, the second long one is cut.
    const bool cut[] = { false, false, true };
    for (std::size_t index = 2; index < 5; ++index) {
        SCOPED_TRACE(index);
        EXPECT_FALSE(items[index]->isHidden());
        EXPECT_LE(items[index]->frame().maxY(), card.height());
        const auto label = items[index]->subviews().front();
        EXPECT_LE(label->frame().maxY(), items[index]->frame().height());
        // Asks for the text as it is drawn, since the label's own string would not show where it
        // was cut.
        const auto drawn = label->drawnText();
        ASSERT_TRUE(drawn);
        EXPECT_EQ(drawn->layout.isTruncated(), cut[index - 2]) << "ends with \"…\"";
        // The lines that remain must fit the label's height, so that the last one is not sliced
        // through.
        EXPECT_LE(drawn->layout.size().height, label->frame().height());
    }
    EXPECT_TRUE(items[5]->isHidden()) << "no room for a line of the link";

    const auto close = std::static_pointer_cast<ui::ShareSheetView>(shown->view())->closeButton();
    const auto closeCentre = close->convert({ close->frame().width() / 2, close->frame().height() / 2 }, nullptr);
    EXPECT_TRUE(ui::tap(window, closeCentre));
    EXPECT_FALSE(screen->presentedViewController());
    // The application object outlives this test, and makeKeyAndVisible made this window its key
    // window, so that is undone here.
    ui::Application::shared().setKeyWindow(nullptr);
}
