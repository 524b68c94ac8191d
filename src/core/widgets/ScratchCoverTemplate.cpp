#include "core/widgets/ScratchCoverTemplate.h"

#include "core/LighterColor.h"
#include "core/RuvoUtility.h"
#include "core/widgets/TintedPicture.h"
#include "platform/device/Device.h"
#include "platform/graphics/GraphicsContext.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/ImageRenderer.h"
#include "platform/store/DefaultsStore.h"
#include "platform/ui/ImageView.h"

#include <ruvo/Ruvo.h>

namespace ruvo {

namespace {

// A shape for tinting: opaque where it is drawn, transparent elsewhere.
std::shared_ptr<const graphics::Image> shape(graphics::Size size, double cornerRadius)
{
    return graphics::ImageRenderer(size, device::Device::current().facts().screenScale)
        .image([&](graphics::GraphicsContext& context) {
            context.setFillColor(graphics::Color::black());
            context.fillRoundedRect({ {}, size }, cornerRadius, graphics::kAllCorners);
        });
}

} // namespace

ScratchCoverTemplate::Outlets ScratchCoverTemplate::add(ui::View& parent, graphics::Point origin, const char* iconName,
    const char* rewardName)
{
    Outlets outlets;
    outlets.scratchView = parent.add("scratchView", { origin, kSize });
    outlets.scratchView->setBackgroundColor(graphics::Color { 0.85, 0.85, 0.87, 1 });
    outlets.scratchView->setHidden(true);
    // A coin over a gift box.
    outlets.icon = outlets.scratchView->add<ui::ImageView>(iconName, { 75, 40, 100, 100 });
    outlets.icon->setImage(shape({ 100, 100 }, 50));
    outlets.reward = outlets.scratchView->add<ui::ImageView>(rewardName, { 95, 160, 60, 60 });
    outlets.reward->setImage(shape({ 60, 60 }, 8));
    return outlets;
}

std::shared_ptr<const graphics::Image> ScratchCoverTemplate::smiley(graphics::Size size)
{
    return graphics::ImageRenderer(size, device::Device::current().facts().screenScale)
        .image([&](graphics::GraphicsContext& context) {
            context.setFillColor(graphics::Color::fromRGB(0xFF, 0xC8, 0x2E));
            context.fillRoundedRect({ {}, size }, size.width / 2, graphics::kAllCorners);
            context.setFillColor(graphics::Color::black());
            const double eye = size.width / 10;
            context.fillRoundedRect({ size.width * 0.3, size.height * 0.3, eye, eye }, eye / 2, graphics::kAllCorners);
            context.fillRoundedRect({ size.width * 0.6, size.height * 0.3, eye, eye }, eye / 2, graphics::kAllCorners);
        });
}

ScratchCoverTemplate::Tints ScratchCoverTemplate::lightenedPrimary()
{
    const auto primary = RuvoUtility::primaryColor();
    return { lighter(primary, 30), lighter(primary, 20) };
}

void ScratchCoverTemplate::render(const Outlets& outlets, const Tints& tints, bool storeAsScratchImg)
{
    auto& scratchView = *outlets.scratchView;
    scratchView.setHidden(false);
    if (tints.icon)
        TintedPicture::tint(*outlets.icon, *tints.icon);
    if (tints.reward)
        TintedPicture::tint(*outlets.reward, *tints.reward);
    auto cover = graphics::ImageRenderer(scratchView.frame().size, device::Device::current().facts().screenScale)
                     .image([&](graphics::GraphicsContext& context) { scratchView.render(context); });
    scratchView.setHidden(true);
    if (!cover)
        return;
    Ruvo::scratchCardImage.set(cover);
    if (!storeAsScratchImg)
        return;
    const auto png = cover->pngData();
    if (!png.empty()) {
        auto& store = store::DefaultsStore::standard();
        store.setData("scratch_Img", crypto::asBytes(png));
        store.synchronize();
    }
}

} // namespace ruvo
