/*
 * Draws small scenes through a GraphicsContext into bitmaps and compares chosen pixels with the
 * expected colours. Drawing calls take points while pixelAt takes pixels, so at scale 2 the point
 * (10, 10) is read at pixel (20, 20). Sample positions keep some distance from curved edges and
 * colour seams, where smoothing would give blended values. Most scenes go through render(), which
 * reports a missing image before handing it back.
 */
#include <ruvo/platform/graphics/GraphicsContext.h>
#include <ruvo/platform/graphics/Image.h>
#include <ruvo/platform/graphics/ImageRenderer.h>

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace ruvo::graphics;

namespace {

const Rgba kClear {};
const Rgba kRed { 255, 0, 0, 255 };
const Rgba kWhite { 255, 255, 255, 255 };

std::shared_ptr<const Image> render(Size size, double scale, const std::function<void(GraphicsContext&)>& draw)
{
    auto image = ImageRenderer(size, scale).image(draw);
    // ASSERT_TRUE would not compile in a function that returns a value, so a null image is
    // recorded as a failure and still returned.
    EXPECT_TRUE(image);
    return image;
}

// 2 × 2 pixels: red, green / blue, transparent.
std::shared_ptr<const Image> quadrants(double scale = 1)
{
    // Pixels are written as alpha, red, green, blue from the high byte down, row by row from the
    // top left. At scale 2 the picture measures 1 x 1 point.
    return std::make_shared<const Image>(2, 2, std::vector<std::uint32_t> { 0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0 }, scale);
}

} // namespace

TEST(GraphicsContext, TintedKeepsTheAlphaShapeAndPaintsTheColour)
{
    // Transparent, opaque of two colours, and half-transparent white (premultiplied).
    const auto source = std::make_shared<const Image>(2, 2, std::vector<std::uint32_t> { 0x00000000, 0xFF123456, 0xFFFFFFFF, 0x80808080 }, 2);
    const auto red = tinted(*source, Color::fromRGB(255, 0, 0));
    ASSERT_TRUE(red);
    EXPECT_EQ(red->pixelWidth(), 2);
    EXPECT_EQ(red->scale(), 2);
    EXPECT_EQ(red->pixelAt(0, 0), kClear);
    EXPECT_EQ(red->pixelAt(1, 0), kRed);
    EXPECT_EQ(red->pixelAt(0, 1), kRed);
    // The stored half-transparent pixel is premultiplied, but pixelAt gives the colour with alpha
    // divided out: full red at alpha 128, not red 128.
    EXPECT_EQ(red->pixelAt(1, 1), (Rgba { 255, 0, 0, 128 }));

    // The third argument asks for a result without alpha, so the pixel that was fully transparent
    // comes out as solid black instead of clear.
    const auto opaque = tinted(*source, Color::fromRGB(255, 0, 0), true);
    EXPECT_TRUE(opaque->isOpaque());
    EXPECT_EQ(opaque->pixelAt(0, 0), (Rgba { 0, 0, 0, 255 }));
    EXPECT_EQ(opaque->pixelAt(1, 0), kRed);
}

TEST(GraphicsContext, RoundedRectRoundsOnlyTheMaskedCorners)
{
    const struct {
        CornerMask corners;
    } cases[] = { { 0 }, { kCornerTopLeft }, { kCornerTopRight }, { kCornerBottomLeft }, { kCornerBottomRight },
        { kCornerTopLeft | kCornerBottomRight }, { kAllCorners } };
    // The masks run from no corner, through each corner alone and two opposite ones, to all four,
    // so a corner mistaken for another shows up.
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.corners);
        // Filled, and clipped then filled: the same shape either way.
        const auto filled = render({ 40, 30 }, 2, [&](GraphicsContext& context) {
            context.setFillColor(Color::fromRGB(255, 0, 0));
            context.fillRoundedRect({ 0, 0, 40, 30 }, 10, testCase.corners);
        });
        const auto clipped = render({ 40, 30 }, 2, [&](GraphicsContext& context) {
            // The clip limits only what is drawn after it, so it has to be set before the fill.
            context.clipToRoundedRect({ 0, 0, 40, 30 }, 10, testCase.corners);
            context.setFillColor(Color::fromRGB(255, 0, 0));
            context.fillRect({ 0, 0, 40, 30 });
        });
        // 40 x 30 points at 2x are 80 x 60 pixels, so the last column is 79 and the last row 59.
        // The radius of 10 points spans 20 pixels, which puts the outermost pixel of a rounded
        // corner well outside the arc: about 27.6 pixels from the arc's centre.
        const struct {
            CornerMask corner;
            int x, y;
        } corners[] = { { kCornerTopLeft, 0, 0 }, { kCornerTopRight, 79, 0 }, { kCornerBottomLeft, 0, 59 }, { kCornerBottomRight, 79, 59 } };
        for (const auto& image : { filled, clipped }) {
            for (const auto& corner : corners)
                EXPECT_EQ(image->pixelAt(corner.x, corner.y), (testCase.corners & corner.corner) ? kClear : kRed) << corner.x << "," << corner.y;
            EXPECT_EQ(image->pixelAt(40, 30), kRed);
            // 10 points in along an edge the curve has ended.
            EXPECT_EQ(image->pixelAt(20, 0), kRed);
        }
    }
}

TEST(GraphicsContext, ClearStrokesEraseToFullTransparency)
{
    const auto image = render({ 200, 200 }, 1, [](GraphicsContext& context) {
        context.setFillColor(Color::white());
        context.fillRect({ 0, 0, 200, 200 });
        // Half the width lies on either side of the path, so the line at y 100 erases from 75 to
        // 125.
        context.setLineWidth(50);
        context.setBlendMode(BlendMode::Clear);
        context.setLineCap(LineCap::Round);
        context.moveTo({ 50, 100 });
        // Filling in the middle of a path leaves the path alone.
        context.fillRect({ 190, 190, 10, 10 });
        context.lineTo({ 150, 100 });
        context.strokePath();
        // The round cap is what makes this visible: it leaves a disc of radius 25 around the
        // point, down to y 55.
        context.moveTo({ 150, 30 }); // a dot: a segment of no length
        context.lineTo({ 150, 30 });
        context.strokePath();
        context.setLineCap(LineCap::Butt); // a line on whole pixels
        // Ten wide around y 180 covers 175 to 185 exactly, so no row is half erased.
        context.setLineWidth(10);
        context.moveTo({ 0, 180 });
        context.lineTo({ 40, 180 });
        context.strokePath();
    });
    // The samples sit a few pixels either side of each computed edge. For the line's left end the
    // cap reaches x 25, so 28 is clear and 20 still white.
    const struct {
        int x, y;
        Rgba expected;
    } cases[] = {
        { 100, 100, kClear }, { 100, 78, kClear }, { 100, 122, kClear }, // across the line
        { 100, 127, kWhite }, { 100, 73, kWhite }, //
        { 28, 100, kClear }, { 20, 100, kWhite }, // the round cap reaches 25 beyond the end
        { 150, 30, kClear }, { 150, 52, kClear }, { 150, 57, kWhite }, // the dot
        { 195, 195, kClear }, // the fill ran in the clear mode too
        { 20, 176, kClear }, { 20, 184, kClear }, { 20, 186, kWhite }, // the line on whole pixels
    };
    for (const auto& testCase : cases)
        EXPECT_EQ(image->pixelAt(testCase.x, testCase.y), testCase.expected) << testCase.x << "," << testCase.y;
}

TEST(GraphicsContext, DrawsImagesScaledIntoTheirRectangle)
{
    const auto image = render({ 40, 20 }, 1, [](GraphicsContext& context) {
        // Each source pixel grows to a 10 x 10 block. Samples near the outer corners avoid the
        // seam at 10, where scaling may mix colours.
        context.drawImage(*quadrants(), { 0, 0, 20, 20 });
        context.setFillColor(Color::white());
        // A template image lends only its alpha and is painted in the current fill colour, so the
        // three coloured quadrants come out white and the transparent one stays clear.
        context.drawImage(*quadrants()->withRenderingMode(RenderingMode::Template), { 25, 5, 10, 10 });
    });
    const struct {
        int x, y;
        Rgba expected;
    } cases[] = {
        { 2, 2, kRed }, { 17, 2, { 0, 255, 0, 255 } }, { 2, 17, { 0, 0, 255, 255 } }, { 17, 17, kClear },
        // The template copy: its shape in white, nothing outside its rectangle.
        { 26, 6, kWhite }, { 34, 6, kWhite }, { 26, 14, kWhite }, { 34, 14, kClear }, { 24, 6, kClear }, { 30, 16, kClear },
    };
    for (const auto& testCase : cases)
        EXPECT_EQ(image->pixelAt(testCase.x, testCase.y), testCase.expected) << testCase.x << "," << testCase.y;

    // A 2x image of 1 × 1 point drawn 1:1 into a 2x context keeps every pixel.
    const auto sharp = render({ 1, 1 }, 2, [](GraphicsContext& context) { context.drawImage(*quadrants(2), { 0, 0, 1, 1 }); });
    // Two pixels at 2x are one point, and one point in a 2x context is two pixels again. The raw
    // pixels are compared whole, so any smoothing would fail the test.
    EXPECT_EQ(sharp->pixels(), quadrants()->pixels());
}

TEST(GraphicsContext, RestoreBringsBackColoursClipAndTranslation)
{
    const auto image = render({ 20, 20 }, 1, [](GraphicsContext& context) {
        context.setFillColor(Color::white());
        context.saveState();
        context.translate(10, 10);
        // The clip is given in the translated coordinates, so it covers pixels 10 to 14 each way.
        // The 20 x 20 fill below reaches past it, yet (16, 16) stays clear.
        context.clipToRect({ 0, 0, 5, 5 });
        context.setFillColor(Color::fromRGB(255, 0, 0));
        context.fillRect({ 0, 0, 20, 20 });
        context.restoreState();
        // No colour is set again here: white at the untranslated origin shows that the restore
        // brought back the fill colour, the clip and the translation together.
        context.fillRect({ 0, 0, 5, 5 });
        context.restoreState(); // unbalanced: ignored
    });
    EXPECT_EQ(image->pixelAt(2, 2), kWhite);
    EXPECT_EQ(image->pixelAt(12, 12), kRed);
    EXPECT_EQ(image->pixelAt(16, 16), kClear);
}

// Geometry that came out of a division by zero (an image or a frame of no
// size) is drawn as nothing: Cairo, handed it, would stop drawing anything
// after it.
TEST(GraphicsContext, NonFiniteGeometryDrawsNothingAndWhatFollowsStillShows)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* what;
        std::function<void(GraphicsContext&)> draw;
    } cases[] = {
        { "an image of NaN width", [&](GraphicsContext& c) { c.drawImage(*quadrants(), { 0, 0, nan, 10 }); } },
        { "an image of infinite height", [&](GraphicsContext& c) { c.drawImage(*quadrants(), { 0, 0, 10, inf }); } },
        { "an image at a NaN place", [&](GraphicsContext& c) { c.drawImage(*quadrants(), { nan, 0, 10, 10 }); } },
        { "a template image of infinite size", [&](GraphicsContext& c) {
             c.drawImage(*quadrants()->withRenderingMode(RenderingMode::Template), { 0, 0, inf, inf });
         } },
        { "a rectangle of NaN width", [&](GraphicsContext& c) { c.fillRect({ 0, 0, nan, 10 }); } },
        { "a rounded rectangle of infinite size", [&](GraphicsContext& c) { c.fillRoundedRect({ 0, 0, inf, inf }, 4, kAllCorners); } },
        { "a rounded rectangle of NaN radius", [&](GraphicsContext& c) { c.fillRoundedRect({ 0, 0, 10, 10 }, nan, kAllCorners); } },
        { "an outline at infinity", [&](GraphicsContext& c) { c.strokeRoundedRect({ inf, 0, 10, 10 }, 4, kAllCorners); } },
        { "a line to NaN", [&](GraphicsContext& c) {
             c.moveTo({ 0, 0 });
             // The path already has a finite start, so the bad point arrives while a path is open
             // and the stroke has to cope with it.
             c.lineTo({ nan, 5 });
             c.strokePath();
         } },
        { "a NaN move", [&](GraphicsContext& c) { c.translate(nan, 0); } },
        { "a clip of infinite size", [&](GraphicsContext& c) { c.clipToRect({ 0, 0, inf, inf }); } },
        { "a shadow around a NaN area", [&](GraphicsContext& c) {
             // Only the area given for the shadow is NaN; the rectangle drawn by the body is
             // finite.
             c.drawWithShadow({ 0, 0, nan, 10 }, { Color::black(), 0.5, { 0, 2 }, 4 }, [](GraphicsContext& body) { body.fillRect({ 0, 0, 4, 4 }); });
         } },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.what);
        const auto image = render({ 20, 20 }, 2, [&](GraphicsContext& context) {
            // Saving and restoring around the case keeps a clip or translation it sets away from
            // the red square. What is left to detect is a context that has stopped drawing.
            context.saveState();
            testCase.draw(context);
            context.restoreState();
            context.setFillColor(Color::fromRGB(255, 0, 0));
            context.fillRect({ 10, 10, 10, 10 });
        });
        // Pixel 30 at 2x is point 15, in the middle of the red square from 10 to 20.
        EXPECT_EQ(image->pixelAt(30, 30), kRed) << "drawn after it";
    }
}
