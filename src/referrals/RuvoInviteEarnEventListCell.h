#pragma once

#include <ruvo/platform/ui/TableViewCell.h>

namespace ruvo::ui {
class Button;
class ImageView;
class Label;
class LayoutConstraint;
}

namespace ruvo {

// One referral event of the invite-and-earn detail: its name, then two
// columns, what the user (the referrer) wins and what the invited friend
// (the referee) wins, or a dash where the event gives the friend nothing.
class RuvoInviteEarnEventListCell : public ui::TableViewCell {
public:
    std::shared_ptr<ui::Label> titleLbl;
    std::shared_ptr<ui::Label> rewardLbl;
    std::shared_ptr<ui::ImageView> rewardImg;
    std::shared_ptr<ui::Button> prize;
    std::shared_ptr<ui::Label> refreeRewardLbl;
    std::shared_ptr<ui::ImageView> refreeRewardImg;
    std::shared_ptr<ui::Button> refreePrize;
    std::shared_ptr<ui::Label> refreeDashLbl;
    // Where the user's column ends: the room the friend's column takes at
    // the trailing edge.
    std::shared_ptr<ui::LayoutConstraint> youWinConstraint;

    // Builds the outlets and styles both prize buttons in the primary colour.
    void awakeFromNib() override;
    graphics::Size intrinsicContentSize() const override;

protected:
    void layoutSubviews() override;

private:
    double titleWidth() const;
};

} // namespace ruvo
