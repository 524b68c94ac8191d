/*
 * Takes images through rendering, PNG encoding and decoding, and checks sizes, pixels and the
 * refusal of bad input. PNG samples come from the project's own renderer, while JPEG samples are
 * made with libjpeg directly by encodeJpeg. Broken inputs are cut or patched from those valid
 * files, so they fail at a chosen depth in the decoder. Colours that went through premultiplied
 * alpha or JPEG compression are compared with a tolerance.
 */
#include <ruvo/platform/graphics/GraphicsContext.h>
#include <ruvo/platform/graphics/Image.h>
#include <ruvo/platform/graphics/ImageRenderer.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

using namespace ruvo::graphics;

namespace {

// A JPEG made with libjpeg's encoder: `components` 3 (RGB) or 1 (grey),
// each sample given by `sample(x, y, component)`.
template <class Sample>
std::string encodeJpeg(int width, int height, int components, Sample sample)
{
    jpeg_compress_struct info;
    jpeg_error_mgr error;
    // The error handler must be in place before jpeg_create_compress, which may already report
    // through it. The standard handler ends the process on a fatal error, so no return codes are
    // checked below.
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Starting from a null buffer, libjpeg allocates the memory with malloc and replaces it as the
    // output grows. The final pointer and size are known once compression has finished, and the
    // caller has to free the buffer.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = components;
    info.in_color_space = components == 3 ? JCS_RGB : JCS_GRAYSCALE;
    // The defaults are derived from in_color_space, so that must be set first; the quality comes
    // after, since the defaults would overwrite it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(static_cast<std::size_t>(width * components));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < components; ++c)
                row[static_cast<std::size_t>(x * components + c)] = static_cast<unsigned char>(sample(x, y, c));
        // Samples are interleaved, so in an RGB row pixel x starts at 3x. One row buffer serves
        // the whole picture because each line is consumed before the next is filled.
        JSAMPROW rows[] = { row.data() };
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string bytes(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    return bytes;
}

void expectNear(Rgba actual, Rgba expected, int tolerance)
{
    EXPECT_NEAR(actual.red, expected.red, tolerance);
    EXPECT_NEAR(actual.green, expected.green, tolerance);
    EXPECT_NEAR(actual.blue, expected.blue, tolerance);
    EXPECT_NEAR(actual.alpha, expected.alpha, tolerance);
}

std::shared_ptr<const Image> renderSample(bool opaque)
{
    // At 3x this is 90 x 60 pixels in three bands: solid colour in columns 0 to 29, nothing in 30
    // to 59, half-transparent blue in 60 to 89.
    return ImageRenderer({ 30, 20 }, 3, opaque).image([](GraphicsContext& context) {
        context.setFillColor(Color::fromRGB(200, 40, 10));
        context.fillRect({ 0, 0, 10, 20 });
        context.setFillColor(Color::fromRGB(0, 0, 255, 0.5));
        context.fillRect({ 20, 0, 10, 20 });
    });
}

} // namespace

TEST(Image, RenderedPngDecodesBackToTheSameSizeAndPixels)
{
    for (const bool opaque : { false, true }) {
        SCOPED_TRACE(opaque ? "opaque" : "with alpha");
        const auto image = renderSample(opaque);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->pixelWidth(), 90);
        EXPECT_EQ(image->pixelHeight(), 60);
        EXPECT_EQ(image->size(), (Size { 30, 20 }));

        const auto png = image->pngData();
        ASSERT_FALSE(png.empty());
        const auto decoded = Image::decode(png, 3);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->pixelWidth(), 90);
        EXPECT_EQ(decoded->pixelHeight(), 60);
        EXPECT_EQ(decoded->size(), (Size { 30, 20 }));
        EXPECT_EQ(decoded->isOpaque(), opaque);
        // The columns are the first and last of each band, so a picture shifted by a single pixel
        // would be noticed.
        for (const int x : { 0, 29, 30, 59, 60, 89 })
            expectNear(decoded->pixelAt(x, 30), image->pixelAt(x, 30), 1);
    }

    const auto transparent = renderSample(false);
    EXPECT_EQ(transparent->pixelAt(0, 0), (Rgba { 200, 40, 10, 255 }));
    EXPECT_EQ(transparent->pixelAt(45, 0), (Rgba {}));
    expectNear(transparent->pixelAt(89, 59), { 0, 0, 255, 128 }, 1);
    // Without alpha, what was left transparent is black.
    EXPECT_EQ(renderSample(true)->pixelAt(45, 0), (Rgba { 0, 0, 0, 255 }));
}

TEST(Image, DecodesJpegInColourAndGrey)
{
    // The left half is red and the right half blue. The samples at x 2 and 13 keep away from the
    // border at 8, where compression smears the colours, and 12 allows for the loss elsewhere.
    const auto colour = Image::decode(encodeJpeg(16, 8, 3, [](int x, int, int c) { return x < 8 ? (c == 0 ? 255 : 0) : (c == 2 ? 255 : 0); }));
    ASSERT_TRUE(colour);
    EXPECT_EQ(colour->pixelWidth(), 16);
    EXPECT_EQ(colour->pixelHeight(), 8);
    EXPECT_TRUE(colour->isOpaque());
    expectNear(colour->pixelAt(2, 4), { 255, 0, 0, 255 }, 12);
    expectNear(colour->pixelAt(13, 4), { 0, 0, 255, 255 }, 12);

    const auto grey = Image::decode(encodeJpeg(8, 8, 1, [](int, int, int) { return 128; }), 2);
    ASSERT_TRUE(grey);
    EXPECT_EQ(grey->size(), (Size { 4, 4 }));
    expectNear(grey->pixelAt(3, 3), { 128, 128, 128, 255 }, 2);
}

TEST(Image, BytesThatAreNoImageGiveNothing)
{
    const auto png = renderSample(false)->pngData();
    const auto jpeg = encodeJpeg(8, 8, 3, [](int, int, int) { return 90; });
    // A PNG file opens with a fixed signature of eight bytes. Keeping it intact gets the input
    // past format detection, so the failure has to be caught while reading the rest.
    const std::string pngSignature = png.substr(0, 8);
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        { "empty", "" },
        { "text", "not an image at all" },
        { "error page", "<html><body><h1>404 Not Found</h1></body></html>" },
        { "PNG signature only", pngSignature },
        { "PNG signature and garbage", pngSignature + std::string(64, 'x') },
        { "PNG cut short", png.substr(0, png.size() / 2) },
        { "JPEG start and garbage", "\xFF\xD8\xFF" + std::string(64, '\x01') },
        { "JPEG header only", jpeg.substr(0, 20) },
    };
    for (const auto& testCase : cases)
        EXPECT_EQ(Image::decode(testCase.bytes), nullptr) << testCase.name;
}

TEST(Image, HeadersClaimingHugeSizesAreRefusedBeforeAllocating)
{
    // A tiny file whose frame claims 60000 × 60000 pixels: 13 GiB to decode into.
    auto jpeg = encodeJpeg(8, 8, 3, [](int, int, int) { return 90; });
    // FF C0 marks a baseline JPEG frame header. After the two marker bytes come two of length and
    // one of precision, so the height is at offset 5 and the width at 7, two bytes each with the
    // high byte first. EA 60 is 60000.
    const auto frame = jpeg.find("\xFF\xC0");
    ASSERT_NE(frame, std::string::npos);
    for (const auto offset : { 5, 7 }) {
        jpeg[frame + offset] = '\xEA';
        jpeg[frame + offset + 1] = '\x60';
    }
    EXPECT_EQ(Image::decode(jpeg), nullptr);
}

TEST(Image, RendererRoundsPixelsUpAndRefusesEmptySizes)
{
    auto draw = [](GraphicsContext&) { };
    // 10.5 x 3 points at 2x come to 21 x 6 pixels.
    const auto image = ImageRenderer({ 10.5, 0.1 * 30 }, 2).image(draw);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixelWidth(), 21);
    EXPECT_EQ(image->pixelHeight(), 6);
    EXPECT_EQ(ImageRenderer({ 0, 10 }).image(draw), nullptr);
    // A million points a side would be 10^12 pixels, and the renderer answers with null, as it
    // does for a side of zero.
    EXPECT_EQ(ImageRenderer({ 1e6, 1e6 }).image(draw), nullptr);
}
