/*
 * Checks which layouts layoutFaults() reports as visibly broken and, just as much, which ones it
 * must leave alone. A table of small view trees covers cut, overlapping, covered, squeezed and
 * oversized content, with each broken case paired to part of its message. Separate tests cover the
 * background of a screen in a window and content that crosses the edge of a scroll view. The
 * helpers build the trees with fixed fonts and frames, so a fault follows from the numbers in the
 * case.
 */
#include <ruvo/platform/graphics/Font.h>
#include <ruvo/platform/graphics/Image.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/LayoutFaults.h>
#include <ruvo/platform/ui/ScrollView.h>
#include <ruvo/platform/ui/TableViewCell.h>
#include <ruvo/platform/ui/View.h>
#include <ruvo/platform/ui/ViewController.h>
#include <ruvo/platform/ui/Window.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

using namespace ruvo;
using graphics::Rect;

namespace {

// A phone-wide root and the label or button each case puts in it.
std::shared_ptr<ui::View> screen()
{
    return std::make_shared<ui::View>(Rect(0, 0, 390, 844));
}

// The frame is x, y, width and height in the parent's coordinates. A line count of 0 means as many
// lines as needed. The label is returned so that a case can go on to style it.
std::shared_ptr<ui::Label> label(ui::View& parent, const std::string& name, const std::string& text, Rect frame, int lines = 1)
{
    auto made = parent.add<ui::Label>(name, frame);
    made->setFont(graphics::Font::named("Avenir", 15));
    made->setText(text);
    made->setNumberOfLines(lines);
    return made;
}

// Sized to its text's height at its width.
void fitted(const std::shared_ptr<ui::Label>& label)
{
    // Keeps the origin and width and replaces the height, which the cases pass as 0. With the
    // height right, a case tests only how the text breaks at that width.
    const auto frame = label->frame();
    label->setFrame({ frame.origin, { frame.width(), label->sizeThatFits({ frame.width(), 0 }).height } });
}

std::shared_ptr<const graphics::Image> blackSquare(int side)
{
    return std::make_shared<const graphics::Image>(side, side, std::vector<std::uint32_t>(static_cast<std::size_t>(side * side), 0xFF000000));
}

// An empty list gives an empty string, so comparing with "" checks that there are no faults and
// prints them if there are.
std::string joined(const std::vector<std::string>& faults)
{
    std::string text;
    for (const auto& fault : faults)
        text += fault + "\n";
    return text;
}

} // namespace

// Each case builds its tree in a new root and lists a part of each message it expects. Sound
// layouts have an empty list, and many sit next to a broken one that differs in a single respect.
TEST(LayoutFaults, FindWhatAPersonWouldSeeBroken)
{
    struct Case {
        const char* what;
        std::function<void(ui::View&)> build;
        std::vector<std::string> expected; // each a part of one fault, in order; none: a sound layout
    };
    const Case cases[] = {
        { "texts that fit, side by side",
            [](ui::View& root) {
                // The title ends at 16 + 200 = 216, before the prize starts at 230, and the prize
                // ends at 374, inside the 390 of the root.
                label(root, "title", "Daily check-in", { 16, 20, 200, 24 });
                label(root, "prize", "2000 Coins", { 230, 20, 144, 24 });
            },
            {} },
        { "a one-line label too narrow for its text",
            [](ui::View& root) { label(root, "prize", "2000 Coins", { 16, 20, 40, 24 }); },
            { "prize \"2000 Coins\" is cut" } },
        { "a label lower than its line",
            [](ui::View& root) { label(root, "date", "05 March 2024", { 16, 20, 240, 10 }); },
            { "date \"05 March 2024\" is cut" } },
        { "a text a card clips",
            [](ui::View& root) {
                // The label starts at 60 in a card 100 wide, so only 40 of its 144 points show.
                // Its own frame is wide enough, so the message must name the card as what cuts it.
                auto card = root.add("card", { 16, 20, 100, 40 });
                card->setClipsToBounds(true);
                label(*card, "prize", "2000 Coins", { 60, 8, 144, 24 });
            },
            { "prize \"2000 Coins\" is cut by card" } },
        { "two labels over each other",
            [](ui::View& root) {
                // The first label covers 20 to 44 and the second 30 to 54, so they share the 14
                // points from 30 to 44.
                label(root, "credit", "#CR-7001", { 16, 20, 240, 24 });
                label(root, "date", "05 March", { 16, 30, 240, 24 });
            },
            { "credit \"#CR-7001\" and date \"05 March\" overlap" } },
        { "a pop-up's text over the screen's, the pop-up opaque",
            [](ui::View& root) {
                label(root, "title", "Daily check-in", { 16, 20, 200, 24 });
                // The pop-up is added later and opaque, so it hides the title beneath. Text that
                // nobody can see does not clash with the message, although both have the same
                // frame.
                auto popUp = root.add("popUp", { 0, 0, 390, 100 });
                popUp->setBackgroundColor(graphics::Color::white());
                label(*popUp, "message", "Well done", { 16, 20, 200, 24 });
            },
            {} },
        { "a view past the window's right edge",
            [](ui::View& root) { root.add("badge", { 380, 20, 30, 30 }); },
            { "badge reaches past the window's edge" } },
        { "a row's content running past its row",
            [](ui::View& root) {
                // The card is 110 high in a row of 44 and runs 66 points past it. The message
                // names it by its path from the row.
                auto row = root.add<ui::TableViewCell>("row", { 0, 100, 390, 44 });
                row->add("card", { 16, 0, 358, 110 });
            },
            { "row > card runs past its row row" } },
        { "a label of several lines taller than its text",
            [](ui::View& root) { label(root, "question", "Which planet is red?", { 16, 20, 358, 90 }, 0); },
            { "question \"Which planet is red?\" is a line or more taller than its text" } },
        { "a button too narrow for its title",
            [](ui::View& root) {
                auto button = root.add<ui::Button>("playBtn", { 16, 20, 40, 30 });
                button->setTitle("GET VOUCHER");
            },
            { "playBtn \"GET VOUCHER\" is cut" } },
        { "a label given no width in a card that clips",
            [](ui::View& root) {
                // A width of 0 is reported as having no room, with the frame's size, and not as a
                // cut by the clipping card.
                auto card = root.add("card", { 16, 20, 358, 60 });
                card->setClipsToBounds(true);
                label(*card, "currency", "Coins", { 40, 18, 0, 24 });
            },
            { "card > currency \"Coins\" has no room: it is given 0×24" } },
        { "a label of several lines narrower than a word of its text",
            [](ui::View& root) { fitted(label(root, "player", "Leaderboard champion", { 16, 20, 50, 0 }, 0)); },
            { "player \"Leaderboard champion\" is squeezed: \"Leaderboard\" breaks across lines" } },
        { "a link wider than its label, which breaks at its punctuation",
            [](ui::View& root) { fitted(label(root, "link", "https://web.ruvo.example/stamps/request/42", { 16, 20, 150, 0 }, 0)); },
            {} },
        { "a button whose picture leaves its title no room",
            [](ui::View& root) {
                // The image is as wide as the button, so no width is left for the title. The fault
                // is then a title that is not drawn, which differs from one that is cut.
                auto button = root.add<ui::Button>("shareBtn", { 16, 20, 40, 40 });
                button->setImage(blackSquare(40));
                button->setTitle("Share");
            },
            { "shareBtn \"Share\" is a title the button does not draw" } },
        { "a text under a filled button's title",
            [](ui::View& root) {
                // The button covers 16 to 48 from the top and the label 20 to 44, so the filled
                // button hides the text whole. No overlap is reported.
                label(root, "credit", "Transaction #CR-7001 of 5 March", { 16, 20, 240, 24 });
                auto button = root.add<ui::Button>("redeemBtn", { 16, 16, 240, 32 });
                button->setBackgroundColor(graphics::Color::white());
                button->setTitle("Redeem");
            },
            {} },
        { "a text under a label with a background",
            [](ui::View& root) {
                // The same frame twice: the later label's opaque background hides the earlier one,
                // where two labels without a background would be reported as overlapping.
                label(root, "credit", "#CR-7001", { 16, 20, 240, 24 });
                label(root, "banner", "Offer ended", { 16, 20, 240, 24 })->setBackgroundColor(graphics::Color::white());
            },
            {} },
        { "a picture a filled button beside it grew over",
            [](ui::View& root) {
                // The icon, 16 to 40 across and 100 to 124 down, lies wholly inside the button's
                // 10 to 374 and 92 to 132. Unlike the covered texts above, a picture lost under a
                // button is a fault.
                root.add<ui::ImageView>("currencyIcon", { 16, 100, 24, 24 })->setImage(blackSquare(10));
                auto button = root.add<ui::Button>("checkInBtn", { 10, 92, 364, 40 });
                button->setBackgroundColor(graphics::Color::fromRGB(90, 63, 217));
                button->setTitle("Check in");
            },
            { "currencyIcon shows a picture that checkInBtn covers" } },
        { "a badge over a corner of a picture, a pop-over with its text over one, a picture in an opaque card",
            [](ui::View& root) {
                // The sound counterparts of the case above. The badge hides only a 90 by 30 corner
                // of the banner. The pop-over spans 0 to 60 and 170 to 198 and so covers dayIcon
                // completely, yet no fault is expected. The card's own background lies behind its
                // children and covers none of them.
                auto card = root.add("card", { 0, 80, 390, 200 });
                card->setBackgroundColor(graphics::Color::white());
                card->add<ui::ImageView>("banner", { 0, 20, 390, 150 })->setImage(blackSquare(10));
                card->add("badge", { 300, 20, 90, 30 })->setBackgroundColor(graphics::Color::fromRGB(208, 40, 40));
                card->add<ui::ImageView>("dayIcon", { 14, 174, 20, 20 })->setImage(blackSquare(10));
                auto popOver = card->add("prizeRange", { 0, 170, 60, 28 });
                popOver->setBackgroundColor(graphics::Color::white());
                label(*popOver, "prizeValue", "₹10", { 2, 2, 56, 24 })->setTextAlignment(graphics::TextAlignment::Center);
            },
            {} },
        { "a control that draws nothing, on a bar that draws nothing else there",
            [](ui::View& root) {
                // The button has no title, image or background. The bar's plain fill behind it
                // does not count as something to aim at.
                auto bar = root.add("customView", { 0, 0, 390, 56 });
                bar->setBackgroundColor(graphics::Color::fromRGB(90, 63, 217));
                bar->add<ui::Button>("backBtn", { 8, 6, 44, 44 });
            },
            { "customView > backBtn takes taps but draws nothing to aim at" } },
        { "untitled controls with a background or an image, over a picture or a text, or taking no taps",
            [](ui::View& root) {
                // Each control here has no title but a reason to pass: a background, an image, a
                // picture with the same frame below it, or a text inside its area. The spacer
                // draws nothing at all but takes no taps.
                root.add<ui::Button>("stampBtn", { 16, 20, 60, 60 })->setBackgroundColor(graphics::Color::fromRGB(255, 200, 61));
                root.add<ui::Button>("closeBtn", { 100, 20, 30, 30 })->setImage(blackSquare(20));
                root.add<ui::ImageView>("banner", { 16, 100, 358, 150 })->setImage(blackSquare(10));
                root.add<ui::Button>("bannerBtn", { 16, 100, 358, 150 });
                label(root, "terms", "Terms apply", { 16, 300, 200, 24 });
                root.add<ui::Button>("termsBtn", { 10, 296, 212, 32 });
                root.add<ui::Button>("spacer", { 16, 400, 100, 40 })->setUserInteractionEnabled(false);
            },
            {} },
        { "a text with a line break, quoted on one line",
            [](ui::View& root) { label(root, "offer", "Daily\nbonus", { 16, 20, 200, 10 }, 0); },
            { "offer \"Daily\\nbonus\" is cut" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto root = screen();
        c.build(*root);
        // Runs on the root alone: these cases need neither a window nor a controller.
        const auto faults = ui::layoutFaults(*root);
        EXPECT_EQ(faults.size(), c.expected.size()) << joined(faults);
        // The count was checked above without stopping. Going on with different sizes could read
        // past the end of the expected list.
        if (faults.size() != c.expected.size())
            continue;
        for (std::size_t i = 0; i < faults.size(); ++i) {
            EXPECT_NE(faults[i].find(c.expected[i]), std::string::npos) << faults[i];
            // A message must stay on one line even if the text it quotes has a line break, which
            // is written as a backslash and an n.
            EXPECT_EQ(faults[i].find('\n'), std::string::npos) << "one line: " << faults[i];
        }
    }
}

// A screen whose root view lets the window through shows black on a phone;
// a pop-up's translucent view over an opaque screen does not.
TEST(LayoutFaults, AScreensRootViewIsOpaqueOrLiesOverAnOpaqueOne)
{
    auto window = std::make_shared<ui::Window>(Rect(0, 0, 390, 844));
    auto screen = std::make_shared<ui::ViewController>();
    window->addSubview(screen->view());
    screen->view()->setFrame(window->bounds());
    // The coloured view covers only the top 120 of 844 points, so the window still shows below it
    // and the screen counts as having no opaque background.
    screen->view()->add("bgView", { 0, 0, 390, 120 })->setBackgroundColor(graphics::Color::fromRGB(90, 63, 217));
    auto faults = ui::layoutFaults(*window);
    // Stops the test if the count is wrong, since the next line reads the first element.
    ASSERT_EQ(faults.size(), 1u) << joined(faults);
    EXPECT_EQ(faults[0], "ViewController is a screen without an opaque background: the window shows through it");

    screen->view()->setBackgroundColor(graphics::Color::fromRGB(242, 242, 242));
    auto popUp = std::make_shared<ui::ViewController>();
    window->addSubview(popUp->view());
    popUp->view()->setFrame(window->bounds());
    // The pop-up is translucent by itself, but the opaque screen added before it fills the window
    // below, so nothing is reported.
    popUp->view()->setBackgroundColor(graphics::Color::black().withAlpha(0.4));
    EXPECT_EQ(joined(ui::layoutFaults(*window)), "");
}

TEST(LayoutFaults, AScrollViewsEdgeCutsOnlyAcrossTheWayItScrolls)
{
    auto root = screen();
    auto list = root->add<ui::ScrollView>("list", { 0, 100, 390, 200 });
    // The content is as wide as the list but 1000 high in a frame of 200, so it scrolls only up
    // and down. The label at 190 to 214 crosses the lower edge and can still be scrolled into
    // sight.
    list->setContentSize({ 390, 1000 });
    // Below the fold: it scrolls into sight.
    label(*list, "lower", "Rank: 10", { 16, 190, 200, 24 });
    EXPECT_EQ(joined(ui::layoutFaults(*root)), "");
    // Nor is it cut by a clipping panel around the list.
    auto panel = root->add("panel", { 0, 400, 390, 100 });
    panel->setClipsToBounds(true);
    auto inner = panel->add<ui::ScrollView>("inner", { 0, 0, 390, 100 });
    // The inner list fills the panel, so the label at 90 to 114 crosses both lower edges at 100.
    // Content of 300 lets it scroll clear of both.
    inner->setContentSize({ 390, 300 });
    label(*inner, "terms", "Valid once per user.", { 16, 90, 300, 24 });
    EXPECT_EQ(joined(ui::layoutFaults(*root)), "");

    // Past the right edge of a list that does not scroll sideways: cut for good.
    label(*list, "prize", "2000 Coins", { 330, 20, 144, 24 })->setTextAlignment(graphics::TextAlignment::Right);
    const auto faults = ui::layoutFaults(*root);
    // Exactly one: the prize ends at 330 + 144 = 474, past the width of 390, and being aligned
    // right it has its text in the lost part. The two labels added earlier are still in the tree
    // and must go on adding no fault.
    ASSERT_EQ(faults.size(), 1u) << joined(faults);
    EXPECT_NE(faults[0].find("prize \"2000 Coins\" is cut by list"), std::string::npos) << faults[0];
}
