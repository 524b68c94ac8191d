#include "rewards/RuvoRewardUnlockedCell.h"

#include "platform/device/Device.h"
#include "platform/graphics/GraphicsContext.h"
#include "platform/graphics/ImageRenderer.h"
#include "platform/ui/ImageView.h"

#include <algorithm>

namespace ruvo {

namespace {

// Opaque where drawn, transparent elsewhere: tinting recolours the shape only.
std::shared_ptr<const graphics::Image> artwork(graphics::Size size, double cornerRadius)
{
    return graphics::ImageRenderer(size, device::Device::current().facts().screenScale)
        .image([&](graphics::GraphicsContext& context) {
            context.setFillColor(graphics::Color::black());
            context.fillRoundedRect({ {}, size }, cornerRadius, graphics::kAllCorners);
        });
}

} // namespace

RuvoRewardUnlockedCell::RuvoRewardUnlockedCell()
    : scratchImg(add<ui::ImageView>("scratchImg"))
    , rewardImg(add<ui::ImageView>("rewardImg"))
    , rewardColumnImg(add<ui::ImageView>("rewardColumnImg"))
{
    // The cover's panel, and a gift box drawn larger for two columns than for three.
    scratchImg->setImage(artwork({ 160, 160 }, 12));
    rewardImg->setImage(artwork({ 40, 40 }, 6));
    rewardColumnImg->setImage(artwork({ 64, 64 }, 10));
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
