#pragma once

// Internal to the graphics sources: includes Cairo, so no public header may include it.

#include <ruvo/platform/graphics/Image.h>

#include <cairo.h>

#include <memory>

namespace ruvo::graphics {

// Owns one Cairo image surface and converts between it and Image.
class CairoSurface {
public:
    // Adopts `surface`, which may be a Cairo error surface.
    explicit CairoSurface(cairo_surface_t* surface)
        : m_surface(surface)
    {
    }
    ~CairoSurface();
    CairoSurface(const CairoSurface&) = delete;
    CairoSurface& operator=(const CairoSurface&) = delete;

    // A fresh surface, all transparent (black when opaque); an error surface
    // beyond the size an image may have.
    static CairoSurface create(int pixelWidth, int pixelHeight, bool opaque);
    // A surface over the image's own pixels, to read from: Cairo reads a
    // source and encodes a PNG without writing. The image must outlive it.
    static CairoSurface wrapping(const Image& image);

    // Whether an image of that many pixels may be made: bounds what a
    // hostile file header can make us allocate.
    static bool fits(long long pixelWidth, long long pixelHeight);

    bool ok() const { return cairo_surface_status(m_surface) == CAIRO_STATUS_SUCCESS; }
    cairo_surface_t* get() const { return m_surface; }
    // A copy of the surface's pixels; nothing for an error surface.
    std::shared_ptr<const Image> toImage(double scale, bool opaque) const;

private:
    cairo_surface_t* m_surface;
};

} // namespace ruvo::graphics
