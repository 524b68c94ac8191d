/*
 * Draws views into off-screen images and checks single pixels, the extent of what was painted, or
 * the number of pixels in a colour. The render helper sizes the picture from the view's frame, and
 * inkOf and count then read it back. Frames are in points but pixels are in pixels, so tests that
 * render at scale 2 double their coordinates. Strong plain colours let filled areas be compared
 * exactly, while text, whose edges blend, is checked by extents and minimum counts. Most layer
 * tests need no main loop; only the display pass is pumped.
 */
#include "support/MainLoop.h"

#include <ruvo/platform/graphics/GraphicsContext.h>
#include <ruvo/platform/graphics/Image.h>
#include <ruvo/platform/graphics/ImageRenderer.h>
#include <ruvo/platform/net/URLRequest.h>
#include <ruvo/platform/ui/ActivityIndicator.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/NavigationBar.h>
#include <ruvo/platform/ui/PageControl.h>
#include <ruvo/platform/ui/Switch.h>
#include <ruvo/platform/ui/TableViewCell.h>
#include <ruvo/platform/ui/TextField.h>
#include <ruvo/platform/ui/TextView.h>
#include <ruvo/platform/web/WebView.h>

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>

using namespace ruvo;
using graphics::Rgba;

namespace {

// A default Rgba, which is what the tests expect wherever nothing was painted.
const Rgba kClear {};
const Rgba kRed { 255, 0, 0, 255 };
const Rgba kBlue { 0, 0, 255, 255 };
const Rgba kWhite { 255, 255, 255, 255 };
const Rgba kBlack { 0, 0, 0, 255 };
const Rgba kGreen { 0, 255, 0, 255 };

// The picture is the frame's size times the scale: a 100 by 60 view at scale 2 gives 200 by 120
// pixels, the last one at (199, 119).
std::shared_ptr<const graphics::Image> render(const ui::View& view, double scale = 1)
{
    auto image = graphics::ImageRenderer(view.frame().size, scale).image([&](graphics::GraphicsContext& context) { view.render(context); });
    EXPECT_TRUE(image);
    return image;
}

// The bounding box of the pixels that differ from the background, in pixels.
struct Ink {
    // The box starts inside out, so the first pixel found sets all four sides through min and max.
    // If none is found, right stays at -1, which is what empty() looks for.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    bool empty() const { return right < 0; }
};

// The area to search is in pixels, not points, and by default takes in the whole image. The sides
// of the result are the outermost pixels themselves: a strip filled from x 0 to 10 gives left 0
// and right 9.
Ink inkOf(const graphics::Image& image, Rgba background = kClear, graphics::Rect within = { 0, 0, 1e9, 1e9 })
{
    Ink ink;
    for (int y = 0; y < image.pixelHeight(); ++y) {
        for (int x = 0; x < image.pixelWidth(); ++x) {
            if (image.pixelAt(x, y) == background || !within.contains({ double(x), double(y) }))
                continue;
            ink.left = std::min(ink.left, x);
            ink.top = std::min(ink.top, y);
            ink.right = std::max(ink.right, x);
            ink.bottom = std::max(ink.bottom, y);
        }
    }
    return ink;
}

// How many pixels have that colour exactly.
int count(const graphics::Image& image, Rgba color)
{
    int found = 0;
    for (int y = 0; y < image.pixelHeight(); ++y)
        for (int x = 0; x < image.pixelWidth(); ++x)
            found += image.pixelAt(x, y) == color;
    // The comparison adds 1 for a match and 0 otherwise.
    return found;
}

std::shared_ptr<ui::View> panel(graphics::Rect frame, graphics::Color color)
{
    auto view = std::make_shared<ui::View>(frame);
    view->setBackgroundColor(color);
    return view;
}

// Paints itself blue and scratches a clear line across, as a scratch card does.
class ScratchView : public ui::View {
public:
    int passes = 0;

protected:
    void draw(graphics::GraphicsContext& context, graphics::Rect rect) override
    {
        ++passes;
        context.setFillColor(graphics::Color::fromRGB(0, 0, 255));
        context.fillRect(rect);
        context.setBlendMode(graphics::BlendMode::Clear);
        context.setLineWidth(10);
        context.moveTo({ 0, 20 });
        context.lineTo({ 100, 20 });
        context.strokePath();
    }
};

} // namespace

TEST(Render, CornerMaskLeavesTheCornersTransparent)
{
    auto view = panel({ 0, 0, 100, 60 }, graphics::Color::fromRGB(255, 0, 0));
    view->layer().mask = ui::Layer::Mask { view->bounds(), ui::Layer::kAllCorners, 10 };
    auto image = render(*view);
    // (1, 1) lies inside the square corner but outside the arc: its middle is 8.5 from the arc's
    // centre (10, 10) both ways, about 12 in all, more than the radius of 10.
    for (auto [x, y] : { std::pair { 0, 0 }, { 99, 0 }, { 0, 59 }, { 99, 59 }, { 1, 1 } })
        EXPECT_EQ(image->pixelAt(x, y), kClear) << x << "," << y;
    // The middles of the top and left edges keep their colour, as only the corners are cut; (10,
    // 10) is at the centre of the corner's arc.
    for (auto [x, y] : { std::pair { 50, 30 }, { 50, 0 }, { 0, 30 }, { 10, 10 } })
        EXPECT_EQ(image->pixelAt(x, y), kRed) << x << "," << y;

    // Rounding the two bottom corners through the layer clips a subview that reaches into them.
    auto header = panel({ 0, 0, 100, 60 }, graphics::Color::fromRGB(255, 0, 0));
    header->layer().cornerRadius = 10;
    header->layer().maskedCorners = ui::Layer::kBottomLeft | ui::Layer::kBottomRight;
    header->setClipsToBounds(true);
    // This subview spans x -10 to 30 and y 40 to 80, covering the bottom left corner and reaching
    // past the header on two sides.
    header->addSubview(panel({ -10, 40, 40, 40 }, graphics::Color::fromRGB(0, 0, 255)));
    image = render(*header, 2);
    EXPECT_EQ(image->pixelAt(0, 0), kRed) << "a top corner stays square";
    EXPECT_EQ(image->pixelAt(0, 119), kClear);
    EXPECT_EQ(image->pixelAt(199, 119), kClear);
    // Pixel (10, 100) is the point (5, 50), inside both the subview and the rounded outline, so
    // the subview is clipped there but not lost.
    EXPECT_EQ(image->pixelAt(10, 100), kBlue);
}

TEST(Render, LayerTreeInOrderWithBordersAndTranslucency)
{
    auto root = panel({ 0, 0, 100, 100 }, graphics::Color::white());
    root->setBoundsOrigin({ 0, 20 }); // scrolled: subviews move up
    auto child = root->add("child", { 10, 30, 50, 50 });
    child->setBackgroundColor(graphics::Color::fromRGB(255, 0, 0));
    child->layer().borderWidth = 4;
    child->layer().borderColor = graphics::Color::fromRGB(0, 0, 255);
    // It would cover the whole root in black if drawn, so the white pixels below also prove that a
    // hidden view is skipped.
    auto hidden = root->add("hidden", { 0, 0, 100, 100 });
    hidden->setBackgroundColor(graphics::Color::black());
    hidden->setHidden(true);

    // The offset of 20 moves the child from y 30 to y 10, so it fills 10 to 60 both ways and its
    // border takes the outer 4 points. Unmoved, it would reach y 80 and (35, 65) would be red.
    auto image = render(*root);
    EXPECT_EQ(image->pixelAt(5, 5), kWhite);
    EXPECT_EQ(image->pixelAt(11, 11), kBlue) << "the border, at the child's corner";
    EXPECT_EQ(image->pixelAt(35, 35), kRed);
    EXPECT_EQ(image->pixelAt(35, 65), kWhite) << "below the child, moved up by the offset";

    // A translucent view is one picture: the child over its background does not add up.
    auto faded = panel({ 0, 0, 40, 40 }, graphics::Color::fromRGB(255, 0, 0));
    faded->setAlpha(0.5);
    faded->addSubview(panel({ 0, 0, 20, 40 }, graphics::Color::fromRGB(255, 0, 0)));
    image = render(*faded);
    // Half of 255 is about 128. Were the alpha applied to parent and child separately, the overlap
    // would reach about three quarters, or 191.
    EXPECT_NEAR(image->pixelAt(10, 10).alpha, 128, 1);
    EXPECT_EQ(image->pixelAt(10, 10), image->pixelAt(30, 10));
}

TEST(Render, ImageViewsAndLabels)
{
    const auto square = graphics::ImageRenderer({ 10, 10 }).image([](graphics::GraphicsContext& context) {
        context.setFillColor(graphics::Color::fromRGB(255, 0, 0));
        context.fillRect({ 0, 0, 10, 10 });
    });
    auto imageView = std::make_shared<ui::ImageView>();
    imageView->setFrame({ 0, 0, 40, 20 });
    imageView->setImage(square);
    // The 10 by 10 square grows by 2 to fit the height of 20, so it fills x 10 to 30 and leaves a
    // bar of 10 on either side.
    imageView->setContentMode(ui::ImageView::ContentMode::ScaleAspectFit);
    auto image = render(*imageView);
    EXPECT_EQ(image->pixelAt(5, 10), kClear) << "fitted: bars left and right";
    EXPECT_EQ(image->pixelAt(20, 10), kRed);

    // A template gives only its shape: the red of the square is replaced by the tint.
    imageView->setImage(square->withRenderingMode(graphics::RenderingMode::Template));
    imageView->setTintColor(graphics::Color::fromRGB(0, 0, 255));
    EXPECT_EQ(render(*imageView)->pixelAt(20, 10), kBlue) << "a template image in the tint colour";

    // Aspect fill covers the view, cut by its bounds when it clips; centre keeps the natural size.
    const auto tall = graphics::ImageRenderer({ 10, 20 }).image([](graphics::GraphicsContext& context) {
        // Red above and blue below, so that a pixel tells which part of the image is shown.
        context.setFillColor(graphics::Color::fromRGB(255, 0, 0));
        context.fillRect({ 0, 0, 10, 10 });
        context.setFillColor(graphics::Color::fromRGB(0, 0, 255));
        context.fillRect({ 0, 10, 10, 10 });
    });
    imageView->setImage(tall);
    imageView->setContentMode(ui::ImageView::ContentMode::ScaleAspectFill);
    imageView->setClipsToBounds(true);
    image = render(*imageView);
    // Filling the width of 40 scales the image by 4 to 40 by 80. The view shows its rows 30 to 50,
    // and the change of colour at row 40 falls at y 10 of the view.
    EXPECT_EQ(image->pixelAt(1, 1), kRed) << "40 wide: 80 high, its middle shown";
    EXPECT_EQ(image->pixelAt(38, 18), kBlue);
    imageView->setContentMode(ui::ImageView::ContentMode::Center);
    image = render(*imageView);
    // At its natural 10 by 20 the image takes x 15 to 25 and the full height, so x 10 is outside
    // it.
    EXPECT_EQ(image->pixelAt(10, 10), kClear);
    EXPECT_EQ(image->pixelAt(20, 5), kRed);
    EXPECT_EQ(image->pixelAt(20, 15), kBlue);

    // A label's text is centred as aligned, and vertically, within its bounds.
    auto label = std::make_shared<ui::Label>();
    label->setFrame({ 0, 0, 200, 40 });
    label->setBackgroundColor(graphics::Color::white());
    label->setText("WON");
    label->setTextAlignment(graphics::TextAlignment::Center);
    const auto ink = inkOf(*render(*label), kWhite);
    // The ink is that of the letters, not of the line's box, so its middle may be slightly off the
    // label's; the tolerances allow for that.
    EXPECT_NEAR((ink.left + ink.right) / 2.0, 100, 2);
    EXPECT_NEAR((ink.top + ink.bottom) / 2.0, 20, 3);
}

// A frame of NaN or infinity has no place on screen: the view is not drawn,
// nor are its subviews, as a finger finds none of them.
TEST(Render, AViewWhoseFrameIsNotFiniteDrawsNothing)
{
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    // Each frame spoils a single value, so a check that looks only at the origin or only at the
    // size fails in one of the cases.
    const graphics::Rect frames[] = {
        { kNaN, 10, 40, 40 },
        { 10, kNaN, 40, 40 },
        { -kInfinity, 10, 40, 40 },
        { 10, 10, kInfinity, 40 },
        { 10, 10, 40, kNaN },
    };
    for (const auto& frame : frames) {
        SCOPED_TRACE(::testing::Message() << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height());
        auto root = panel({ 0, 0, 100, 100 }, graphics::Color::white());
        auto badge = root->add("badge", frame);
        badge->setBackgroundColor(graphics::Color::fromRGB(255, 0, 0));
        // The dot's own frame is finite and it has a colour of its own, so it can be left out only
        // because its parent is.
        badge->add("dot", { 0, 0, 10, 10 })->setBackgroundColor(graphics::Color::fromRGB(0, 0, 255));
        const auto image = render(*root);
        // The root is 100 by 100, so all its pixels must still be white.
        EXPECT_EQ(count(*image, kWhite), 100 * 100);
    }
}

TEST(Render, TheDisplayPassDrawsTheViewsContents)
{
    auto reward = panel({ 0, 0, 100, 40 }, graphics::Color::fromRGB(255, 0, 0));
    auto card = std::make_shared<ScratchView>();
    card->setFrame({ 0, 0, 100, 40 });
    reward->addSubview(card);
    // Only marks the view; drawing waits for the main loop, so nothing has run until the pump
    // below.
    card->setNeedsDisplay();
    EXPECT_EQ(card->passes, 0) << "on a later turn";
    test::pump();
    EXPECT_EQ(card->passes, 1);
    // Stops the test here if there are no contents, as the next line reads through the pointer.
    ASSERT_TRUE(card->layer().contents);
    EXPECT_EQ(card->layer().contents->pixelAt(50, 20), kClear);

    // The clear line was cut into the card's own contents, not into the picture beneath, so laying
    // the card over the reward leaves the reward whole and visible through the gap.
    auto image = render(*reward);
    EXPECT_EQ(image->pixelAt(50, 5), kBlue) << "the cover";
    EXPECT_EQ(image->pixelAt(50, 20), kRed) << "the reward shows through the scratch";

    auto empty = std::make_shared<ScratchView>();
    empty->setNeedsDisplay();
    // Asks for the display at once instead of waiting for a turn. This view was never given a
    // frame, so its draw is not called.
    empty->displayIfNeeded();
    EXPECT_EQ(empty->passes, 0) << "a view of no size draws nothing";
}

TEST(Render, ButtonDrawsItsTitleImageAndBackgroundPerState)
{
    auto button = std::make_shared<ui::Button>();
    button->setFrame({ 0, 0, 120, 40 });
    button->setTitle("PLAY");
    button->setTitleColor(graphics::Color::white());
    button->setTitle("PLAYED", ui::ControlState::Selected);
    button->setTitleColor(graphics::Color::fromRGB(0, 255, 0), ui::ControlState::Selected);
    button->setBackgroundImage(graphics::ImageRenderer({ 4, 4 }).image([](graphics::GraphicsContext& context) {
        context.setFillColor(graphics::Color::fromRGB(255, 0, 0));
        context.fillRect({ 0, 0, 4, 4 });
    }));

    auto image = render(*button, 2);
    EXPECT_EQ(image->pixelAt(2, 2), kRed) << "the background image over the bounds";
    const auto title = button->titleRect();
    EXPECT_NEAR(title.x() + title.width() / 2, 60, 1) << "centred";
    EXPECT_NEAR(title.width(), button->titleLabel()->intrinsicContentSize().width, 1);
    // The background image covers the whole button in red, so red serves as the blank here and
    // what remains is the title.
    const auto ink = inkOf(*image, kRed);
    ASSERT_FALSE(ink.empty()) << "the title is drawn";
    // The title's rectangle is in points and the ink in pixels of a picture at scale 2, hence the
    // factor of 2; one pixel of slack takes in rounding and soft edges.
    EXPECT_GE(ink.left, 2 * title.x() - 1);
    EXPECT_LE(ink.right, 2 * title.maxX() + 1);
    EXPECT_GE(ink.top, 2 * title.y() - 1);
    EXPECT_LE(ink.bottom, 2 * title.maxY() + 1);
    EXPECT_GT(count(*image, kWhite), 30) << "in the title colour";

    button->setSelected(true);
    image = render(*button, 2);
    EXPECT_EQ(count(*image, kWhite), 0);
    EXPECT_GT(count(*image, kGreen), 30) << "the selected state's title in its colour";
    // Both titles are centred, so the longer "PLAYED" must end further right than "PLAY".
    EXPECT_GT(inkOf(*image, kRed).right, ink.right) << "its longer title";

    // An image beside the title, in the tint colour when a template; the title insets move the title.
    button->setSelected(false);
    button->setTintColor(graphics::Color::fromRGB(0, 0, 255));
    button->setImage(graphics::ImageRenderer({ 10, 10 }).image([](graphics::GraphicsContext& context) {
        // No fill colour is chosen, as a template takes its colour from the button's tint.
        context.fillRect({ 0, 0, 10, 10 });
    })->withRenderingMode(graphics::RenderingMode::Template));
    button->setContentHorizontalAlignment(ui::Button::ContentHorizontalAlignment::Left);
    image = render(*button);
    // With left alignment the image starts at x 0; in height it is centred, (40 - 10) / 2 = 15.
    EXPECT_EQ(button->imageRect(), (graphics::Rect { 0, 15, 10, 10 }));
    EXPECT_EQ(image->pixelAt(5, 20), kBlue);
    // The search starts at x 10, past the blue image, so that the ink found is the title's.
    const auto beside = inkOf(*image, kRed, { 10, 0, 110, 40 });
    // The second value is the left inset. A shift by a whole number of pixels leaves the letters'
    // shapes alone, which is why the left edge can be compared exactly.
    button->setTitleEdgeInsets({ 0, 12, 0, 0 });
    const auto moved = inkOf(*render(*button), kRed, { 10, 0, 110, 40 });
    EXPECT_EQ(moved.left, beside.left + 12);
    // The content insets move the content, and add to the natural size.
    const auto natural = button->intrinsicContentSize();
    // The title inset of 12 is still set here, yet the natural width is just the image plus the
    // title: title insets move the title without adding to the size.
    EXPECT_NEAR(natural.width, 10 + button->titleLabel()->intrinsicContentSize().width, 0.01) << "the image beside the title";
    button->setContentEdgeInsets({ 0, 20, 0, 0 });
    EXPECT_EQ(button->imageRect().x(), 20);
    // The image now takes x 20 to 30, so the search starts at 30. The title moves by the content
    // inset of 20 on top of the 12 it already had.
    EXPECT_EQ(inkOf(*render(*button), kRed, { 30, 0, 90, 40 }).left, moved.left + 20);
    EXPECT_EQ(button->intrinsicContentSize().width, natural.width + 20);
    // Taken back so that the long title below is not narrowed by it; the image and the title inset
    // stay.
    button->setContentEdgeInsets({});

    // A title wider than the button is cut in its middle, within the bounds.
    button->setTitle("Share the link with all of your friends");
    image = render(*button);
    EXPECT_LE(button->titleRect().maxX(), 120);
    EXPECT_LT(inkOf(*image, kRed).right, 120);
}

TEST(Render, TextInputsDrawTheirTextElseThePlaceholder)
{
    auto field = std::make_shared<ui::TextField>();
    field->setFrame({ 0, 0, 160, 30 });
    field->setPlaceholder("Enter your name");
    field->setTextColor(graphics::Color::fromRGB(255, 0, 0));
    auto image = render(*field);
    EXPECT_FALSE(inkOf(*image).empty()) << "the placeholder";
    EXPECT_EQ(count(*image, kRed), 0);
    // The placeholder is told by its translucency: only pixels with an alpha from 41 to 99 count,
    // which leaves out opaque strokes and the empty background.
    int placeholderGrey = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 160; ++x)
            placeholderGrey += image->pixelAt(x, y).alpha > 40 && image->pixelAt(x, y).alpha < 100;
    EXPECT_GT(placeholderGrey, 20) << "in the placeholder's translucent grey";

    field->setText("Asha");
    image = render(*field);
    // Only pixels wholly covered by a stroke are pure red, as the edges blend, so the test asks
    // for a minimum and not an exact number.
    EXPECT_GT(count(*image, kRed), 20) << "the text in its colour";
    const auto ink = inkOf(*image);
    EXPECT_NEAR((ink.top + ink.bottom) / 2.0, 15, 3) << "vertically centred";
    // The ink ends in the left part of the 160 wide field, so the text is not centred across it.
    EXPECT_LT(ink.right, 60);

    // A text view wraps its text from the top-left, inside its margins.
    auto view = std::make_shared<ui::TextView>();
    view->setFrame({ 0, 0, 120, 100 });
    view->setTextColor(graphics::Color::fromRGB(255, 0, 0));
    view->setText("Answer all the questions within the time");
    image = render(*view);
    const auto textInk = inkOf(*image);
    // The margins are 5 at the sides and 8 at the top, so in a view 120 wide the text keeps to x 5
    // to 115.
    EXPECT_GE(textInk.left, 5);
    EXPECT_GE(textInk.top, 8);
    EXPECT_LT(textInk.right, 115);
    // The top margin and two lines of 17 come to 42, so ink below that belongs to a further line.
    EXPECT_GT(textInk.bottom, 8 + 2 * 17) << "on several lines";
    // Emptying the text brings the placeholder into view, again without the text colour, which
    // stays set to red.
    view->setText("");
    view->setPlaceholder("Write here");
    EXPECT_FALSE(inkOf(*render(*view)).empty());
    EXPECT_EQ(count(*render(*view), kRed), 0);
}

TEST(Render, AFocusedFieldShowsTheEndOfItsTextButTheStartOfItsPlaceholder)
{
    // A placeholder wider than its field.
    const std::string words = "Enter the name on your bank account";
    auto field = std::make_shared<ui::TextField>();
    field->setFrame({ 0, 0, 120, 30 });
    field->setPlaceholder(words);
    // Taken before the field gains focus, as the picture to compare the focused one with.
    const auto unfocused = render(*field);
    ASSERT_TRUE(field->becomeFirstResponder());
    EXPECT_EQ(field->drawnText()->origin.x, 0) << "the placeholder's start stays in view";
    // The same picture, but for the cursor at the left edge.
    const auto focused = render(*field);
    int differing = 0;
    // The first three columns are left out because the cursor stands there; from x 3 on, focus
    // must change nothing.
    for (int y = 0; y < 30; ++y)
        for (int x = 3; x < 120; ++x)
            differing += focused->pixelAt(x, y) != unfocused->pixelAt(x, y);
    EXPECT_EQ(differing, 0);

    field->setText(words);
    // A negative origin pushes the start of the text out past the left edge so that its end, where
    // the cursor is, fits into the 120 points.
    EXPECT_LT(field->drawnText()->origin.x, 0) << "typed text scrolls to the cursor at its end";
    field->resignFirstResponder();
    // Without focus there is no cursor to follow, so the same text is shown from its start again.
    EXPECT_EQ(field->drawnText()->origin.x, 0);
}

// The natural alignment follows the app's layout direction, left to right,
// as the phone's does; an explicit one keeps its side.
TEST(Render, ALabelKeepsItsAlignmentWhateverTheDirectionOfItsText)
{
    // A leaderboard column 200 points wide: a name, Latin, Arabic or both on two lines.
    const std::string arabic = "\u0645\u062D\u0645\u062F \u0639\u0644\u064A 42";
    struct Case {
        const char* name;
        std::string text;
        graphics::TextAlignment alignment;
        bool atLeft; // else at the right
        // Zero sets no limit, so only the two cut cases name a number.
        int lines = 0;
    };
    const Case cases[] = {
        { "Latin, left", "Asha Rao", graphics::TextAlignment::Left, true },
        { "Arabic, left", arabic, graphics::TextAlignment::Left, true },
        { "Arabic, right", arabic, graphics::TextAlignment::Right, false },
        { "Arabic, natural: the app's direction", arabic, graphics::TextAlignment::Natural, true },
        { "Arabic then Latin, natural", arabic + "\nAsha", graphics::TextAlignment::Natural, true },
        { "Latin then Arabic, left", "Asha\n" + arabic, graphics::TextAlignment::Left, true },
        { "Arabic then Latin, right", arabic + "\nAsha", graphics::TextAlignment::Right, false },
        // Cut with "…" after its digits, whose paragraph runs right to left though they alone have no direction.
        { "Arabic cut after digits, left", arabic + "\n42\n" + arabic, graphics::TextAlignment::Left, true, 2 },
        { "Arabic cut after digits, right", arabic + "\n42\n" + arabic, graphics::TextAlignment::Right, false, 2 },
    };
    // Builds a label like the column's, red on a clear ground, so that inkOf finds its letters
    // with the default background.
    auto column = [](const std::string& text, graphics::TextAlignment alignment, int lines = 0) {
        auto label = std::make_shared<ui::Label>();
        label->setFrame({ 0, 0, 200, 44 });
        label->setNumberOfLines(lines);
        label->setTextColor(graphics::Color::fromRGB(255, 0, 0));
        label->setTextAlignment(alignment);
        label->setText(text);
        return label;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto label = column(c.text, c.alignment, c.lines);
        const auto image = render(*label);
        // Each line on the side asked for.
        const auto drawn = label->drawnText();
        // The count comes from the layout that was drawn, so the loop below follows the lines as
        // they really are.
        const int lines = drawn->layout.lineCount();
        if (c.lines > 0) {
            EXPECT_EQ(lines, c.lines);
        }
        // An average, good enough to divide the text into strips with one line in each.
        const double lineHeight = drawn->layout.size().height / lines;
        for (int line = 0; line < lines; ++line) {
            // Rendered at scale 1, points and pixels agree, so the strip can be given in the
            // layout's own units.
            const auto ink = inkOf(*image, kClear, { 0, drawn->origin.y + line * lineHeight, 200, lineHeight });
            ASSERT_FALSE(ink.empty());
            // The columns run from 0 to 199, so ink up to 3 or from 196 lies against the edge.
            // Only the side asked for is checked, as the lines differ in length.
            if (c.atLeft)
                EXPECT_LE(ink.left, 3) << "line " << line;
            else
                EXPECT_GE(ink.right, 196) << "line " << line;
        }
    }
    // The natural alignment moves the line, not its letters: joined and read right to left as a left one's.
    EXPECT_TRUE(render(*column(arabic, graphics::TextAlignment::Natural))->pixels()
        == render(*column(arabic, graphics::TextAlignment::Left))->pixels());
}

// A label sized to fit its text draws the lines it measured, the last with
// "…" where text follows it; a one-line label measures its line unbounded and
// draws it in that width. A line or paragraph separator (a soft return some
// editors write) breaks the line as "\n" does.
TEST(Render, ALabelSizedToFitDrawsTheLinesItMeasured)
{
    // The frame is exactly the measured size, with nothing to spare, so a label that measured one
    // way and drew another would lose a line or gain an ellipsis.
    auto sizedToFit = [](const std::string& text, int lines) {
        auto label = std::make_shared<ui::Label>();
        label->setNumberOfLines(lines);
        label->setText(text);
        const auto size = label->sizeThatFits({ 200, 1000 });
        label->setFrame({ 0, 0, size.width, size.height });
        return label;
    };
    struct Case {
        const char* name;
        int lines;
        // At 200 points the text needs more than two lines, so both limits cut it, while a limit
        // of 0 shows it whole.
        bool truncated;
    };
    const Case cases[] = {
        { "one line", 1, true },
        { "two lines", 2, true },
        { "every line", 0, false },
    };
    const std::pair<const char*, std::string> lineBreaks[] = { { "newline", "\n" }, { "line separator", "\u2028" }, { "paragraph separator", "\u2029" } };
    // The reference has the ellipsis written out and no line break. A label cut after its first
    // line must give the same pixels, whichever separator ends that line.
    const auto oneLine = render(*sizedToFit("Weekly bonanza\u2026", 1), 2);
    for (const auto& [lineBreakName, lineBreak] : lineBreaks) {
        const std::string text = "Weekly bonanza" + lineBreak + "Win coins on every order you place this week";
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", " + lineBreakName);
            const auto label = sizedToFit(text, c.lines);
            const auto drawn = label->drawnText();
            ASSERT_TRUE(drawn);
            EXPECT_EQ(drawn->layout.size(), label->frame().size);
            EXPECT_EQ(drawn->origin.y, 0);
            // Without a limit, the expected number is taken from a layout at the width of 200 used
            // for measuring, not at the narrower fitted frame.
            EXPECT_EQ(drawn->layout.lineCount(), c.lines > 0 ? c.lines : label->textLayout({ 200, 0 }).lineCount());
            EXPECT_EQ(drawn->layout.isTruncated(), c.truncated);
        }
        EXPECT_TRUE(render(*sizedToFit(text, 1), 2)->pixels() == oneLine->pixels()) << "one line reads \"Weekly bonanza…\"";
    }
}

TEST(Render, SwitchPageControlAndSpinnerShowTheirState)
{
    auto toggle = std::make_shared<ui::Switch>();
    toggle->setFrame({ 0, 0, 51, 31 });
    toggle->setOnTintColor(graphics::Color::fromRGB(0, 255, 0));
    auto image = render(*toggle);
    EXPECT_EQ(image->pixelAt(15, 15), kWhite) << "off: the knob at the left";
    EXPECT_EQ(image->pixelAt(44, 15), (Rgba { 233, 233, 235, 255 })) << "on a grey track";
    toggle->setOn(true);
    image = render(*toggle);
    // The points mirror those of the off state across the width of 51: the knob's 15 becomes 36
    // and the track's 44 becomes 7.
    EXPECT_EQ(image->pixelAt(36, 15), kWhite) << "on: the knob at the right";
    EXPECT_EQ(image->pixelAt(7, 15), kGreen) << "on the on tint";

    auto pages = std::make_shared<ui::PageControl>();
    pages->setFrame({ 0, 0, 80, 20 });
    pages->setNumberOfPages(3);
    pages->setCurrentPage(1);
    pages->setCurrentPageIndicatorTintColor(graphics::Color::fromRGB(255, 0, 0));
    pages->setPageIndicatorTintColor(graphics::Color::fromRGB(0, 0, 255));
    image = render(*pages, 2);
    // Dots 16 points apart about the middle (x 40), at y 10.
    EXPECT_EQ(image->pixelAt(2 * 24, 20), kBlue);
    // Pages count from 0, so current page 1 is the middle dot.
    EXPECT_EQ(image->pixelAt(2 * 40, 20), kRed);
    EXPECT_EQ(image->pixelAt(2 * 56, 20), kBlue);
    // Halfway between the first two dots, at 24 and 40, so it shows that they are separate.
    EXPECT_EQ(image->pixelAt(2 * 32, 20), kClear);
    pages->setNumberOfPages(1);
    pages->setHidesForSinglePage(true);
    EXPECT_TRUE(inkOf(*render(*pages)).empty());

    auto spinner = std::make_shared<ui::ActivityIndicator>();
    spinner->setFrame({ 0, 0, 40, 40 });
    spinner->setColor(graphics::Color::fromRGB(255, 0, 0));
    spinner->startAnimating();
    image = render(*spinner, 2);
    // The wheel of 20 points is centred in 40, so it begins at y 10 and the point (20, 13) lies on
    // its top spoke.
    EXPECT_EQ(image->pixelAt(40, 2 * 13), kRed) << "the top spoke, opaque";
    const auto ink = inkOf(*image);
    EXPECT_NEAR(ink.left, 2 * 10, 2) << "20 points across, centred";
    EXPECT_NEAR(ink.right, 2 * 30, 2);
    spinner->stopAnimating();
    EXPECT_EQ(graphics::ImageRenderer({ 40, 40 }).image([&](graphics::GraphicsContext& context) { spinner->render(context); })->pixelAt(20, 7), kClear)
        << "stopped: hidden";
}

TEST(Render, ShadowsFollowTheLayer)
{
    auto root = panel({ 0, 0, 60, 60 }, graphics::Color::white());
    auto card = root->add("card", { 10, 10, 40, 30 });
    card->setBackgroundColor(graphics::Color::fromRGB(255, 0, 0));
    card->layer().shadowColor = graphics::Color::fromRGB(0, 0, 255);
    card->layer().shadowOpacity = 1;
    card->layer().shadowOffset = { 0, 6 };
    card->layer().shadowRadius = 0;
    // The card covers y 10 to 40 and its shadow, moved by 6 and not blurred, y 16 to 46. So y 25
    // is card, y 43 is shadow and y 47 is past both.
    auto image = render(*root);
    EXPECT_EQ(image->pixelAt(30, 25), kRed) << "the card over its shadow";
    EXPECT_EQ(image->pixelAt(30, 43), kBlue) << "the shadow, moved down by the offset";
    EXPECT_EQ(image->pixelAt(30, 47), kWhite);

    // A blurred shadow fades out from the card's edge; a half-transparent one shows half.
    card->layer().shadowRadius = 3;
    card->layer().shadowOpacity = 0.5;
    image = render(*root, 2);
    // At scale 2 the card ends at row 80. These rows lie 1 and 8 points below it, the second
    // already 2 points past where the unblurred shadow would end.
    const auto under = image->pixelAt(60, 2 * 40 + 2);
    const auto away = image->pixelAt(60, 2 * 40 + 16);
    // Half-strength blue over white lowers the red to about half but leaves the blue high, so the
    // two channels together tell a bluish shade from a grey one.
    EXPECT_LT(under.red, 200);
    EXPECT_GT(under.blue, 200);
    EXPECT_GT(away.red, under.red) << "fading";
    EXPECT_EQ(image->pixelAt(60, 2 * 40 + 30), kWhite);

    // A subview reaching out of the card casts its shadow too; a layer that
    // clips to its bounds casts none, as the clip cuts it off.
    card->layer().shadowRadius = 0;
    card->layer().shadowOpacity = 1;
    card->add("tab", { 0, 30, 10, 10 })->setBackgroundColor(graphics::Color::fromRGB(255, 0, 0));
    image = render(*root);
    // The tab lies at x 10 to 20 and y 40 to 50 of the root, so its shadow reaches y 56; the
    // card's own stops at 46 and could not colour y 52.
    EXPECT_EQ(image->pixelAt(15, 52), kBlue);
    card->setClipsToBounds(true);
    image = render(*root);
    EXPECT_EQ(image->pixelAt(30, 43), kWhite);
}

// Only what reaches the picture is blurred: a card cut by the picture's edge
// shows the same shadow in it as in a picture that holds it whole.
TEST(Render, AShadowCutByThePicturesEdgeIsTheSameWhereItShows)
{
    auto root = panel({ 0, 0, 60, 100 }, graphics::Color::white());
    auto card = root->add("card", { 10, 50, 40, 30 });
    card->setBackgroundColor(graphics::Color::fromRGB(255, 0, 0));
    card->layer().shadowColor = graphics::Color::fromRGB(0, 0, 255);
    card->layer().shadowOpacity = 0.8;
    card->layer().shadowOffset = { 0, -4 };
    card->layer().shadowRadius = 4;
    const auto whole = render(*root, 2);
    // Drawn without the helper, which would take the root's full height of 100. At 56 points the
    // picture cuts through the card, which spans y 50 to 80.
    const auto cut = graphics::ImageRenderer({ 60, 56 }, 2).image([&](graphics::GraphicsContext& context) { root->render(context); });
    ASSERT_EQ(cut->pixelHeight(), 112);
    for (int y = 0; y < cut->pixelHeight(); ++y)
        for (int x = 0; x < cut->pixelWidth(); ++x)
            ASSERT_EQ(cut->pixelAt(x, y), whole->pixelAt(x, y)) << x << "," << y;
    // Row 94 is y 47, between the shadow's top at 46 and the card's at 50. Without this check two
    // pictures lacking a shadow would agree as well.
    EXPECT_NE(cut->pixelAt(60, 2 * 50 - 6), kWhite) << "the shadow over the card's top edge shows";
}

TEST(Render, WebViewIsAFrameNamingItsAddress)
{
    auto page = std::make_shared<web::WebView>();
    page->setFrame({ 0, 0, 200, 80 });
    // The search leaves out 2 pixels on each side, where the frame is drawn, so only the address
    // could be found.
    EXPECT_TRUE(inkOf(*render(*page), kClear, { 2, 2, 196, 76 }).empty()) << "nothing to name";
    page->load(net::URLRequest(*net::URL::parse("https://games.example.com/play")));
    // No turn of the main loop lies between load and render: the address shows as soon as a
    // request is given.
    const auto image = render(*page);
    EXPECT_GT(image->pixelAt(0, 40).alpha, 0) << "the frame";
    const auto named = inkOf(*image, kClear, { 2, 2, 196, 76 });
    ASSERT_FALSE(named.empty()) << "the address";
    EXPECT_NEAR((named.left + named.right) / 2.0, 100, 4);
}

TEST(Render, DisclosureIndicatorAndNavigationBarTint)
{
    auto cell = std::make_shared<ui::TableViewCell>();
    cell->setFrame({ 0, 0, 200, 44 });
    EXPECT_TRUE(inkOf(*render(*cell)).empty());
    cell->setAccessoryType(ui::TableViewCell::AccessoryType::DisclosureIndicator);
    const auto chevron = inkOf(*render(*cell, 2));
    ASSERT_FALSE(chevron.empty());
    // The picture is at scale 2, so halving gives points: 200 - 15 = 185.
    EXPECT_NEAR(chevron.right / 2.0, 185, 2) << "15 points in from the trailing edge";
    // Divided by 4, once by 2 for the middle of the two edges and once by 2 for the scale; 22 is
    // half the cell's height.
    EXPECT_NEAR((chevron.top + chevron.bottom) / 4.0, 22, 1);

    auto bar = std::make_shared<ui::NavigationBar>();
    bar->setFrame({ 0, 0, 100, 44 });
    // Turned off so that the bar's tint is drawn opaque and can be compared exactly.
    bar->setTranslucent(false);
    bar->setBarTintColor(graphics::Color::fromRGB(255, 0, 0));
    EXPECT_EQ(render(*bar)->pixelAt(50, 20), kRed);
}
