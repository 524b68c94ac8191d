/*
 * Runs a drawing callback on an offscreen surface and returns the result as an Image, or null when
 * the pixel size does not fit or the surface fails. Sizes are in points, with the scale as pixels
 * per point; tinted builds on this to recolour an image.
 */
#include <ruvo/platform/graphics/ImageRenderer.h>

#include "platform/graphics/CairoSurface.h"

#include <ruvo/platform/graphics/GraphicsContext.h>
#include <ruvo/platform/graphics/Image.h>

#include <cmath>

namespace ruvo::graphics {

namespace {

// Whole pixels, forgiving the float error of sizes like 0.1 × 30.
long long pixelsFor(double points, double scale)
{
    const double pixels = points * scale;
    // A partly covered pixel counts whole: 10.2 points at scale 2 are 20.4, so 21. NaN and
    // infinity become 0, as casting them is undefined.
    return std::isfinite(pixels) ? static_cast<long long>(std::ceil(pixels - 1e-9)) : 0;
}

} // namespace

ImageRenderer::ImageRenderer(Size size, double scale, bool opaque)
    : m_size(size)
    , m_scale(scale > 0 ? scale : 1)
    , m_opaque(opaque)
{
}

std::shared_ptr<const Image> ImageRenderer::image(const std::function<void(GraphicsContext&)>& draw) const
{
    const auto width = pixelsFor(m_size.width, m_scale);
    const auto height = pixelsFor(m_size.height, m_scale);
    if (!CairoSurface::fits(width, height))
        return nullptr;
    auto surface = CairoSurface::create(static_cast<int>(width), static_cast<int>(height), m_opaque);
    if (!surface.ok())
        return nullptr;
    {
        // The inner scope destroys the context, and its cairo_t, before the pixels are taken.
        GraphicsContext context(surface, m_scale);
        draw(context);
    }
    return surface.toImage(m_scale, m_opaque);
}

std::shared_ptr<const Image> tinted(const Image& image, const Color& color, bool opaque)
{
    // In template mode drawImage uses the picture as a mask for the fill colour, so its own
    // colours drop out and its alpha remains.
    const auto shape = image.withRenderingMode(RenderingMode::Template);
    return ImageRenderer(image.size(), image.scale(), opaque).image([&](GraphicsContext& context) {
        context.setFillColor(color);
        context.setStrokeColor(color);
        context.drawImage(*shape, { { 0, 0 }, image.size() });
    });
}

} // namespace ruvo::graphics
