#pragma once

#include <ruvo/platform/graphics/Color.h>
#include <ruvo/platform/ui/CollectionViewCell.h>

#include <optional>

namespace ruvo::ui {
class ImageView;
}

namespace ruvo {

// A card of the rewards grid still to scratch, or locked: the cover's base
// with one of two decorations, rewardImg in three-column grids and
// rewardColumnImg otherwise. Their artwork is drawn in the scratch cover's
// silvers, for the screen to tint in the reply's scratch-card colours.
class RuvoRewardUnlockedCell : public ui::CollectionViewCell {
public:
    RuvoRewardUnlockedCell();

    std::shared_ptr<ui::ImageView> scratchImg;
    std::shared_ptr<ui::ImageView> rewardImg;
    std::shared_ptr<ui::ImageView> rewardColumnImg;

    // The base in `base`, both decorations in `decoration`, each as drawn
    // without its colour, whatever a card shown before had; the large
    // decoration shown, or the small one.
    void paint(const std::optional<graphics::Color>& base, const std::optional<graphics::Color>& decoration,
        bool largeDecoration);

protected:
    void layoutSubviews() override;
};

} // namespace ruvo
