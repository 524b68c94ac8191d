#include "platform/graphics/GraphicsContext.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/ImageRenderer.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "support/MainLoop.h"

#include <gtest/gtest.h>

using namespace ruvo;
using graphics::Rgba;

namespace {

const Rgba kClear {};
const Rgba kRed { 255, 0, 0, 255 };
const Rgba kBlue { 0, 0, 255, 255 };
const Rgba kWhite { 255, 255, 255, 255 };

std::shared_ptr<const graphics::Image> render(const ui::View& view, double scale = 1)
{
    auto image = graphics::ImageRenderer(view.frame().size, scale).image([&](graphics::GraphicsContext& context) { view.render(context); });
    EXPECT_TRUE(image);
    return image;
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
    for (auto [x, y] : { std::pair { 0, 0 }, { 99, 0 }, { 0, 59 }, { 99, 59 }, { 1, 1 } })
        EXPECT_EQ(image->pixelAt(x, y), kClear) << x << "," << y;
    for (auto [x, y] : { std::pair { 50, 30 }, { 50, 0 }, { 0, 30 }, { 10, 10 } })
        EXPECT_EQ(image->pixelAt(x, y), kRed) << x << "," << y;

    // Rounding the two bottom corners through the layer clips a subview that reaches into them.
    auto header = panel({ 0, 0, 100, 60 }, graphics::Color::fromRGB(255, 0, 0));
    header->layer().cornerRadius = 10;
    header->layer().maskedCorners = ui::Layer::kBottomLeft | ui::Layer::kBottomRight;
    header->setClipsToBounds(true);
    header->addSubview(panel({ -10, 40, 40, 40 }, graphics::Color::fromRGB(0, 0, 255)));
    image = render(*header, 2);
    EXPECT_EQ(image->pixelAt(0, 0), kRed) << "a top corner stays square";
    EXPECT_EQ(image->pixelAt(0, 119), kClear);
    EXPECT_EQ(image->pixelAt(199, 119), kClear);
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
    auto hidden = root->add("hidden", { 0, 0, 100, 100 });
    hidden->setBackgroundColor(graphics::Color::black());
    hidden->setHidden(true);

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
    imageView->setContentMode(ui::ImageView::ContentMode::ScaleAspectFit);
    auto image = render(*imageView);
    EXPECT_EQ(image->pixelAt(5, 10), kClear) << "fitted: bars left and right";
    EXPECT_EQ(image->pixelAt(20, 10), kRed);

    imageView->setImage(square->withRenderingMode(graphics::RenderingMode::Template));
    imageView->setTintColor(graphics::Color::fromRGB(0, 0, 255));
    EXPECT_EQ(render(*imageView)->pixelAt(20, 10), kBlue) << "a template image in the tint colour";

    auto label = std::make_shared<ui::Label>();
    label->setFrame({ 0, 0, 200, 40 });
    label->setBackgroundColor(graphics::Color::white());
    label->setText("WON");
    label->setTextAlignment(graphics::TextAlignment::Center);
    image = render(*label);
    // Measured as 3 × 8.5 points wide and 21 high: from x 87.25 and y 9.5.
    // The drawn face is wider than the measure, so only the start is exact.
    int left = 200, top = 40, bottom = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 200; ++x) {
            if (image->pixelAt(x, y) == kWhite)
                continue;
            left = std::min(left, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    EXPECT_NEAR(left, 88, 1);
    EXPECT_GE(top, 9);
    EXPECT_LE(bottom, 9 + 21);
    EXPECT_GT(bottom, top + 8);
}

TEST(Render, TheDisplayPassDrawsTheViewsContents)
{
    auto reward = panel({ 0, 0, 100, 40 }, graphics::Color::fromRGB(255, 0, 0));
    auto card = std::make_shared<ScratchView>();
    card->setFrame({ 0, 0, 100, 40 });
    reward->addSubview(card);
    card->setNeedsDisplay();
    EXPECT_EQ(card->passes, 0) << "on a later turn";
    test::pump();
    EXPECT_EQ(card->passes, 1);
    ASSERT_TRUE(card->layer().contents);
    EXPECT_EQ(card->layer().contents->pixelAt(50, 20), kClear);

    auto image = render(*reward);
    EXPECT_EQ(image->pixelAt(50, 5), kBlue) << "the cover";
    EXPECT_EQ(image->pixelAt(50, 20), kRed) << "the reward shows through the scratch";

    auto empty = std::make_shared<ScratchView>();
    empty->setNeedsDisplay();
    empty->displayIfNeeded();
    EXPECT_EQ(empty->passes, 0) << "a view of no size draws nothing";
}
