#include "platform/graphics/CairoSurface.h"

namespace ruvo::graphics {

namespace {

// Beyond Cairo's 32767 a side nothing can be drawn; the pixel budget (256 MiB
// of pixels) keeps a tiny compressed file from claiming gigabytes.
constexpr long long kMaxSide = 16384;
#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
// A few hundred bytes can declare the whole budget, and filling it costs a
// second per input under the sanitizers: fuzzing looks for faults in the
// decoders, which take every size through the same code.
constexpr long long kMaxPixels = 256LL * 256;
#else
constexpr long long kMaxPixels = 64LL * 1024 * 1024;
#endif

} // namespace

CairoSurface::~CairoSurface()
{
    cairo_surface_destroy(m_surface);
}

bool CairoSurface::fits(long long pixelWidth, long long pixelHeight)
{
    return pixelWidth > 0 && pixelHeight > 0 && pixelWidth <= kMaxSide && pixelHeight <= kMaxSide
        && pixelWidth * pixelHeight <= kMaxPixels;
}

CairoSurface CairoSurface::create(int pixelWidth, int pixelHeight, bool opaque)
{
    if (!fits(pixelWidth, pixelHeight))
        return CairoSurface(cairo_image_surface_create(CAIRO_FORMAT_INVALID, 0, 0));
    return CairoSurface(cairo_image_surface_create(opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, pixelWidth, pixelHeight));
}

CairoSurface CairoSurface::wrapping(const Image& image)
{
    // An opaque image's alpha is 0xFF already; RGB24 also makes the PNG encoder drop the channel.
    const auto format = image.isOpaque() ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32;
    auto* data = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(image.pixels().data()));
    return CairoSurface(cairo_image_surface_create_for_data(data, format, image.pixelWidth(), image.pixelHeight(), image.pixelWidth() * 4));
}

std::shared_ptr<const Image> CairoSurface::toImage(double scale, bool opaque) const
{
    if (!ok())
        return nullptr;
    const int width = cairo_image_surface_get_width(m_surface);
    const int height = cairo_image_surface_get_height(m_surface);
    if (!fits(width, height))
        return nullptr;

    cairo_surface_flush(m_surface);
    // Painting onto a tight ARGB32 surface normalises any source format:
    // RGB24's unused byte becomes alpha 0xFF, and rows lose their padding.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    auto* target = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32, width, height, width * 4);
    auto* cr = cairo_create(target);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, m_surface, 0, 0);
    cairo_paint(cr);
    const bool painted = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    cairo_surface_finish(target);
    cairo_surface_destroy(target);
    if (!painted)
        return nullptr;
    return std::make_shared<const Image>(width, height, std::move(pixels), scale, opaque);
}

} // namespace ruvo::graphics
