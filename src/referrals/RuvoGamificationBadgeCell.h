#pragma once

#include <ruvo/platform/ui/TableViewCell.h>

namespace ruvo::ui {
class Button;
class ImageView;
class Label;
}

namespace ruvo {

// One prize band of a gamified referral offer: its label, referral range,
// currency and the range it pays on the prize button. The badge keeps the
// picture it is built with.
class RuvoGamificationBadgeCell : public ui::TableViewCell {
public:
    std::shared_ptr<ui::Label> titleLbl;
    std::shared_ptr<ui::Label> descLbl;
    std::shared_ptr<ui::Label> rewardLbl;
    std::shared_ptr<ui::ImageView> badgeImg;
    std::shared_ptr<ui::ImageView> rewardImg;
    std::shared_ptr<ui::Button> prize;

    // Builds the outlets and styles the prize button in the primary colour.
    void awakeFromNib() override;
    graphics::Size intrinsicContentSize() const override;

protected:
    void layoutSubviews() override;
};

} // namespace ruvo
