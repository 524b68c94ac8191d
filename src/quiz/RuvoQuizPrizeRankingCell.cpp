#include "quiz/RuvoQuizPrizeRankingCell.h"

#include "platform/ui/Label.h"

namespace ruvo {

void RuvoQuizPrizeRankingCell::awakeFromNib()
{
    bgView = add("bgView", { 16, 0, 358, 40 });
    headingTitle = bgView->add<ui::Label>("headingTitle", { 12, 0, 334, 40 });
    headingTitle->setFont(graphics::Font::named("Avenir Medium", 18));
    leftTitle = bgView->add<ui::Label>("leftTitle", { 12, 0, 167, 40 });
    leftTitle->setFont(graphics::Font::named("Avenir", 14));
    rightTitle = bgView->add<ui::Label>("rightTitle", { 179, 0, 167, 40 });
    rightTitle->setFont(graphics::Font::named("Avenir", 14));
    rightTitle->setTextAlignment(graphics::TextAlignment::Right);
}

} // namespace ruvo
