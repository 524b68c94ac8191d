#include "core/widgets/TintedPicture.h"

#include "core/RuvoUtility.h"
#include "platform/graphics/GraphicsContext.h"
#include "platform/graphics/ImageRenderer.h"
#include "platform/ui/ImageView.h"

#include <ruvo/Ruvo.h>

namespace ruvo {

std::shared_ptr<const graphics::Image> TintedPicture::markPicture()
{
    constexpr double kSide = 24;
    static const auto picture = graphics::ImageRenderer({ kSide, kSide }).image([](graphics::GraphicsContext& context) {
        context.setFillColor(graphics::Color::black());
        context.fillRoundedRect({ 0, 0, kSide, kSide }, kSide / 2, graphics::kAllCorners);
    });
    return picture;
}

void TintedPicture::tint(ui::ImageView& view, const graphics::Color& color)
{
    if (const auto& picture = view.image())
        view.setImage(graphics::tinted(*picture, color));
}

void TintedPicture::tintPrimary(ui::ImageView& view)
{
    tint(view, RuvoUtility::colorFromHex(Ruvo::RUVO_COLOR_PRIMARY.get()));
}

} // namespace ruvo
