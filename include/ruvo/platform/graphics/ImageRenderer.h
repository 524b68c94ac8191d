#pragma once

#include <ruvo/platform/graphics/Color.h>
#include <ruvo/platform/graphics/Geometry.h>

#include <functional>
#include <memory>

namespace ruvo::graphics {

class GraphicsContext;
class Image;

// Makes an image by drawing: a bitmap of `size` points at `scale` pixels a
// point (rounded up to whole pixels), transparent to begin with, or black
// and without alpha when opaque. Any thread may render.
class ImageRenderer {
public:
    explicit ImageRenderer(Size size, double scale = 1, bool opaque = false);

    // Runs `draw` and returns what it drew; nothing when the size holds no
    // pixel or more than an image may have.
    std::shared_ptr<const Image> image(const std::function<void(GraphicsContext&)>& draw) const;

private:
    Size m_size;
    double m_scale;
    bool m_opaque;
};

// The image's shape in one colour: redrawn as a template at its own size and
// scale, so each pixel keeps its alpha and takes the colour.
std::shared_ptr<const Image> tinted(const Image& image, const Color& color, bool opaque = false);

} // namespace ruvo::graphics
