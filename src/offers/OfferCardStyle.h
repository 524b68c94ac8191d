#pragma once

#include <ruvo/platform/graphics/Geometry.h>

#include <memory>
#include <string>

namespace ruvo::ui {
class ImageView;
class Label;
class View;
}

namespace ruvo {

struct RuvoOffers;

// What the offer cards share: the rounded panel each card draws on, their
// currency line and caption labels drawn as buttons. The primary colour is
// RUVO_COLOR_PRIMARY as it is at each call.
class OfferCardStyle {
public:
    OfferCardStyle() = delete;

    // Inside the panel, the content keeps this far from its edges.
    static constexpr double kPadding = 16;
    // The caption's height, and its least width.
    static constexpr double kCaptionHeight = 36;
    static constexpr double kCaptionWidth = 104;

    // Adds the card's panel behind the cell's other views: white, rounded,
    // with a soft shadow.
    static std::shared_ptr<ui::View> addPanel(ui::View& cell);
    // The panel's frame in a cell of `size`: the cell's height, inset from
    // its sides.
    static graphics::Rect panelFrame(graphics::Size size);
    // The top of a card's content of `height` in `panel`: centred, at least
    // kPadding from the top.
    static double contentTop(const graphics::Rect& panel, double height);
    // The card's bottom line inside `panel`: the currency's icon and name at
    // the leading edge, the name as wide as its text up to half the line
    // after the icon (cut with "…" there), and the caption at the trailing
    // edge, as wide as its text (at least kCaptionWidth) in the room the
    // currency leaves. A caption wider than that room wraps to a second line,
    // cut with "…" after it, and the line grows to hold it.
    static double bottomLineHeight(const graphics::Rect& panel, const ui::Label& currencyName, const ui::Label& caption);
    // Lays the bottom line out at `y`: the caption's pill, and the caption
    // in it kPadding in from its sides.
    static void layoutBottomLine(const graphics::Rect& panel, double y, ui::ImageView& currencyIcon,
        ui::Label& currencyName, ui::Label& caption);

    // Adds a caption to the card: a label drawn as a button, white bold
    // centred text in at most two lines on a pill (corner radius 5), the
    // label's superview.
    static std::shared_ptr<ui::Label> addCaption(ui::View& card, const char* name);
    // The caption of the offer a card now shows, its pill in the primary
    // colour of now (a reply may have changed the theme since the card showed
    // another offer); both hidden without a text.
    static void fillCaption(ui::Label& caption, const std::string& text);

    // The currency's name and icon: a card reused for an offer without
    // them shows neither.
    static void fillCurrency(ui::Label& label, const std::shared_ptr<ui::ImageView>& icon, const RuvoOffers& offer);
    // The offer's button text upper-cased; "" when it has none.
    static std::string buttonCaption(const RuvoOffers& offer);
};

} // namespace ruvo
