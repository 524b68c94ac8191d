/*
 * Lays out a white card holding two bold headings on one line, the title at the left and the name
 * right-aligned. awakeFromNib() builds the views with starting frames, and layoutSubviews()
 * replaces those frames from the cell's current width. The labels must therefore exist before the
 * first layout.
 */
#include "bonanza/BonanzaEventCell.h"

#include "bonanza/BonanzaShadow.h"
#include "core/widgets/RowFit.h"

#include <ruvo/platform/ui/Label.h>

#include <algorithm>

namespace ruvo {

namespace {

// The card across the list, as the contest card; its headings over the event rows' texts.
constexpr double kEventCardSide = 16;
constexpr double kEventCardHeight = 40;
constexpr double kEventLabelHeight = 24;
constexpr double kEventInset = 16;
constexpr double kEventGap = 8;

} // namespace

void BonanzaEventCell::awakeFromNib()
{
    // The starting frames fit a cell 390 wide: 390 less 16 on each side gives the card's 358, and
    // the name ends at 224 + 118 = 342, 16 short of the card's edge.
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
    // The extra 16 is the 8 above the card, set by its y in layoutSubviews(), and 8 below it.
    return { bounds().width(), kEventCardHeight + 16 };
}

void BonanzaEventCell::layoutSubviews()
{
    const double width = std::max(0.0, bounds().width() - 2 * kEventCardSide);
    eventView->setFrame({ kEventCardSide, 8, width, kEventCardHeight });
    // The events' title and the score's name share the line by what each needs.
    const auto texts = RowFit::split(std::max(0.0, width - 2 * kEventInset), kEventGap,
        eventTitle->sizeThatFits({}).width, eventName->sizeThatFits({}).width);
    // Centres the labels in the card: (40 - 24) / 2 = 8.
    const double y = (kEventCardHeight - kEventLabelHeight) / 2;
    eventTitle->setFrame({ kEventInset, y, texts.leading, kEventLabelHeight });
    eventName->setFrame({ width - kEventInset - texts.trailing, y, texts.trailing, kEventLabelHeight });
}

} // namespace ruvo
