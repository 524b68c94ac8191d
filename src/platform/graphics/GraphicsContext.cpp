#include <ruvo/platform/graphics/GraphicsContext.h>

#include "platform/graphics/CairoSurface.h"

#include <ruvo/platform/dispatch/ThreadCache.h>
#include <ruvo/platform/graphics/Image.h>
#include <ruvo/platform/graphics/TextLayout.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace ruvo::graphics {

namespace {

struct Colors {
    Color fill = Color::black();
    Color stroke = Color::black();
};

struct PathElement {
    bool move = false;
    Point point;
};

// The clear blend mode is DEST_OUT with an opaque source: erasing by coverage
// alone, as CLEAR would. Cairo 1.16's CLEAR leaves pixel-aligned strokes
// opaque black instead of transparent.
constexpr cairo_operator_t kClearOperator = CAIRO_OPERATOR_DEST_OUT;

bool clearing(cairo_t* cr)
{
    return cairo_get_operator(cr) == kClearOperator;
}

void setSource(cairo_t* cr, const Color& color)
{
    if (clearing(cr))
        cairo_set_source_rgba(cr, 0, 0, 0, 1);
    else
        cairo_set_source_rgba(cr, color.red, color.green, color.blue, color.alpha);
}

} // namespace

struct GraphicsContext::Backend {
    cairo_t* cr = nullptr;
    Colors colors;
    // Cairo keeps the rest of the state; the two colours are ours.
    std::vector<Colors> savedColors;
    struct TransparencyLayer {
        double alpha;
        Colors colors;
    };
    std::vector<TransparencyLayer> layers;
    std::vector<PathElement> path;
};

GraphicsContext::GraphicsContext(CairoSurface& target, double scale)
    : m_backend(std::make_unique<Backend>())
{
    m_backend->cr = cairo_create(target.get());
    cairo_scale(m_backend->cr, scale, scale);
}

GraphicsContext::~GraphicsContext()
{
    cairo_destroy(m_backend->cr);
}

void GraphicsContext::setFillColor(const Color& color)
{
    m_backend->colors.fill = color;
}

void GraphicsContext::setStrokeColor(const Color& color)
{
    m_backend->colors.stroke = color;
}

void GraphicsContext::setLineWidth(double width)
{
    cairo_set_line_width(m_backend->cr, width);
}

void GraphicsContext::setLineCap(LineCap cap)
{
    cairo_set_line_cap(m_backend->cr, cap == LineCap::Round ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
}

void GraphicsContext::setBlendMode(BlendMode mode)
{
    cairo_set_operator(m_backend->cr, mode == BlendMode::Clear ? kClearOperator : CAIRO_OPERATOR_OVER);
}

void GraphicsContext::translate(double dx, double dy)
{
    if (std::isfinite(dx) && std::isfinite(dy))
        cairo_translate(m_backend->cr, dx, dy);
}

void GraphicsContext::saveState()
{
    cairo_save(m_backend->cr);
    m_backend->savedColors.push_back(m_backend->colors);
}

void GraphicsContext::restoreState()
{
    if (m_backend->savedColors.empty())
        return;
    cairo_restore(m_backend->cr);
    m_backend->colors = m_backend->savedColors.back();
    m_backend->savedColors.pop_back();
}

void GraphicsContext::beginTransparencyLayer(double alpha)
{
    cairo_push_group(m_backend->cr); // saves the Cairo state, as cairo_save does
    m_backend->layers.push_back({ std::clamp(alpha, 0.0, 1.0), m_backend->colors });
}

void GraphicsContext::endTransparencyLayer()
{
    if (m_backend->layers.empty())
        return;
    const auto layer = m_backend->layers.back();
    m_backend->layers.pop_back();
    cairo_pop_group_to_source(m_backend->cr);
    cairo_paint_with_alpha(m_backend->cr, layer.alpha);
    m_backend->colors = layer.colors;
}

void GraphicsContext::moveTo(Point point)
{
    m_backend->path.push_back({ true, point });
}

void GraphicsContext::lineTo(Point point)
{
    m_backend->path.push_back({ false, point });
}

void GraphicsContext::strokePath()
{
    auto* cr = m_backend->cr;
    cairo_new_path(cr);
    for (const auto& element : m_backend->path) {
        if (element.move)
            cairo_move_to(cr, element.point.x, element.point.y);
        else
            cairo_line_to(cr, element.point.x, element.point.y);
    }
    m_backend->path.clear();
    setSource(cr, m_backend->colors.stroke);
    cairo_stroke(cr);
}

void GraphicsContext::addRoundedRectPath(const Rect& rect, double radius, CornerMask corners)
{
    auto* cr = m_backend->cr;
    const double r = std::clamp(radius, 0.0, std::min(rect.width(), rect.height()) / 2);
    auto cornerRadius = [&](CornerMask corner) { return (corners & corner) ? r : 0.0; };
    constexpr double quarter = std::numbers::pi / 2;
    cairo_new_path(cr);
    // Clockwise from the top-left, each corner an arc of its own radius (0: square).
    const double topLeft = cornerRadius(kCornerTopLeft);
    const double topRight = cornerRadius(kCornerTopRight);
    const double bottomRight = cornerRadius(kCornerBottomRight);
    const double bottomLeft = cornerRadius(kCornerBottomLeft);
    cairo_arc(cr, rect.x() + topLeft, rect.y() + topLeft, topLeft, 2 * quarter, 3 * quarter);
    cairo_arc(cr, rect.maxX() - topRight, rect.y() + topRight, topRight, 3 * quarter, 4 * quarter);
    cairo_arc(cr, rect.maxX() - bottomRight, rect.maxY() - bottomRight, bottomRight, 0, quarter);
    cairo_arc(cr, rect.x() + bottomLeft, rect.maxY() - bottomLeft, bottomLeft, quarter, 2 * quarter);
    cairo_close_path(cr);
}

void GraphicsContext::fillRect(const Rect& rect)
{
    fillRoundedRect(rect, 0, 0);
}

void GraphicsContext::fillRoundedRect(const Rect& rect, double radius, CornerMask corners)
{
    addRoundedRectPath(rect, radius, corners);
    setSource(m_backend->cr, m_backend->colors.fill);
    cairo_fill(m_backend->cr);
}

void GraphicsContext::strokeRoundedRect(const Rect& rect, double radius, CornerMask corners)
{
    addRoundedRectPath(rect, radius, corners);
    setSource(m_backend->cr, m_backend->colors.stroke);
    cairo_stroke(m_backend->cr);
}

void GraphicsContext::clipToRect(const Rect& rect)
{
    clipToRoundedRect(rect, 0, 0);
}

void GraphicsContext::clipToRoundedRect(const Rect& rect, double radius, CornerMask corners)
{
    addRoundedRectPath(rect, radius, corners);
    cairo_clip(m_backend->cr);
}

void GraphicsContext::drawImage(const Image& image, const Rect& rect)
{
    // Cairo handed a NaN or an infinity (an image scaled into such a
    // rectangle) goes into its error state and draws nothing after it.
    if (!rect.isFinite() || rect.width() <= 0 || rect.height() <= 0)
        return;
    auto* cr = m_backend->cr;
    auto source = CairoSurface::wrapping(image);
    auto* pattern = cairo_pattern_create_for_surface(source.get());
    // Maps the rectangle onto the image's pixels; padding keeps the edges of
    // a scaled image from fading into the transparency beyond it.
    cairo_matrix_t matrix;
    cairo_matrix_init_scale(&matrix, image.pixelWidth() / rect.width(), image.pixelHeight() / rect.height());
    cairo_matrix_translate(&matrix, -rect.x(), -rect.y());
    cairo_pattern_set_matrix(pattern, &matrix);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);

    cairo_save(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, rect.x(), rect.y(), rect.width(), rect.height());
    cairo_clip(cr);
    if (image.renderingMode() == RenderingMode::Template) {
        setSource(cr, m_backend->colors.fill);
        cairo_mask(cr, pattern);
    } else if (clearing(cr)) {
        setSource(cr, m_backend->colors.fill); // erases the whole rectangle, whatever the image holds
        cairo_paint(cr);
    } else {
        cairo_set_source(cr, pattern);
        cairo_paint(cr);
    }
    cairo_restore(cr);
    cairo_pattern_destroy(pattern);
}

void GraphicsContext::drawText(const TextLayout& layout, Point topLeft)
{
    layout.draw(m_backend->cr, topLeft, clearing(m_backend->cr));
}

namespace {

// A shadow's alpha plane and a line of scratch for its blur.
struct ShadowPlanes {
    std::vector<float> alpha;
    std::vector<float> scratch;
};

// One pass of a box blur over `lines` lines of `length` values each, the
// values of a line `along` apart and the lines `across` apart.
void boxBlur(std::vector<float>& plane, std::vector<float>& scratch, int lines, int length, std::size_t along, std::size_t across, int radius)
{
    const float width = static_cast<float>(2 * radius + 1);
    for (int line = 0; line < lines; ++line) {
        float* base = plane.data() + static_cast<std::size_t>(line) * across;
        auto value = [&](int i) { return i < 0 || i >= length ? 0.0f : base[static_cast<std::size_t>(i) * along]; };
        float sum = 0;
        for (int i = -radius; i <= radius; ++i)
            sum += value(i);
        for (int i = 0; i < length; ++i) {
            scratch[static_cast<std::size_t>(i)] = sum / width;
            sum += value(i + radius + 1) - value(i - radius);
        }
        for (int i = 0; i < length; ++i)
            base[static_cast<std::size_t>(i) * along] = scratch[static_cast<std::size_t>(i)];
    }
}

} // namespace

void GraphicsContext::drawWithShadow(const Rect& wholeArea, const Shadow& shadow, const std::function<void(GraphicsContext&)>& draw)
{
    auto* cr = m_backend->cr;
    const double opacity = std::clamp(shadow.opacity, 0.0, 1.0) * std::clamp(shadow.color.alpha, 0.0, 1.0);
    cairo_matrix_t matrix;
    cairo_get_matrix(cr, &matrix);
    const double scale = std::hypot(matrix.xx, matrix.yx);
    // Three box blurs make a Gaussian of the radius as standard deviation; its
    // tail past three deviations is nothing to see.
    const double sigma = std::max(0.0, shadow.radius) * scale;
    const int boxRadius = static_cast<int>(std::lround((std::sqrt(4 * sigma * sigma + 1) - 1) / 2));
    const double margin = (3 * boxRadius + 1) / std::max(scale, 1e-9);
    // Only the part of the area whose body or shadow can reach the clip is
    // drawn and blurred: a card scrolled out of sight costs nothing.
    double clipLeft, clipTop, clipRight, clipBottom;
    cairo_clip_extents(cr, &clipLeft, &clipTop, &clipRight, &clipBottom);
    const double reach = margin + std::max(std::abs(shadow.offset.width), std::abs(shadow.offset.height));
    const double areaLeft = std::max(wholeArea.x(), clipLeft - reach);
    const double areaTop = std::max(wholeArea.y(), clipTop - reach);
    const double areaRight = std::min(wholeArea.maxX(), clipRight + reach);
    const double areaBottom = std::min(wholeArea.maxY(), clipBottom + reach);
    if (!(areaLeft < areaRight && areaTop < areaBottom))
        return;
    const Rect area(areaLeft, areaTop, areaRight - areaLeft, areaBottom - areaTop);
    // The offscreen picture starts on a whole pixel of this context's, so that
    // putting it back moves no pixel by a fraction.
    const double left = (std::floor(matrix.x0 + (area.x() - margin) * scale) - matrix.x0) / scale;
    const double top = (std::floor(matrix.y0 + (area.y() - margin) * scale) - matrix.y0) / scale;
    auto pixelsAcross = [&](double from, double to) { return static_cast<int>(std::clamp(std::ceil((to - from) * scale), 0.0, 1e6)); };
    const int width = pixelsAcross(left, area.maxX() + margin);
    const int height = pixelsAcross(top, area.maxY() + margin);
    if (opacity <= 0 || !std::isfinite(scale) || scale <= 0 || !CairoSurface::fits(width, height)) {
        draw(*this);
        return;
    }
    auto picture = CairoSurface::create(width, height, false);
    if (!picture.ok()) {
        draw(*this);
        return;
    }
    {
        GraphicsContext offscreen(picture, scale);
        offscreen.translate(-left, -top);
        draw(offscreen);
    }
    cairo_surface_flush(picture.get());

    const auto pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    const int stride = cairo_image_surface_get_stride(picture.get());
    const auto* data = cairo_image_surface_get_data(picture.get());
    // Kept between shadows: a fresh plane of a card's size each time is
    // mostly the cost of the kernel handing over its pages.
    ShadowPlanes once; // for a call made after the thread's own are gone
    auto& [alpha, scratch] = dispatch::ThreadCache<ShadowPlanes>::get(once);
    alpha.resize(pixels);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x)
            alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] = static_cast<float>(row[x] >> 24);
    }
    if (boxRadius > 0) {
        scratch.resize(static_cast<std::size_t>(std::max(width, height)));
        for (int pass = 0; pass < 3; ++pass) {
            boxBlur(alpha, scratch, height, width, 1, static_cast<std::size_t>(width), boxRadius);
            boxBlur(alpha, scratch, width, height, static_cast<std::size_t>(width), 1, boxRadius);
        }
    }
    auto* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
    const int maskStride = cairo_image_surface_get_stride(mask);
    auto* maskData = cairo_image_surface_get_data(mask);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float value = alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
            maskData[static_cast<std::ptrdiff_t>(y) * maskStride + x] = static_cast<unsigned char>(std::clamp(value + 0.5f, 0.0f, 255.0f));
        }
    }
    cairo_surface_mark_dirty(mask);
    cairo_surface_set_device_scale(mask, scale, scale);
    cairo_surface_set_device_scale(picture.get(), scale, scale);

    cairo_save(cr);
    cairo_new_path(cr);
    if (clearing(cr))
        cairo_set_source_rgba(cr, 0, 0, 0, 1);
    else
        cairo_set_source_rgba(cr, shadow.color.red, shadow.color.green, shadow.color.blue, opacity);
    cairo_mask_surface(cr, mask, left + shadow.offset.width, top + shadow.offset.height);
    cairo_set_source_surface(cr, picture.get(), left, top);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(mask);
}

} // namespace ruvo::graphics
