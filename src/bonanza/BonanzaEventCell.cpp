#include "bonanza/BonanzaEventCell.h"

#include "bonanza/BonanzaShadow.h"
#include "platform/ui/Label.h"

#include <algorithm>

namespace ruvo {

namespace {

// The card across the list, as the contest card; its headings over the event rows' texts.
constexpr double kEventCardSide = 16;
constexpr double kEventCardHeight = 40;
constexpr double kEventLabelHeight = 24;

} // namespace

void BonanzaEventCell::awakeFromNib()
{
    eventView = add("eventView", { kEventCardSide, 8, 358, kEventCardHeight });
    eventView->setBackgroundColor(graphics::Color::white());
    eventView->layer().cornerRadius = 5;
    eventTitle = eventView->add<ui::Label>("eventTitle", { 16, 8, 200, kEventLabelHeight });
    eventTitle->setFont(graphics::Font::boldSystem(16));
    eventName = eventView->add<ui::Label>("eventName", { 224, 8, 118, kEventLabelHeight });
    eventName->setFont(graphics::Font::boldSystem(16));
    eventName->setTextAlignment(graphics::TextAlignment::Right);
    BonanzaShadow::apply(*eventView, 0.2, { 0, 1 }, 0.2);
}

graphics::Size BonanzaEventCell::intrinsicContentSize() const
{
    return { bounds().width(), kEventCardHeight + 16 };
}

void BonanzaEventCell::layoutSubviews()
{
    const double width = std::max(0.0, bounds().width() - 2 * kEventCardSide);
    eventView->setFrame({ kEventCardSide, 8, width, kEventCardHeight });
    const double inset = 16;
    const double half = std::max(0.0, width / 2 - inset);
    const double y = (kEventCardHeight - kEventLabelHeight) / 2;
    eventTitle->setFrame({ inset, y, half, kEventLabelHeight });
    eventName->setFrame({ width / 2, y, half, kEventLabelHeight });
}

} // namespace ruvo
