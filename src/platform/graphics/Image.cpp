/*
 * Decodes PNG and JPEG bytes into images, encodes images as PNG, and reads single pixels back.
 * Image::decode picks the decoder by the leading bytes: PNG streams through Cairo from a
 * ByteReader, JPEG goes through libjpeg into a JpegOutput. Both paths check the header's
 * dimensions before making room for pixels. A pixel is a 32-bit word with alpha in the top byte
 * and colours premultiplied by it; the pixel vector is const and shared between copies of an
 * image.
 */
#include <ruvo/platform/graphics/Image.h>

#include "platform/graphics/CairoSurface.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include <jpeglib.h>

namespace ruvo::graphics {

namespace {

constexpr unsigned char kPngSignature[] = { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n' };

std::uint32_t readBigEndian32(const unsigned char* bytes)
{
    return (std::uint32_t { bytes[0] } << 24) | (std::uint32_t { bytes[1] } << 16) | (std::uint32_t { bytes[2] } << 8) | bytes[3];
}

struct ByteReader {
    std::string_view bytes;
    std::size_t position = 0;
};

cairo_status_t readPngBytes(void* closure, unsigned char* data, unsigned int length)
{
    auto& reader = *static_cast<ByteReader*>(closure);
    // Subtracting cannot wrap, as position never passes the size. A read that asks for more than
    // is left fails whole and leaves position where it was.
    if (reader.bytes.size() - reader.position < length)
        return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, reader.bytes.data() + reader.position, length);
    reader.position += length;
    return CAIRO_STATUS_SUCCESS;
}

std::shared_ptr<const Image> decodePng(std::string_view bytes, double scale)
{
    // The header's size is checked before Cairo allocates for it.
    const auto* header = reinterpret_cast<const unsigned char*>(bytes.data());
    // After the 8-byte signature come the chunk's length (4) and its type at 12; the width at 16
    // and height at 20 end at byte 24, hence the minimum.
    if (bytes.size() < 24 || std::memcmp(header + 12, "IHDR", 4) != 0)
        return nullptr;
    if (!CairoSurface::fits(readBigEndian32(header + 16), readBigEndian32(header + 20)))
        return nullptr;
    ByteReader reader { bytes };
    CairoSurface surface(cairo_image_surface_create_from_png_stream(readPngBytes, &reader));
    return surface.toImage(scale, cairo_surface_get_content(surface.get()) == CAIRO_CONTENT_COLOR);
}

// The manager has to stay the first member: libjpeg hands back a pointer to it, which failJpeg
// casts to the whole struct to reach the jump buffer.
struct JpegErrorManager {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

// libjpeg requires that error_exit not return, so this jumps back to the setjmp in readJpeg, which
// must still be running.
[[noreturn]] void failJpeg(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegErrorManager*>(info->err)->jump, 1);
}

// Corrupt data is reported by the result, not on the console.
void ignoreJpegMessage(j_common_ptr) { }

struct JpegOutput {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    std::vector<unsigned char> row;
};

// libjpeg reports errors by longjmp out of this frame, so nothing here may
// own a resource: what is allocated lives in `output`, in the caller's frame.
bool readJpeg(std::string_view bytes, JpegOutput& output)
{
    jpeg_decompress_struct info;
    JpegErrorManager error;
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = failJpeg;
    error.manager.output_message = ignoreJpegMessage;
    // Zero on the first pass; an error in a libjpeg call below lands here again with 1. It comes
    // before jpeg_create_decompress because that call can already fail.
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    if (!CairoSurface::fits(info.image_width, info.image_height)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    // Set after jpeg_read_header, which fills in the defaults, and before jpeg_start_decompress,
    // which acts on them. Greyscale files then also give the three bytes a pixel that the row
    // buffer is sized for.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    output.width = static_cast<int>(info.output_width);
    output.height = static_cast<int>(info.output_height);
    output.pixels.resize(static_cast<std::size_t>(info.output_width) * info.output_height);
    output.row.resize(static_cast<std::size_t>(info.output_width) * 3);
    while (info.output_scanline < info.output_height) {
        // Taken before the read, since jpeg_read_scanlines advances output_scanline.
        auto* pixel = output.pixels.data() + static_cast<std::size_t>(info.output_scanline) * info.output_width;
        JSAMPROW row = output.row.data();
        jpeg_read_scanlines(&info, &row, 1);
        // JPEG has no alpha, so it is set to 255 and the colours need no premultiplying: the bytes
        // 255, 128, 0 become 0xFFFF8000.
        for (std::size_t x = 0; x < info.output_width; ++x)
            pixel[x] = 0xFF000000u | (std::uint32_t { row[3 * x] } << 16) | (std::uint32_t { row[3 * x + 1] } << 8) | row[3 * x + 2];
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

std::shared_ptr<const Image> decodeJpeg(std::string_view bytes, double scale)
{
    JpegOutput output;
    if (!readJpeg(bytes, output))
        return nullptr;
    return std::make_shared<const Image>(output.width, output.height, std::move(output.pixels), scale, true);
}

cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length)
{
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// Adding half of alpha rounds to nearest: component 64 at alpha 128 gives (16320 + 64) / 128 =
// 128. The result fits a byte only while the component is at most alpha, as in premultiplied
// pixels.
std::uint8_t unpremultiply(std::uint32_t component, std::uint32_t alpha)
{
    return static_cast<std::uint8_t>(alpha == 0 ? 0 : (component * 255 + alpha / 2) / alpha);
}

} // namespace

Image::Image(int pixelWidth, int pixelHeight, std::vector<std::uint32_t> pixels, double scale, bool opaque)
    : m_pixelWidth(pixelWidth)
    , m_pixelHeight(pixelHeight)
    , m_scale(scale > 0 ? scale : 1)
    , m_opaque(opaque)
{
    // pixelAt checks only against the size, so the count has to match it exactly. The signs are
    // tested first, because the casts would make a negative side huge.
    if (pixelWidth <= 0 || pixelHeight <= 0 || pixels.size() != static_cast<std::size_t>(pixelWidth) * static_cast<std::size_t>(pixelHeight))
        throw std::invalid_argument("Image: pixel count does not match the size");
    m_pixels = std::make_shared<const std::vector<std::uint32_t>>(std::move(pixels));
}

std::shared_ptr<const Image> Image::decode(std::string_view bytes, double scale)
{
    if (bytes.size() >= sizeof kPngSignature && std::memcmp(bytes.data(), kPngSignature, sizeof kPngSignature) == 0)
        return decodePng(bytes, scale);
    if (bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xFF && static_cast<unsigned char>(bytes[1]) == 0xD8
        && static_cast<unsigned char>(bytes[2]) == 0xFF)
        return decodeJpeg(bytes, scale);
    return nullptr;
}

std::string Image::pngData() const
{
    std::string data;
    auto surface = CairoSurface::wrapping(*this);
    // A failed write may already have appended bytes, so the partial data is dropped for an empty
    // string.
    if (!surface.ok() || cairo_surface_write_to_png_stream(surface.get(), appendBytes, &data) != CAIRO_STATUS_SUCCESS)
        return {};
    return data;
}

std::shared_ptr<const Image> Image::withRenderingMode(RenderingMode mode) const
{
    // The copy shares the pixels and differs only in its mode; this image stays as it was.
    auto image = std::make_shared<Image>(*this);
    image->m_renderingMode = mode;
    return image;
}

Rgba Image::pixelAt(int x, int y) const
{
    // Outside the image the answer is a default Rgba, not an error.
    if (x < 0 || y < 0 || x >= m_pixelWidth || y >= m_pixelHeight)
        return {};
    const auto pixel = (*m_pixels)[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_pixelWidth) + static_cast<std::size_t>(x)];
    const auto alpha = pixel >> 24;
    return { unpremultiply((pixel >> 16) & 0xFF, alpha), unpremultiply((pixel >> 8) & 0xFF, alpha), unpremultiply(pixel & 0xFF, alpha),
        static_cast<std::uint8_t>(alpha) };
}

// Without a picture the whole box is returned, as for a picture with an empty side.
Rect aspectFit(const std::shared_ptr<const Image>& picture, Rect box)
{
    return picture ? aspectFit(picture->size(), box) : box;
}

} // namespace ruvo::graphics
