#pragma once

#include <ruvo/platform/graphics/Color.h>
#include <ruvo/platform/graphics/Geometry.h>

#include <memory>
#include <optional>

namespace ruvo::graphics {
class Image;
}
namespace ruvo::ui {
class ImageView;
class View;
}

namespace ruvo {

// The scratch-card cover as the screens that draw it carry it: a hidden
// template of a silver panel with an icon and a reward picture. Rendering it
// tints both pictures and publishes the result as the cover every
// ScratchCard paints. Main thread.
class ScratchCoverTemplate {
public:
    ScratchCoverTemplate() = delete;

    // The panel is 250 points square, as the cards that paint it.
    static constexpr graphics::Size kSize { 250, 250 };
    // The cover as drawn, untinted: a silver panel, its pictures a darker silver.
    static constexpr graphics::Color kPanelColor { 0.85, 0.85, 0.87, 1 };
    static constexpr graphics::Color kPictureColor { 0.66, 0.66, 0.71, 1 };

    struct Outlets {
        std::shared_ptr<ui::View> scratchView;
        std::shared_ptr<ui::ImageView> icon;
        std::shared_ptr<ui::ImageView> reward;
    };

    // Adds the hidden template at `origin` of `parent`, its pictures in place
    // under the outlet names of the screen that carries it.
    static Outlets add(ui::View& parent, graphics::Point origin, const char* iconName,
        const char* rewardName = "rewardImg");

    // What an empty card (no reward picture, a value of 0) shows under its
    // cover: a yellow face of `size`.
    static std::shared_ptr<const graphics::Image> smiley(graphics::Size size);

    // The colour each picture is redrawn in; none leaves it as drawn.
    struct Tints {
        std::optional<graphics::Color> icon;
        std::optional<graphics::Color> reward;
    };
    // The scratch pop-ups' tints: RUVO_COLOR_PRIMARY lightened by 30 (icon)
    // and 20 (reward).
    static Tints lightenedPrimary();

    // Shows the template, tints its pictures as drawn (an earlier tint is
    // not kept), renders it at the main screen's scale, hides it again, and
    // makes the image
    // Ruvo::scratchCardImage, and with `storeAsScratchImg` its PNG the stored
    // "scratch_Img" too; when no image could be made, the earlier cover stays.
    static void render(const Outlets& outlets, const Tints& tints, bool storeAsScratchImg);
};

} // namespace ruvo
