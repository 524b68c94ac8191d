// Pictures as the server (or a stored scratch card) hands them over, PNG or
// JPEG: decoding never fails hard, and what decodes encodes and reads back.
#include <ruvo/platform/graphics/Image.h>

#include <cstdint>
#include <cstdlib>
#include <string_view>

using ruvo::graphics::Image;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto image = Image::decode(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!image)
        return 0;
    (void)image->pixelAt(0, 0);
    (void)image->pixelAt(image->pixelWidth() - 1, image->pixelHeight() - 1);
    const auto again = Image::decode(image->pngData());
    if (!again || again->pixelWidth() != image->pixelWidth() || again->pixelHeight() != image->pixelHeight())
        std::abort();
    return 0;
}
