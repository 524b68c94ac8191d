#include "quiz/RuvoQuizAnswerCell.h"

#include "core/RuvoUtility.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

namespace ruvo {

void RuvoQuizAnswerCell::awakeFromNib()
{
    roundView = add("roundView", { 16, 8, 343, 50 });
    roundView->setBackgroundColor(graphics::Color::white());
    connectedView = roundView->add("connectedView", { 0, 0, 50, 50 });
    serialnum = connectedView->add<ui::Label>("serialnum", { 0, 0, 50, 50 });
    serialnum->setTextAlignment(graphics::TextAlignment::Center);
    serialnum->setFont(graphics::Font::boldSystem(18));
    answer = roundView->add<ui::Label>("answer", { 62, 0, 233, 50 });
    answer->setFont(graphics::Font::named("Avenir Medium", 16));
    answer->setNumberOfLines(2);
    optionImg = roundView->add<ui::ImageView>("optionImg", { 305, 13, 24, 24 });
    applyShadow(*roundView);
}

void RuvoQuizAnswerCell::applyShadow(ui::View& roundView)
{
    auto& layer = roundView.layer();
    layer.cornerRadius = 25;
    // 10, not 1: the opacity the design ships with.
    layer.shadowOpacity = 10.0;
    layer.shadowOffset = { 0, 0 };
    layer.shadowRadius = 10;
    layer.shadowColor = RuvoUtility::colorFromHex("#ecedea");
    layer.masksToBounds = false;
}

} // namespace ruvo
