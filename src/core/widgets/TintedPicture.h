#pragma once

#include <memory>

namespace ruvo::graphics {
struct Color;
class Image;
}
namespace ruvo::ui {
class ImageView;
}

namespace ruvo {

// Pictures redrawn in one colour: their visible pixels painted in it, the
// transparent ones kept. Main thread.
class TintedPicture {
public:
    TintedPicture() = delete;

    // The picture a card's type mark or icon starts with, until tinted: a
    // black disc 24 points across.
    static std::shared_ptr<const graphics::Image> markPicture();
    // The image view's picture redrawn in `color`; none stays none.
    static void tint(ui::ImageView& view, const graphics::Color& color);
    // The same in RUVO_COLOR_PRIMARY as it is at the call.
    static void tintPrimary(ui::ImageView& view);
};

} // namespace ruvo
