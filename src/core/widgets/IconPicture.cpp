/*
 * Draws each icon with vector calls the first time it is asked for and hands out the same image
 * afterwards. Every picture method holds a function-local static, which C++ initialises once even
 * when several threads arrive together; drawIcon renders the drawing body and keeps the result on
 * the heap. Later calls just copy the shared pointer. The coordinates are points in the picture's
 * own size, whatever the render scale.
 */
#include "core/widgets/IconPicture.h"

#include <ruvo/platform/graphics/GraphicsContext.h>
#include <ruvo/platform/graphics/ImageRenderer.h>

namespace ruvo {

namespace {

constexpr double kIconSide = 24;
// Sharp at the pictures' 2× and 3× scales alike.
constexpr double kIconScale = 3;

// Drawn once, for a static, and never destroyed: the main thread may draw
// with it while exit() on another thread destroys the statics.
const std::shared_ptr<const graphics::Image>* drawIcon(graphics::Size size,
    const std::function<void(graphics::GraphicsContext&)>& body)
{
    return new std::shared_ptr<const graphics::Image>(graphics::ImageRenderer(size, kIconScale).image(body));
}

void strokeRing(graphics::GraphicsContext& context)
{
    constexpr double kLine = 2;
    context.setStrokeColor(graphics::Color::black());
    context.setLineWidth(kLine);
    // A stroke lies half on each side of its path, so the path is moved in by 1: a 22-point square
    // whose 2-point line reaches from 0 to 24 without being cut. The radius 12 - 1 = 11 is half
    // that square's side, which makes it a circle.
    const double inset = kLine / 2;
    context.strokeRoundedRect({ inset, inset, kIconSide - kLine, kIconSide - kLine }, kIconSide / 2 - inset,
        graphics::kAllCorners);
}

} // namespace

std::shared_ptr<const graphics::Image> IconPicture::backArrow()
{
    static const auto* picture = drawIcon({ 12, 20 }, [](graphics::GraphicsContext& context) {
        context.setStrokeColor(graphics::Color::white());
        context.setLineWidth(2.5);
        context.setLineCap(graphics::LineCap::Round);
        // The points stay 2 from the edges because the line reaches 1.25 to either side of them:
        // the upper end, at (10, 2), covers up to y 0.75 and x 11.25, still inside 12 by 20.
        context.moveTo({ 10, 2 });
        context.lineTo({ 2, 10 });
        context.lineTo({ 10, 18 });
        context.strokePath();
    });
    return *picture;
}

std::shared_ptr<const graphics::Image> IconPicture::clock()
{
    static const auto* picture = drawIcon({ kIconSide, kIconSide }, [](graphics::GraphicsContext& context) {
        strokeRing(context);
        const graphics::Point centre { kIconSide / 2, kIconSide / 2 };
        context.setLineCap(graphics::LineCap::Round);
        // Both hands are one path through the centre (12, 12): 6 points up and 5 to the right,
        // three o'clock. Colour and line width are those strokeRing left on the context, so it has
        // to run first.
        context.moveTo({ centre.x, 6 });
        context.lineTo(centre);
        context.lineTo({ 17, centre.y });
        context.strokePath();
    });
    return *picture;
}

std::shared_ptr<const graphics::Image> IconPicture::info()
{
    static const auto* picture = drawIcon({ kIconSide, kIconSide }, [](graphics::GraphicsContext& context) {
        strokeRing(context);
        context.setFillColor(graphics::Color::black());
        // Dot and stem share the middle x of 12: the dot spans 10.5 to 13.5, the stem 10.75 to
        // 13.25. The dot ends at y 8.5 and the stem starts at 10, which leaves a gap of 1.5.
        context.fillRoundedRect({ 10.5, 5.5, 3, 3 }, 1.5, graphics::kAllCorners);
        context.fillRect({ 10.75, 10, 2.5, 8.5 });
    });
    return *picture;
}

std::shared_ptr<const graphics::Image> IconPicture::trophy()
{
    constexpr double kSide = 40;
    static const auto* picture = drawIcon({ kSide, kSide }, [](graphics::GraphicsContext& context) {
        const auto gold = graphics::Color::fromRGB(245, 179, 1);
        context.setFillColor(gold);
        context.setStrokeColor(gold);
        context.setLineWidth(3);
        // The handles behind the cup, then the cup, its stem and its base.
        context.strokeRoundedRect({ 6, 9, 28, 11 }, 5.5, graphics::kAllCorners);
        // The radius 9 is half the cup's width of 18, so its bottom is a half circle. The cup
        // covers x 11 to 29 of the handles' 6 to 34, leaving 5 points of handle on each side.
        context.fillRoundedRect({ 11, 5, 18, 19 }, 9, graphics::kCornerBottomLeft | graphics::kCornerBottomRight);
        // The stem starts 1 point inside the cup (23 against 24) and ends 1 point inside the base
        // (30 against 29), so that no seam shows between them.
        context.fillRect({ 18, 23, 4, 7 });
        context.fillRoundedRect({ 12, 29, 16, 6 }, 2, graphics::kAllCorners);
    });
    return *picture;
}

std::shared_ptr<const graphics::Image> IconPicture::gift()
{
    static const auto* picture = drawIcon({ 36, 36 }, [](graphics::GraphicsContext& context) {
        context.setFillColor(graphics::Color::white());
        // Bow, lid and box, the ribbon left as a gap down the middle.
        for (double x : { 10.0, 19.0 })
            context.fillRoundedRect({ x, 4, 7, 7 }, 3.5, graphics::kAllCorners);
        // Lid and box must leave the same gap for the ribbon: the left halves end at 3 + 13 = 16
        // and 5 + 11 = 16, and the right ones start at 20, around the middle of 18.
        for (double x : { 3.0, 20.0 })
            context.fillRoundedRect({ x, 12, 13, 7 }, 1.5, graphics::kAllCorners);
        for (double x : { 5.0, 20.0 })
            context.fillRoundedRect({ x, 20, 11, 13 }, 1.5, graphics::kAllCorners);
    });
    return *picture;
}

std::shared_ptr<const graphics::Image> IconPicture::share()
{
    static const auto* picture = drawIcon({ kIconSide, kIconSide }, [](graphics::GraphicsContext& context) {
        const graphics::Point dots[] = { { 17, 5 }, { 7, 12 }, { 17, 19 } };
        context.setStrokeColor(graphics::Color::white());
        context.setLineWidth(2);
        context.moveTo(dots[0]);
        context.lineTo(dots[1]);
        context.lineTo(dots[2]);
        context.strokePath();
        context.setFillColor(graphics::Color::white());
        constexpr double radius = 3.5;
        // The dots come after the lines, so they cover the line's ends and its bend. A 7-point
        // square with radius 3.5 is a circle.
        for (const auto& dot : dots)
            context.fillRoundedRect({ dot.x - radius, dot.y - radius, 2 * radius, 2 * radius }, radius,
                graphics::kAllCorners);
    });
    return *picture;
}

} // namespace ruvo
