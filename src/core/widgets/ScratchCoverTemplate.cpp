/*
 * Draws the scratch cover out of plain shapes and publishes it for the cards to paint. add places
 * a hidden panel with two pictures in a screen; render later resets and tints those pictures,
 * turns the panel into an image and hands it on through Ruvo::scratchCardImage and, on request,
 * the defaults store. The shapes are cached for the whole process, so the drawing must stay on the
 * main thread.
 */
#include "core/widgets/ScratchCoverTemplate.h"

#include "core/LighterColor.h"
#include "core/RuvoUtility.h"
#include "core/widgets/TintedPicture.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/device/Device.h>
#include <ruvo/platform/graphics/GraphicsContext.h>
#include <ruvo/platform/graphics/Image.h>
#include <ruvo/platform/graphics/ImageRenderer.h>
#include <ruvo/platform/store/DefaultsStore.h>
#include <ruvo/platform/ui/ImageView.h>

#include <map>
#include <tuple>

namespace ruvo {

namespace {

// A shape for tinting: opaque where it is drawn, transparent elsewhere;
// untinted, a darker silver. Drawn once per shape and screen scale: a
// template shows it again as drawn after every tint. Never destroyed: the
// main thread may draw while exit() on another thread destroys the statics.
std::shared_ptr<const graphics::Image> shape(graphics::Size size, double cornerRadius)
{
    static auto* drawn = new std::map<std::tuple<double, double, double, double>, std::shared_ptr<const graphics::Image>>;
    const double scale = device::Device::current().facts().screenScale;
    // The first lookup of a key inserts an empty pointer, which the test below fills. The scale is
    // part of the key, so a picture drawn for one screen scale is not reused at another.
    auto& picture = (*drawn)[{ size.width, size.height, cornerRadius, scale }];
    if (!picture) {
        picture = graphics::ImageRenderer(size, scale).image([&](graphics::GraphicsContext& context) {
            context.setFillColor(ScratchCoverTemplate::kPictureColor);
            context.fillRoundedRect({ {}, size }, cornerRadius, graphics::kAllCorners);
        });
    }
    return picture;
}

// A coin over a gift box.
std::shared_ptr<const graphics::Image> coverIcon()
{
    // A radius of half the side makes the square a circle.
    return shape({ 100, 100 }, 50);
}

std::shared_ptr<const graphics::Image> coverReward()
{
    return shape({ 60, 60 }, 8);
}

} // namespace

// Both pictures are centred across the 250-point panel: 75 + 100 + 75 for the icon, 95 + 60 + 95
// for the reward, which starts 20 points under the icon.
ScratchCoverTemplate::Outlets ScratchCoverTemplate::add(ui::View& parent, graphics::Point origin, const char* iconName,
    const char* rewardName)
{
    Outlets outlets;
    outlets.scratchView = parent.add("scratchView", { origin, kSize });
    outlets.scratchView->setBackgroundColor(kPanelColor);
    outlets.scratchView->setHidden(true);
    outlets.icon = outlets.scratchView->add<ui::ImageView>(iconName, { 75, 40, 100, 100 });
    outlets.icon->setImage(coverIcon());
    outlets.reward = outlets.scratchView->add<ui::ImageView>(rewardName, { 95, 160, 60, 60 });
    outlets.reward->setImage(coverReward());
    return outlets;
}

std::shared_ptr<const graphics::Image> ScratchCoverTemplate::smiley(graphics::Size size)
{
    return graphics::ImageRenderer(size, device::Device::current().facts().screenScale)
        .image([&](graphics::GraphicsContext& context) {
            context.setFillColor(graphics::Color::fromRGB(0xFF, 0xC8, 0x2E));
            context.fillRoundedRect({ {}, size }, size.width / 2, graphics::kAllCorners);
            context.setFillColor(graphics::Color::black());
            // At 100 points wide an eye is 10 across; the eyes span 30 to 40 and 60 to 70, leaving
            // 30 on either side.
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
    // A reply without a colour shows the picture as drawn, not in the colour of the reply before.
    outlets.icon->setImage(coverIcon());
    outlets.reward->setImage(coverReward());
    if (tints.icon)
        TintedPicture::tint(*outlets.icon, *tints.icon);
    if (tints.reward)
        TintedPicture::tint(*outlets.reward, *tints.reward);
    auto cover = graphics::ImageRenderer(scratchView.frame().size, device::Device::current().facts().screenScale)
                     .image([&](graphics::GraphicsContext& context) { scratchView.render(context); });
    // Hidden before the result is checked, so a failed rendering does not leave the template on
    // screen.
    scratchView.setHidden(true);
    if (!cover)
        return;
    // ScratchCard::chooseCover asks this static first and reads the stored PNG only while it is
    // empty, so cards get the new cover even when nothing is stored.
    Ruvo::scratchCardImage.set(cover);
    if (!storeAsScratchImg)
        return;
    const auto png = cover->pngData();
    // An empty encoding is not written, so it cannot replace the stored picture.
    if (!png.empty()) {
        auto& store = store::DefaultsStore::standard();
        store.setData("scratch_Img", crypto::asBytes(png));
        store.synchronize();
    }
}

} // namespace ruvo
