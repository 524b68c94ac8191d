#pragma once

#include <ruvo/platform/ui/CollectionViewCell.h>

namespace ruvo::ui {
class Button;
class ImageView;
}

namespace ruvo {

// One share channel of the invite-details screen: a tile in the channel's
// colour with its icon and name. Tapping the name is the channel's action.
class ShareOptionsCell : public ui::CollectionViewCell {
public:
    ShareOptionsCell();

    std::shared_ptr<ui::ImageView> icon;
    std::shared_ptr<ui::Button> title;
    std::shared_ptr<ui::View> bgView;

    // Rounds the tile (radius 5).
    void awakeFromNib() override;

protected:
    void layoutSubviews() override;
};

} // namespace ruvo
