#include "offers/OfferCardStyle.h"

#include "core/RuvoUtility.h"
#include "core/models/RuvoOffers.h"
#include "core/widgets/ImageLoading.h"
#include "platform/text/Unicode.h"
#include "platform/ui/Label.h"

#include <ruvo/Ruvo.h>

namespace ruvo {

void OfferCardStyle::styleCaption(ui::Label& caption)
{
    caption.layer().cornerRadius = 5;
    caption.setClipsToBounds(true);
    caption.setBackgroundColor(RuvoUtility::primaryColor());
}

void OfferCardStyle::fillCurrency(ui::Label& label, const std::shared_ptr<ui::ImageView>& icon, const RuvoOffers& offer)
{
    label.setText(offer.currency_label.value_or(""));
    loadImage(icon, offer.currency_icon_url, ui::ImageView::ContentMode::ScaleToFill);
}

std::string OfferCardStyle::buttonCaption(const RuvoOffers& offer)
{
    return text::Unicode::uppercased(offer.button_text.value_or(""));
}

} // namespace ruvo
