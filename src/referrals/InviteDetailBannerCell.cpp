#include "referrals/InviteDetailBannerCell.h"

#include "platform/graphics/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include <algorithm>

namespace ruvo {

namespace {

constexpr double kBannerMargin = 16;
constexpr double kShareBandHeight = 56;
// A banner without its picture yet takes a banner's usual shape, three wide to one high.
constexpr double kBannerShape = 3;
constexpr double kTallestBanner = 220;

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

void InviteDetailBannerCell::layoutSubviews()
{
    // The banner in its picture's proportions, the description and the
    // details as high as their texts under it; the share band at the bottom.
    const double width = std::max(0.0, bounds().width() - 2 * kBannerMargin);
    double bannerHeight = width / kBannerShape;
    if (const auto& picture = banner->image(); picture && picture->size().width > 0)
        bannerHeight = std::min(kTallestBanner, width * picture->size().height / picture->size().width);
    banner->setFrame({ kBannerMargin, kBannerMargin, width, bannerHeight });
    double y = kBannerMargin + bannerHeight + 16;
    const double descriptionHeight = offerDescription->sizeThatFits({ width, 0 }).height;
    offerDescription->setFrame({ kBannerMargin, y, width, descriptionHeight });
    y += descriptionHeight + 8;
    // The band at the bottom of the row, over the share channels; details
    // too long for the row are cut at it.
    const double bandY = std::max(y, bounds().height() - kBannerMargin - kShareBandHeight);
    const double detailsHeight = std::min(std::max(0.0, bandY - 16 - y), offerDetails->sizeThatFits({ width, 0 }).height);
    offerDetails->setFrame({ kBannerMargin, y, width, detailsHeight });
    bgView->setFrame({ kBannerMargin, bandY, width, kShareBandHeight });
    shareCode->setFrame({ 0, 0, width, kShareBandHeight });
}

} // namespace ruvo
