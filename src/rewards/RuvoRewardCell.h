#pragma once

#include <ruvo/platform/ui/CollectionViewCell.h>

namespace ruvo::ui {
class ImageView;
class Label;
}

namespace ruvo {

// A scratched card of the rewards grid: its reward picture over the reward
// text on a rounded background. The rewards screen fills it.
class RuvoRewardCell : public ui::CollectionViewCell {
public:
    std::shared_ptr<ui::Label> points;
    std::shared_ptr<ui::ImageView> pointsimg;
    std::shared_ptr<ui::View> bgView;

    // Builds the outlets, as the cell's nib would: the background rounded
    // (radius 10) and clipped.
    void awakeFromNib() override;

protected:
    void layoutSubviews() override;
};

} // namespace ruvo
