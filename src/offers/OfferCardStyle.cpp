#include "offers/OfferCardStyle.h"

#include "core/RuvoUtility.h"
#include "core/models/RuvoOffers.h"
#include "core/widgets/ImageLoading.h"
#include "platform/text/Unicode.h"
#include "platform/ui/Label.h"

#include <ruvo/Ruvo.h>

#include <algorithm>
#include <limits>

namespace ruvo {

namespace {

constexpr double kPanelInset = 12;
constexpr double kCurrencyIcon = 20;
constexpr double kLineGap = 8;

} // namespace

std::shared_ptr<ui::View> OfferCardStyle::addPanel(ui::View& cell)
{
    auto panel = cell.add("cardPanel");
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
    return panel.y() + std::max(kPadding, (panel.height() - height) / 2);
}

void OfferCardStyle::layoutBottomLine(const graphics::Rect& panel, double y, ui::ImageView& currencyIcon,
    ui::Label& currencyName, ui::Label& caption)
{
    constexpr double unbounded = std::numeric_limits<double>::max();
    const double left = panel.x() + kPadding;
    const double right = panel.maxX() - kPadding;
    const double captionWidth = std::min(right - left,
        std::max(kCaptionWidth, caption.sizeThatFits({ unbounded, kCaptionHeight }).width + 2 * kPadding));
    caption.setFrame({ right - captionWidth, y, captionWidth, kCaptionHeight });
    currencyIcon.setFrame({ left, y + (kCaptionHeight - kCurrencyIcon) / 2, kCurrencyIcon, kCurrencyIcon });
    const double nameX = left + kCurrencyIcon + kLineGap;
    currencyName.setFrame({ nameX, y, std::max(0.0, right - captionWidth - kLineGap - nameX), kCaptionHeight });
}

void OfferCardStyle::styleCaption(ui::Label& caption)
{
    caption.layer().cornerRadius = 5;
    caption.setClipsToBounds(true);
    caption.setTextColor(graphics::Color::white());
    caption.setFont(graphics::Font::boldSystem(15));
    caption.setTextAlignment(graphics::TextAlignment::Center);
}

void OfferCardStyle::fillCaption(ui::Label& caption, const std::string& text)
{
    caption.setText(text);
    caption.setHidden(text.empty());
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
