/*
 * Fills an offer's two labels through HtmlLabel, keeping the description's font in one function so
 * that other code can ask for the same font.
 */
#include "core/widgets/OfferTexts.h"

#include "core/models/RuvoOffers.h"
#include "core/widgets/HtmlLabel.h"

namespace ruvo {

void OfferTexts::fill(ui::Label& title, ui::Label& description, const RuvoOffers& offer)
{
    HtmlLabel::fill(title, offer.title.value_or(""), graphics::Font::boldSystem(16), graphics::TextAlignment::Center);
    HtmlLabel::fill(description, offer.description.value_or(""), descriptionFont(), graphics::TextAlignment::Center);
}

graphics::Font OfferTexts::descriptionFont()
{
    return graphics::Font::named("Avenir", 14);
}

} // namespace ruvo
