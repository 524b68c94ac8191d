#pragma once

#include <ruvo/platform/graphics/Font.h>

namespace ruvo::ui {
class Label;
}

namespace ruvo {

struct RuvoOffers;

// An offer's title and description as the offer cards and the referral rows
// show them. Main thread.
class OfferTexts {
public:
    OfferTexts() = delete;

    // The title in bold system 16 and the description in Avenir 14, both
    // from HTML, centred; an absent text counts as empty.
    static void fill(ui::Label& title, ui::Label& description, const RuvoOffers& offer);
    // The description's font.
    static graphics::Font descriptionFont();
};

} // namespace ruvo
