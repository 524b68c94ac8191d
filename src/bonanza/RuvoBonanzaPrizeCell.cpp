#include "bonanza/RuvoBonanzaPrizeCell.h"

#include "platform/ui/Label.h"

namespace ruvo {

void RuvoBonanzaPrizeCell::awakeFromNib()
{
    leftPrize = add<ui::Label>("leftPrize", { 32, 8, 200, 24 });
    rightPrize = add<ui::Label>("rightPrize", { 240, 8, 103, 24 });
    rightPrize->setTextAlignment(graphics::TextAlignment::Right);
}

graphics::Size RuvoBonanzaPrizeCell::intrinsicContentSize() const
{
    return { bounds().width(), 40 };
}

} // namespace ruvo
