#include "bonanza/BonanzaEventCell.h"

#include "bonanza/BonanzaShadow.h"
#include "platform/ui/Label.h"

namespace ruvo {

void BonanzaEventCell::awakeFromNib()
{
    eventView = add("eventView", { 16, 8, 343, 40 });
    eventView->setBackgroundColor(graphics::Color::white());
    eventView->layer().cornerRadius = 5;
    eventTitle = eventView->add<ui::Label>("eventTitle", { 16, 8, 200, 24 });
    eventTitle->setFont(graphics::Font::boldSystem(16));
    eventName = eventView->add<ui::Label>("eventName", { 224, 8, 103, 24 });
    eventName->setFont(graphics::Font::boldSystem(16));
    eventName->setTextAlignment(graphics::TextAlignment::Right);
    BonanzaShadow::apply(*eventView, 0.2, { 0, 1 }, 0.2);
}

graphics::Size BonanzaEventCell::intrinsicContentSize() const
{
    return { bounds().width(), 56 };
}

} // namespace ruvo
