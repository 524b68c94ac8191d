#include "referrals/InviteDetailBannerCell.h"

#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>

#include <algorithm>

namespace ruvo {

namespace {

constexpr double kBannerMargin = 16;
constexpr double kShareBandHeight = 56;
// The banner's shape, three wide to one high: its row is measured before its
// picture arrives, so the picture is fitted to the shape, not the other way.
constexpr double kBannerShape = 3;

} // namespace

InviteDetailBannerCell::InviteDetailBannerCell()
    : banner(add<ui::ImageView>("banner"))
    , offerDescription(add<ui::Label>("offerDescription"))
    , offerDetails(add<ui::Label>("offerDetails"))
{
    // A white card over the screen's panel.
    setBackgroundColor(graphics::Color::white());
    layer().cornerRadius = 10;
    banner->layer().cornerRadius = 8;
    banner->setClipsToBounds(true);
    bgView = add("bgView");
    bgView->layer().cornerRadius = 8;
    shareCode = bgView->add<ui::Label>("shareCode");
    offerDescription->setNumberOfLines(0);
    offerDescription->setFont(graphics::Font::boldSystem(16));
    offerDetails->setNumberOfLines(0);
    offerDetails->setFont(graphics::Font::named("Avenir", 14));
    shareCode->setTextColor(graphics::Color::white());
    shareCode->setTextAlignment(graphics::TextAlignment::Center);
    shareCode->setFont(graphics::Font::boldSystem(20));
}

InviteDetailBannerCell::Layout InviteDetailBannerCell::layoutFor(double rowWidth) const
{
    // The banner, the description and the details as high as their texts
    // under it, and the share band right under them, whatever their length.
    Layout layout;
    const double width = std::max(0.0, rowWidth - 2 * kBannerMargin);
    layout.banner = { kBannerMargin, kBannerMargin, width, width / kBannerShape };
    layout.description = { kBannerMargin, layout.banner.maxY() + 16, width,
        offerDescription->sizeThatFits({ width, 0 }).height };
    layout.details = { kBannerMargin, layout.description.maxY() + 8, width, offerDetails->sizeThatFits({ width, 0 }).height };
    layout.band = { kBannerMargin, layout.details.maxY() + 16, width, kShareBandHeight };
    return layout;
}

graphics::Size InviteDetailBannerCell::intrinsicContentSize() const
{
    return { bounds().width(), layoutFor(bounds().width()).band.maxY() + kBannerMargin };
}

void InviteDetailBannerCell::layoutSubviews()
{
    const auto layout = layoutFor(bounds().width());
    banner->setFrame(layout.banner);
    offerDescription->setFrame(layout.description);
    offerDetails->setFrame(layout.details);
    bgView->setFrame(layout.band);
    shareCode->setFrame({ {}, layout.band.size });
}

} // namespace ruvo
