/*
 * Decodes PNG bytes through a DecodedImages registry and checks when two requests get the same
 * bitmap. The registry finds a bitmap by its bytes and scale but does not keep it alive: callers
 * own it through shared pointers, and its entry goes with the last of them. The size() checks
 * therefore depend on which locals still hold an image at that point.
 */
#include <ruvo/platform/graphics/Color.h>
#include <ruvo/platform/graphics/DecodedImages.h>
#include <ruvo/platform/graphics/GraphicsContext.h>
#include <ruvo/platform/graphics/Image.h>
#include <ruvo/platform/graphics/ImageRenderer.h>

#include <gtest/gtest.h>

using namespace ruvo::graphics;

namespace {

// PNG bytes of a square in one colour.
std::string squarePng(double side, Color color)
{
    return ImageRenderer({ side, side }).image([&](GraphicsContext& context) {
        context.setFillColor(color);
        context.fillRect({ 0, 0, side, side });
    })->pngData();
}

} // namespace

TEST(DecodedImages, OnePictureAtOneScaleIsOneBitmap)
{
    DecodedImages images;
    const auto red = squarePng(4, Color::fromRGB(255, 0, 0));
    const auto blue = squarePng(4, Color::fromRGB(0, 0, 255));

    const auto shown = images.decode(red);
    ASSERT_TRUE(shown);
    EXPECT_EQ(images.decode(red), shown);
    EXPECT_EQ(images.decode(std::string(red)), shown) << "found by the bytes, not where they lie";

    const auto other = images.decode(blue);
    ASSERT_TRUE(other);
    EXPECT_NE(other, shown);
    EXPECT_EQ(other->pixelAt(0, 0), (Rgba { 0, 0, 255, 255 }));
    // The scale is part of what identifies a bitmap. The same 4 pixels a side measure 2 points at
    // 2x and 4 points at 1x.
    const auto sharper = images.decode(red, 2);
    ASSERT_TRUE(sharper);
    EXPECT_NE(sharper, shown);
    EXPECT_EQ(sharper->size(), (Size { 2, 2 }));
    EXPECT_EQ(shown->size(), (Size { 4, 4 }));

    EXPECT_FALSE(images.decode("<html>Not Found</html>"));
    EXPECT_FALSE(images.decode(""));
    // Red at 1x, blue at 1x and red at 2x, all still held by locals.
    EXPECT_EQ(images.size(), 3u) << "no entry for what is no image";
}

TEST(DecodedImages, ABitmapNothingHoldsIsLetGoWithItsEntry)
{
    DecodedImages images;
    const auto png = squarePng(3, Color::black());
    auto first = images.decode(png);
    auto second = images.decode(png);
    // A weak pointer sees the bitmap go without being a holder itself.
    std::weak_ptr<const Image> watch = first;

    first.reset();
    EXPECT_EQ(images.size(), 1u) << "still shown by the other holder";
    // The pointer returned here dies with the statement, which leaves second as the last holder.
    EXPECT_EQ(images.decode(png), second);
    second.reset();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(images.size(), 0u);

    // Shown again: decoded again, and kept again while held.
    const auto again = images.decode(png);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->pixelAt(1, 1), (Rgba { 0, 0, 0, 255 }));
    EXPECT_EQ(images.size(), 1u);
}

TEST(DecodedImages, ABitmapMayOutliveItsRegistry)
{
    std::shared_ptr<const Image> kept;
    {
        DecodedImages images;
        kept = images.decode(squarePng(2, Color::black()));
    }
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->pixelWidth(), 2);
    // Letting go of the last pointer normally removes the registry's entry, but here the registry
    // is destroyed first, so the release has to work without it.
    kept.reset();
}
