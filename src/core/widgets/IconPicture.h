#pragma once

#include <memory>

namespace ruvo::graphics {
class Image;
}

namespace ruvo {

// The small pictures the screens' interface files give their icons, drawn
// once and shared. Black ones are templates that the screens tint.
class IconPicture {
public:
    IconPicture() = delete;

    // A back arrow, a chevron pointing left, 12 by 20 points; white, as every
    // header that shows it is in the primary colour.
    static std::shared_ptr<const graphics::Image> backArrow();
    // A clock face 24 points across, its hands meeting at the centre; black.
    static std::shared_ptr<const graphics::Image> clock();
    // An "i" in a ring, 24 points across, its stem through the centre; black.
    static std::shared_ptr<const graphics::Image> info();
    // A gold trophy 40 points across.
    static std::shared_ptr<const graphics::Image> trophy();
    // A gift box 36 points across, its ribbon a gap down the middle; white.
    static std::shared_ptr<const graphics::Image> gift();
    // The share mark, three dots joined by two lines, 24 points across; white.
    static std::shared_ptr<const graphics::Image> share();
};

} // namespace ruvo
