#pragma once

#include <ruvo/platform/graphics/Color.h>
#include <ruvo/platform/graphics/CornerMask.h>
#include <ruvo/platform/graphics/Geometry.h>

#include <functional>
#include <memory>
#include <vector>

namespace ruvo::graphics {

class CairoSurface;
class Image;
class TextLayout;

// How drawing combines with what is there: painted over it, or erasing it to
// fully transparent wherever the shape covers.
enum class BlendMode { Normal, Clear };

enum class LineCap { Butt, Round };

// A layer's shadow: its colour at an opacity, moved by the offset and
// blurred by the radius (a Gaussian of that standard deviation).
struct Shadow {
    Color color = Color::black();
    double opacity = 0;
    Size offset;
    double radius = 0;
};

// Draws into a bitmap in points, with the origin at the top-left. Fill and
// stroke colours, line width and cap, blend mode, clip and translation are
// state that saveState and restoreState keep and bring back. Made by
// ImageRenderer; used on one thread at a time.
class GraphicsContext {
public:
    GraphicsContext(CairoSurface& target, double scale);
    ~GraphicsContext();
    GraphicsContext(const GraphicsContext&) = delete;
    GraphicsContext& operator=(const GraphicsContext&) = delete;

    void setFillColor(const Color& color);
    void setStrokeColor(const Color& color);
    void setLineWidth(double width);
    void setLineCap(LineCap cap);
    void setBlendMode(BlendMode mode);
    // A move by a NaN or an infinity is no move.
    void translate(double dx, double dy);

    void saveState();
    void restoreState();
    // Draws what follows into a layer of its own that endTransparencyLayer
    // puts down at `alpha` opacity, as one picture. The state is kept
    // across the layer as across saveState and restoreState.
    void beginTransparencyLayer(double alpha);
    void endTransparencyLayer();

    // The path is the context's own: filling or clipping a shape leaves it be.
    void moveTo(Point point);
    void lineTo(Point point);
    // Strokes the path in the stroke colour and starts a new one. A segment
    // of no length shows as a dot with round caps.
    void strokePath();

    void fillRect(const Rect& rect);
    // Rounds only the corners in `corners`; the radius is capped at half the shorter side.
    void fillRoundedRect(const Rect& rect, double radius, CornerMask corners);
    // The outline in the stroke colour and line width, centred on the edge.
    void strokeRoundedRect(const Rect& rect, double radius, CornerMask corners);
    void clipToRect(const Rect& rect);
    void clipToRoundedRect(const Rect& rect, double radius, CornerMask corners);

    // The image scaled to fill `rect`; a template image as its alpha shape in
    // the fill colour. Nothing for a rectangle that is empty or not finite.
    void drawImage(const Image& image, const Rect& rect);
    // The lines of a laid-out text, their box's top-left corner at the point,
    // in their style's and runs' colours.
    void drawText(const TextLayout& layout, Point topLeft);
    // What `draw` draws, over its shadow: the shape of what it drew (its
    // alpha) within `area` widened by the blur, blurred, moved and coloured
    // as the shadow says. `draw` draws into a context of its own.
    void drawWithShadow(const Rect& area, const Shadow& shadow, const std::function<void(GraphicsContext&)>& draw);

private:
    struct Backend;
    void addRoundedRectPath(const Rect& rect, double radius, CornerMask corners);

    std::unique_ptr<Backend> m_backend;
};

} // namespace ruvo::graphics
