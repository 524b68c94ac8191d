/*
 * Gives the offer cards their panel, their bottom line and their pill-shaped captions. A card adds
 * the panel and caption once, fills the texts for each offer, then measures the bottom line with
 * bottomLineHeight and places it with layoutBottomLine. Both go through offerBottomLine, so the
 * height a card reserves is the height it gets, provided the texts do not change in between.
 */
#include "offers/OfferCardStyle.h"

#include "core/RuvoUtility.h"
#include "core/models/RuvoOffers.h"
#include "core/widgets/ImageLoading.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/text/Unicode.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>

#include <algorithm>
#include <limits>

namespace ruvo {

namespace {

constexpr double kPanelInset = 12;
constexpr double kCurrencyIcon = 20;
constexpr double kLineGap = 8;
// Above and below a caption's two lines.
constexpr double kCaptionTextInset = 6;

// Frames of the bottom line's three parts, in the coordinates of the panel's parent.
struct OfferBottomLine {
    graphics::Rect icon;
    graphics::Rect name;
    graphics::Rect caption;
};

// Shares the line between currency and caption. In a panel from 12 to 363 the name starts at 28 +
// 20 + 8 = 56 and 291 is available. A name 60 wide leaves the caption 291 - 60 - 8 = 223, so a
// caption text 300 wide, 332 with its padding, is held to 223 and wraps.
OfferBottomLine offerBottomLine(const graphics::Rect& panel, double y, const ui::Label& name, const ui::Label& caption)
{
    constexpr double unbounded = std::numeric_limits<double>::max();
    constexpr double pad = OfferCardStyle::kPadding;
    const double left = panel.x() + pad;
    const double right = panel.maxX() - pad;
    const double nameX = left + kCurrencyIcon + kLineGap;
    const double available = std::max(0.0, right - nameX);
    // The currency keeps the room of its name, up to half the line after the
    // icon; the caption takes what is left.
    const double nameWidth
        = name.text().empty() ? 0 : std::min(available / 2, name.sizeThatFits({ unbounded, unbounded }).width);
    const double room = available - nameWidth - (nameWidth > 0 ? kLineGap : 0);
    const double natural = std::max(OfferCardStyle::kCaptionWidth,
        caption.sizeThatFits({ unbounded, unbounded }).width + 2 * pad);
    // The caption may take its least width even where the currency leaves less room, but not more
    // than the line has after the icon.
    const double width = std::max(0.0, std::min({ natural, std::max(OfferCardStyle::kCaptionWidth, room), available }));
    // Measured at the width the text will really have inside the pill, so that wrapping is
    // counted: two lines of 18 make a pill of 36 + 12 = 48.
    const double textHeight = caption.sizeThatFits({ std::max(0.0, width - 2 * pad), unbounded }).height;
    const double height = std::max(OfferCardStyle::kCaptionHeight, textHeight + 2 * kCaptionTextInset);
    OfferBottomLine line;
    line.caption = { right - width, y, width, height };
    line.icon = { left, y + (height - kCurrencyIcon) / 2, kCurrencyIcon, kCurrencyIcon };
    // The name gets all the space up to the caption, which may be more than its text needs or,
    // beside a caption at its least width, less.
    line.name = { nameX, y, std::max(0.0, line.caption.x() - kLineGap - nameX), height };
    return line;
}

} // namespace

std::shared_ptr<ui::View> OfferCardStyle::addPanel(ui::View& cell)
{
    auto panel = cell.add("cardPanel");
    // Index 0 puts the panel behind views the cell already has, whenever addPanel is called.
    cell.insertSubview(panel, 0);
    panel->setBackgroundColor(graphics::Color::white());
    auto& layer = panel->layer();
    layer.cornerRadius = 12;
    layer.shadowOpacity = 0.12;
    layer.shadowOffset = { 0, 2 };
    layer.shadowRadius = 6;
    return panel;
}

graphics::Rect OfferCardStyle::panelFrame(graphics::Size size)
{
    return { kPanelInset, 0, std::max(0.0, size.width - 2 * kPanelInset), size.height };
}

double OfferCardStyle::contentTop(const graphics::Rect& panel, double height)
{
    // Content 120 high in a panel of 200 starts 40 down; at 190 centring would give 5, so the
    // padding of 16 applies.
    return panel.y() + std::max(kPadding, (panel.height() - height) / 2);
}

double OfferCardStyle::bottomLineHeight(const graphics::Rect& panel, const ui::Label& currencyName,
    const ui::Label& caption)
{
    // The height does not depend on where the line lies, so 0 serves as its y.
    return offerBottomLine(panel, 0, currencyName, caption).caption.height();
}

void OfferCardStyle::layoutBottomLine(const graphics::Rect& panel, double y, ui::ImageView& currencyIcon,
    ui::Label& currencyName, ui::Label& caption)
{
    const auto line = offerBottomLine(panel, y, currencyName, caption);
    if (auto pill = caption.superview())
        pill->setFrame(line.caption);
    // The caption is a child of the pill, so its frame starts from the pill's corner and not from
    // the panel's.
    caption.setFrame({ kPadding, 0, std::max(0.0, line.caption.width() - 2 * kPadding), line.caption.height() });
    currencyIcon.setFrame(line.icon);
    currencyName.setFrame(line.name);
}

std::shared_ptr<ui::Label> OfferCardStyle::addCaption(ui::View& card, const char* name)
{
    auto pill = card.add(std::string(name) + "Pill");
    pill->layer().cornerRadius = 5;
    pill->setClipsToBounds(true);
    auto caption = pill->add<ui::Label>(name);
    caption->setTextColor(graphics::Color::white());
    caption->setFont(graphics::Font::boldSystem(15));
    caption->setTextAlignment(graphics::TextAlignment::Center);
    caption->setNumberOfLines(2);
    return caption;
}

void OfferCardStyle::fillCaption(ui::Label& caption, const std::string& text)
{
    caption.setText(text);
    caption.setHidden(text.empty());
    if (auto pill = caption.superview()) {
        // The pill is hidden along with the label, as it would otherwise remain as an empty
        // coloured shape.
        pill->setHidden(text.empty());
        pill->setBackgroundColor(RuvoUtility::primaryColor());
    }
}

void OfferCardStyle::fillCurrency(ui::Label& label, const std::shared_ptr<ui::ImageView>& icon, const RuvoOffers& offer)
{
    label.setText(offer.currency_label.value_or(""));
    // Called even when the offer has no icon address, so that a reused card's icon is dealt with
    // too.
    loadImage(icon, offer.currency_icon_url, ui::ImageView::ContentMode::ScaleToFill);
}

std::string OfferCardStyle::buttonCaption(const RuvoOffers& offer)
{
    return text::Unicode::uppercased(offer.button_text.value_or(""));
}

} // namespace ruvo
