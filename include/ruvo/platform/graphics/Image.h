#pragma once

#include <ruvo/platform/graphics/Geometry.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ruvo::graphics {

// How an image is drawn: as its own colours, or as a shape (its alpha) in the
// context's fill colour.
enum class RenderingMode { Original, Template };

// One pixel's colour, not premultiplied.
struct Rgba {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;
    bool operator==(const Rgba&) const = default;
};

// An immutable bitmap, shared as std::shared_ptr<const Image> between views
// and threads. Its size in points is its size in pixels divided by its scale.
class Image {
public:
    // Pixels are 32-bit words of premultiplied ARGB in native byte order, row
    // by row without padding: the layout Cairo draws into. An opaque image
    // has alpha 0xFF everywhere and encodes without an alpha channel. Throws
    // std::invalid_argument when the pixels do not fill the size.
    Image(int pixelWidth, int pixelHeight, std::vector<std::uint32_t> pixels, double scale = 1, bool opaque = false);

    // Decodes PNG or JPEG bytes; nothing when the bytes are no image of either
    // kind, or are too large to hold.
    static std::shared_ptr<const Image> decode(std::string_view bytes, double scale = 1);

    // PNG bytes; empty when encoding fails.
    std::string pngData() const;

    int pixelWidth() const { return m_pixelWidth; }
    int pixelHeight() const { return m_pixelHeight; }
    double scale() const { return m_scale; }
    Size size() const { return { m_pixelWidth / m_scale, m_pixelHeight / m_scale }; }
    bool isOpaque() const { return m_opaque; }
    RenderingMode renderingMode() const { return m_renderingMode; }

    // The same pixels drawn in another mode; the pixels are shared, not copied.
    std::shared_ptr<const Image> withRenderingMode(RenderingMode mode) const;

    // The pixel at (x, y) counted from the top-left; transparent outside the image.
    Rgba pixelAt(int x, int y) const;
    const std::vector<std::uint32_t>& pixels() const { return *m_pixels; }

private:
    int m_pixelWidth = 0;
    int m_pixelHeight = 0;
    double m_scale = 1;
    bool m_opaque = false;
    RenderingMode m_renderingMode = RenderingMode::Original;
    std::shared_ptr<const std::vector<std::uint32_t>> m_pixels;
};

// aspectFit of a picture that may be missing: the box itself without one.
Rect aspectFit(const std::shared_ptr<const Image>& picture, Rect box);

} // namespace ruvo::graphics
