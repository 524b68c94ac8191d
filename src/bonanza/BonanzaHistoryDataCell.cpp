#include "bonanza/BonanzaHistoryDataCell.h"

#include "platform/ui/Label.h"

namespace ruvo {

void BonanzaHistoryDataCell::awakeFromNib()
{
    eventName = add<ui::Label>("eventName", { 16, 8, 250, 22 });
    eventName->setFont(graphics::Font::boldSystem(16));
    refNum = add<ui::Label>("refNum", { 16, 32, 250, 18 });
    score = add<ui::Label>("score", { 274, 8, 85, 22 });
    score->setTextAlignment(graphics::TextAlignment::Right);
    date = add<ui::Label>("date", { 234, 32, 125, 18 });
    date->setTextAlignment(graphics::TextAlignment::Right);
}

graphics::Size BonanzaHistoryDataCell::intrinsicContentSize() const
{
    return { bounds().width(), 58 };
}

} // namespace ruvo
