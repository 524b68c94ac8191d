#include "offers/OfferCardStyle.h"

#include "core/widgets/ImageLoading.h"
#include "core/RuvoUtility.h"
#include "offers/HtmlLabel.h"
#include "offers/RuvoOffers.h"
#include "platform/graphics/GraphicsContext.h"
#include "platform/graphics/ImageRenderer.h"
#include "platform/text/Unicode.h"
#include "platform/ui/Label.h"

#include <ruvo/Ruvo.h>

namespace ruvo {

namespace {

graphics::Color primaryColor()
{
    return RuvoUtility::colorFromHex(Ruvo::RUVO_COLOR_PRIMARY.get());
}

} // namespace

std::shared_ptr<const graphics::Image> OfferCardStyle::markPicture()
{
    constexpr double kSide = 24;
    static const auto picture = graphics::ImageRenderer({ kSide, kSide }).image([](graphics::GraphicsContext& context) {
        context.setFillColor(graphics::Color::black());
        context.fillRoundedRect({ 0, 0, kSide, kSide }, kSide / 2, graphics::kAllCorners);
    });
    return picture;
}

void OfferCardStyle::tint(ui::ImageView& mark)
{
    if (const auto& picture = mark.image())
        mark.setImage(graphics::tinted(*picture, primaryColor()));
}

void OfferCardStyle::styleCaption(ui::Label& caption)
{
    caption.layer().cornerRadius = 5;
    caption.setClipsToBounds(true);
    caption.setBackgroundColor(primaryColor());
}

void OfferCardStyle::fillTexts(ui::Label& title, ui::Label& description, const RuvoOffers& offer)
{
    HtmlLabel::fill(title, offer.title.value_or(""), graphics::Font::boldSystem(16), graphics::TextAlignment::Center);
    HtmlLabel::fill(description, offer.description.value_or(""), graphics::Font::named("Avenir", 14),
        graphics::TextAlignment::Center);
}

void OfferCardStyle::fillCurrency(ui::Label& label, const std::shared_ptr<ui::ImageView>& icon, const RuvoOffers& offer)
{
    if (offer.currency_label)
        label.setText(*offer.currency_label);
    if (offer.currency_icon_url)
        loadImage(icon, *offer.currency_icon_url, ui::ImageView::ContentMode::ScaleToFill);
}

std::string OfferCardStyle::buttonCaption(const RuvoOffers& offer)
{
    return text::Unicode::uppercased(offer.button_text.value_or(""));
}

} // namespace ruvo
