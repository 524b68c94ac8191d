#include "quiz/RuvoQuizBannerCell.h"

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

namespace ruvo {

void RuvoQuizBannerCell::awakeFromNib()
{
    quizMainImg = add<ui::ImageView>("quizMainImg", { 0, 0, 390, 220 });
    quizMainImg->setClipsToBounds(true);
    quizTitle = add<ui::Label>("quizTitle", { 16, 228, 160, 40 });
    quizTitle->setFont(graphics::Font::named("Avenir Medium", 16));
    quizTime = add<ui::Label>("quizTime", { 184, 228, 190, 40 });
    quizTime->setFont(graphics::Font::boldSystem(16));
    quizTime->setTextAlignment(graphics::TextAlignment::Right);
}

} // namespace ruvo
