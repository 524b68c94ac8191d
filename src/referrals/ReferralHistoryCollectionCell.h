#pragma once

#include <ruvo/platform/ui/CollectionViewCell.h>

#include <string>

namespace ruvo::ui {
class Button;
class ImageView;
class Label;
}

namespace ruvo {

// One event chip of a referral-history row: the event's name and reward, a
// check box (ticked once done), a circle while it is pending and the
// connectors to its neighbours. The row fills it.
class ReferralHistoryCollectionCell : public ui::CollectionViewCell {
public:
    ReferralHistoryCollectionCell();

    std::shared_ptr<ui::Label> name;
    std::shared_ptr<ui::Label> reward;
    std::shared_ptr<ui::Label> leftSpace;
    std::shared_ptr<ui::Label> rightSpace;
    std::shared_ptr<ui::ImageView> rewardIcon;
    std::shared_ptr<ui::View> offerEvent;
    std::shared_ptr<ui::Button> checkBox;
    std::shared_ptr<ui::Button> circleBox;

    // The width that shows `rewardText` whole beside its icon.
    static double widthShowing(const std::string& rewardText);

protected:
    void layoutSubviews() override;
};

} // namespace ruvo
