#include "bonanza/BonanzaLeaderBoardTimerCell.h"

#include "bonanza/BonanzaShadow.h"
#include "core/widgets/TintedPicture.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

namespace ruvo {

void BonanzaLeaderBoardTimerCell::awakeFromNib()
{
    auto players = add<ui::Label>("playersCaption", { 16, 12, 120, 20 });
    players->setText("Players");
    totalUser = add<ui::Label>("totalUser", { 16, 36, 120, 28 });
    totalUser->setFont(graphics::Font::boldSystem(20));
    timerView = add("timerView", { 150, 8, 224, 64 });
    timerView->setBackgroundColor(graphics::Color::white());
    timerView->layer().cornerRadius = 5;
    timerImg = timerView->add<ui::ImageView>("timerImg", { 8, 20, 24, 24 });
    timerImg->setImage(TintedPicture::markPicture());
    timerValue = timerView->add<ui::Label>("timerValue", { 40, 8, 176, 28 });
    timerValue->setFont(graphics::Font::boldSystem(20));
    timerValue->setText("--:--");
    timerTime = timerView->add<ui::Label>("timerTime", { 40, 36, 176, 20 });

    BonanzaShadow::apply(*timerView, 0.4, { 0.3, 0.3 }, 0.7);
    TintedPicture::tintPrimary(*timerImg);
}

graphics::Size BonanzaLeaderBoardTimerCell::intrinsicContentSize() const
{
    return { bounds().width(), 80 };
}

} // namespace ruvo
