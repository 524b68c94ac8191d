#pragma once

#include <ruvo/platform/graphics/Color.h>
#include <ruvo/platform/graphics/Geometry.h>

#include <memory>
#include <optional>
#include <vector>

namespace ruvo::graphics {
class Image;
}

namespace ruvo::ui {

// The drawing properties of a view's layer. Plain data: screens set the
// members directly (view->layer().cornerRadius = 10).
struct Layer {
    // Corners as a bit set.
    static constexpr unsigned kTopLeft = 1;
    static constexpr unsigned kTopRight = 2;
    static constexpr unsigned kBottomLeft = 4;
    static constexpr unsigned kBottomRight = 8;
    static constexpr unsigned kAllCorners = 15;

    // The edge a push transition brings the new content in from.
    enum class PushDirection { FromRight, FromLeft, FromTop, FromBottom };

    // A shape mask: a rounded rectangle that rounds only the chosen corners.
    struct Mask {
        graphics::Rect frame {};
        unsigned corners = kAllCorners;
        double radius = 0;
        bool operator==(const Mask&) const = default;
    };

    double cornerRadius = 0;
    unsigned maskedCorners = kAllCorners;
    bool masksToBounds = false;
    double borderWidth = 0;
    graphics::Color borderColor = graphics::Color::black();
    graphics::Color shadowColor = graphics::Color::black();
    graphics::Size shadowOffset { 0, -3 };
    double shadowRadius = 3;
    double shadowOpacity = 0;
    std::optional<Mask> mask {};
    // What the view's last display pass drew.
    std::shared_ptr<const graphics::Image> contents {};
    // The push transitions added to the layer, oldest first: a record that
    // nothing animates.
    std::vector<PushDirection> pushTransitions {};
};

} // namespace ruvo::ui
