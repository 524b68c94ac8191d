#include "quiz/RuvoQuizLeaderboardImgCell.h"

#include "platform/ui/ImageView.h"

namespace ruvo {

void RuvoQuizLeaderboardImgCell::awakeFromNib()
{
    quizMainImg = add<ui::ImageView>("quizMainImg", { 16, 8, 343, 160 });
    quizMainImg->setContentMode(ui::ImageView::ContentMode::ScaleAspectFill);
    quizMainImg->setClipsToBounds(true);
}

} // namespace ruvo
