#pragma once

#include <ruvo/platform/graphics/Geometry.h>
#include <ruvo/platform/ui/TableViewCell.h>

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

    // The row is as tall as its banner, its texts and the band under them.
    graphics::Size intrinsicContentSize() const override;

protected:
    void layoutSubviews() override;

private:
    struct Layout {
        graphics::Rect banner;
        graphics::Rect description;
        graphics::Rect details;
        graphics::Rect band;
    };
    // Where everything goes in a row of this width, from the texts it holds.
    Layout layoutFor(double width) const;
};

} // namespace ruvo
