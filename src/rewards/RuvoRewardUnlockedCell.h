#pragma once

#include "platform/ui/CollectionViewCell.h"

namespace ruvo::ui {
class ImageView;
}

namespace ruvo {

// A card of the rewards grid still to scratch, or locked: the cover's base
// with one of two decorations, rewardImg in three-column grids and
// rewardColumnImg otherwise. Their artwork is drawn in one colour, for the
// screen to tint in the reply's scratch-card colours.
class RuvoRewardUnlockedCell : public ui::CollectionViewCell {
public:
    RuvoRewardUnlockedCell();

    std::shared_ptr<ui::ImageView> scratchImg;
    std::shared_ptr<ui::ImageView> rewardImg;
    std::shared_ptr<ui::ImageView> rewardColumnImg;

protected:
    void layoutSubviews() override;
};

} // namespace ruvo
