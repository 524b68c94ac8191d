#include "rewards/RuvoRewardUnlockedCell.h"

#include "core/widgets/ScratchCoverTemplate.h"
#include "core/widgets/TintedPicture.h"

#include <ruvo/platform/device/Device.h>
#include <ruvo/platform/graphics/GraphicsContext.h>
#include <ruvo/platform/graphics/ImageRenderer.h>
#include <ruvo/platform/ui/ImageView.h>

#include <algorithm>
#include <map>
#include <tuple>

namespace ruvo {

namespace {

// Opaque where drawn, transparent elsewhere: tinting recolours the shape only.
// Drawn once per shape and screen scale and shared by every cell, so that a
// grid of a hundred cards holds three bitmaps, not three hundred. Never
// destroyed: the main thread may draw while exit() on another thread
// destroys the statics.
std::shared_ptr<const graphics::Image> artwork(double side, double cornerRadius, const graphics::Color& color)
{
    static auto* drawn = new std::map<std::tuple<double, double, double>, std::shared_ptr<const graphics::Image>>;
    const double scale = device::Device::current().facts().screenScale;
    auto& picture = (*drawn)[{ side, cornerRadius, scale }];
    if (!picture) {
        picture = graphics::ImageRenderer({ side, side }, scale).image([&](graphics::GraphicsContext& context) {
            context.setFillColor(color);
            context.fillRoundedRect({ 0, 0, side, side }, cornerRadius, graphics::kAllCorners);
        });
    }
    return picture;
}

// The cover's panel, and a gift box drawn larger for two columns than for three.
std::shared_ptr<const graphics::Image> coverBasePicture()
{
    return artwork(160, 12, ScratchCoverTemplate::kPanelColor);
}

std::shared_ptr<const graphics::Image> smallDecorationPicture()
{
    return artwork(40, 6, ScratchCoverTemplate::kPictureColor);
}

std::shared_ptr<const graphics::Image> largeDecorationPicture()
{
    return artwork(64, 10, ScratchCoverTemplate::kPictureColor);
}

void paintCoverPicture(ui::ImageView& view, std::shared_ptr<const graphics::Image> drawn,
    const std::optional<graphics::Color>& color)
{
    view.setImage(std::move(drawn));
    if (color)
        TintedPicture::tint(view, *color);
}

} // namespace

RuvoRewardUnlockedCell::RuvoRewardUnlockedCell()
    : scratchImg(add<ui::ImageView>("scratchImg"))
    , rewardImg(add<ui::ImageView>("rewardImg"))
    , rewardColumnImg(add<ui::ImageView>("rewardColumnImg"))
{
    paint(std::nullopt, std::nullopt, false);
}

void RuvoRewardUnlockedCell::paint(const std::optional<graphics::Color>& base,
    const std::optional<graphics::Color>& decoration, bool largeDecoration)
{
    paintCoverPicture(*scratchImg, coverBasePicture(), base);
    paintCoverPicture(*rewardImg, smallDecorationPicture(), decoration);
    paintCoverPicture(*rewardColumnImg, largeDecorationPicture(), decoration);
    rewardImg->setHidden(largeDecoration);
    rewardColumnImg->setHidden(!largeDecoration);
}

void RuvoRewardUnlockedCell::layoutSubviews()
{
    const auto size = bounds().size;
    scratchImg->setFrame({ {}, size });
    const double small = std::min(size.width, size.height) * 0.35;
    const double large = std::min(size.width, size.height) * 0.5;
    rewardImg->setFrame({ (size.width - small) / 2, (size.height - small) / 2, small, small });
    rewardColumnImg->setFrame({ (size.width - large) / 2, (size.height - large) / 2, large, large });
}

} // namespace ruvo
