#pragma once

#include "platform/ui/CollectionViewCell.h"

namespace ruvo::ui {
class ImageView;
class Label;
}

namespace ruvo {

// A scratched card of the rewards grid: its reward picture over the reward
// text on a rounded background. The rewards screen fills it.
class RuvoRewardCell : public ui::CollectionViewCell {
public:
    RuvoRewardCell();

    std::shared_ptr<ui::Label> points;
    std::shared_ptr<ui::ImageView> pointsimg;
    std::shared_ptr<ui::View> bgView;

    // Rounds the background (radius 10) and clips to it.
    void awakeFromNib() override;

protected:
    void layoutSubviews() override;
};

} // namespace ruvo
