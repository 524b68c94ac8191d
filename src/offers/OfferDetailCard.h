#pragma once

#include <memory>
#include <string>

namespace ruvo::ui {
class Button;
class ImageView;
class Label;
class TableView;
class View;
}

namespace ruvo {

struct RuvoOffers;

// What the check-in and daily offer detail screens build alike: the header
// panel with the back button, and the offer's card, a white one-row table
// over the panel's foot; and how the card's row shows the offer. Main thread.
class OfferDetailCard {
public:
    OfferDetailCard() = delete;

    struct Views {
        std::shared_ptr<ui::View> bgView;
        std::shared_ptr<ui::Button> backBtn;
        std::shared_ptr<ui::TableView> offerDetailView;
    };
    // On the screen's view `root`, which turns white; the card ends
    // `bottomRoom` points above the screen's foot.
    static Views add(ui::View& root, double bottomRoom);

    // Once the screen has loaded: the card's row sizing itself, the card's
    // corners rounded (5) and clipped, `cellClass` registered; the panel's
    // foot rounded, and the panel and the status-bar band in
    // RUVO_COLOR_PRIMARY as it is now.
    static void prepare(ui::View& root, ui::View& panel, ui::TableView& card, const char* cellClass);

    // The offer's title and description centred, `details` (HTML) below them
    // and the offer's picture in the banner.
    static void fill(ui::Label& title, ui::Label& description, ui::Label& details,
        const std::shared_ptr<ui::ImageView>& banner, const RuvoOffers& offer, const std::string& detailsHtml);
};

} // namespace ruvo
