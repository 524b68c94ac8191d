#include "bonanza/BonanzaHistoryUserScoreCell.h"

#include "platform/ui/Label.h"

namespace ruvo {

void BonanzaHistoryUserScoreCell::awakeFromNib()
{
    auto caption = add<ui::Label>("totalCaption", { 16, 12, 200, 20 });
    caption->setText("Your total score");
    score = add<ui::Label>("score", { 16, 36, 343, 28 });
    score->setFont(graphics::Font::boldSystem(22));
}

graphics::Size BonanzaHistoryUserScoreCell::intrinsicContentSize() const
{
    return { bounds().width(), 76 };
}

} // namespace ruvo
