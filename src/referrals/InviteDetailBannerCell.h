#pragma once

#include "platform/ui/TableViewCell.h"

namespace ruvo::ui {
class ImageView;
class Label;
}

namespace ruvo {

// The first row of the invite-details screen: the offer's banner,
// description and details, and the share band with the code. The screen
// fills it and takes the band's taps.
class InviteDetailBannerCell : public ui::TableViewCell {
public:
    InviteDetailBannerCell();

    std::shared_ptr<ui::ImageView> banner;
    std::shared_ptr<ui::Label> offerDescription;
    std::shared_ptr<ui::Label> offerDetails;
    std::shared_ptr<ui::Label> shareCode;
    // The share band.
    std::shared_ptr<ui::View> bgView;

protected:
    void layoutSubviews() override;
};

} // namespace ruvo
