#include "support/WindowFaults.h"

#include <ruvo/platform/graphics/GraphicsContext.h>
#include <ruvo/platform/graphics/Image.h>
#include <ruvo/platform/graphics/ImageRenderer.h>
#include <ruvo/platform/ui/LayoutFaults.h>
#include <ruvo/platform/ui/Window.h>

#include <algorithm>

namespace ruvo::test {

std::string windowFaults(ui::Window& window)
{
    window.layoutIfNeeded();
    std::string lines;
    for (const auto& fault : ui::layoutFaults(window))
        lines += fault + "\n";
    return lines;
}

bool showsOnWindow(ui::Window& window, const ui::View& view)
{
    for (auto shown = view.shared_from_this(); shown; shown = shown->superview()) {
        if (shown->isHidden() || shown->alpha() <= 0)
            return false;
    }
    window.layoutIfNeeded();
    // The window drawn where the view is, at twice the points, as a screen
    // draws them: a thin glyph keeps its ink.
    const auto origin = view.convert({}, &window);
    const auto picture = graphics::ImageRenderer(view.bounds().size, 2).image([&](graphics::GraphicsContext& context) {
        context.translate(-origin.x, -origin.y);
        window.render(context);
    });
    if (!picture)
        return false;
    // Light and dark a quarter of the range apart: white on grey, not white on white.
    constexpr double kApart = 64;
    double lightest = 0;
    double darkest = 255;
    for (int y = 0; y < picture->pixelHeight(); ++y) {
        for (int x = 0; x < picture->pixelWidth(); ++x) {
            const auto pixel = picture->pixelAt(x, y);
            // What the window leaves clear shows white.
            const double cover = pixel.alpha / 255.0;
            const double luma
                = (0.299 * pixel.red + 0.587 * pixel.green + 0.114 * pixel.blue) * cover + 255 * (1 - cover);
            lightest = std::max(lightest, luma);
            darkest = std::min(darkest, luma);
        }
    }
    return lightest - darkest >= kApart;
}

} // namespace ruvo::test
