#pragma once

#include <memory>
#include <string>

namespace ruvo::ui {
class ImageView;
class Label;
}

namespace ruvo {

struct RuvoOffers;

// What the offer cards share: their currency line and caption labels
// drawn as buttons. The primary colour is RUVO_COLOR_PRIMARY as it is at
// each call.
class OfferCardStyle {
public:
    OfferCardStyle() = delete;

    // A label drawn as a button: corner radius 5, clipped, primary colour.
    static void styleCaption(ui::Label& caption);

    // The currency's name and icon: a card reused for an offer without
    // them shows neither.
    static void fillCurrency(ui::Label& label, const std::shared_ptr<ui::ImageView>& icon, const RuvoOffers& offer);
    // The offer's button text upper-cased; "" when it has none.
    static std::string buttonCaption(const RuvoOffers& offer);
};

} // namespace ruvo
