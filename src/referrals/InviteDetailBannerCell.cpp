#include "referrals/InviteDetailBannerCell.h"

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include <algorithm>

namespace ruvo {

InviteDetailBannerCell::InviteDetailBannerCell()
    : banner(add<ui::ImageView>("banner"))
    , offerDescription(add<ui::Label>("offerDescription"))
    , offerDetails(add<ui::Label>("offerDetails"))
{
    bgView = add("bgView");
    shareCode = bgView->add<ui::Label>("shareCode");
    offerDescription->setNumberOfLines(0);
    offerDescription->setFont(graphics::Font::boldSystem(16));
    offerDetails->setNumberOfLines(0);
    offerDetails->setFont(graphics::Font::named("Avenir", 14));
    shareCode->setTextColor(graphics::Color::white());
    shareCode->setTextAlignment(graphics::TextAlignment::Center);
}

void InviteDetailBannerCell::layoutSubviews()
{
    // Rows of a fixed height: banner, description, details, the share band.
    const double width = std::max(0.0, bounds().width() - 32);
    banner->setFrame({ 16, 16, width, 200 });
    offerDescription->setFrame({ 16, 228, width, 60 });
    offerDetails->setFrame({ 16, 296, width, 160 });
    bgView->setFrame({ 16, 468, width, 56 });
    shareCode->setFrame({ 0, 0, width, 56 });
}

} // namespace ruvo
