#pragma once

#include <ruvo/platform/ui/TableViewCell.h>

namespace ruvo::ui {
class Button;
class ImageView;
class Label;
}

namespace ruvo {

// A daily-offer card. The offers list registers it but builds its daily
// offers with OffersQuizCell; only its awake step gives it content.
class DailyOffersCell : public ui::TableViewCell {
public:
    std::shared_ptr<ui::Label> offerTitle;
    std::shared_ptr<ui::Label> offerDesc;
    std::shared_ptr<ui::Label> currencyLbl;
    std::shared_ptr<ui::ImageView> offerImg;
    std::shared_ptr<ui::ImageView> currencyImg;
    std::shared_ptr<ui::Button> rewardBtn;

    // Builds the outlets, as the cell's nib would; the reward button framed
    // (width 1) in the primary colour.
    void awakeFromNib() override;
};

} // namespace ruvo
