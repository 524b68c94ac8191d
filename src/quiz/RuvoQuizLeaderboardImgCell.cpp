/*
 * Fills the row with one picture and swaps the aspect constraint that the picture carries.
 */
#include "quiz/RuvoQuizLeaderboardImgCell.h"

#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/LayoutConstraint.h>

namespace ruvo {

void RuvoQuizLeaderboardImgCell::awakeFromNib()
{
    quizMainImg = add<ui::ImageView>("quizMainImg");
    quizMainImg->setContentMode(ui::ImageView::ContentMode::ScaleAspectFill);
    // Aspect fill can draw past the frame when the proportions differ, so the excess is clipped.
    quizMainImg->setClipsToBounds(true);
}

void RuvoQuizLeaderboardImgCell::layoutSubviews()
{
    // The row's height is the picture's at the row's width.
    quizMainImg->setFrame({ {}, bounds().size });
}

void RuvoQuizLeaderboardImgCell::setAspectConstraint(std::shared_ptr<ui::LayoutConstraint> constraint)
{
    // Taken off before the member is overwritten; otherwise the old constraint would stay
    // installed beside the new one.
    if (m_aspectConstraint)
        quizMainImg->removeConstraint(m_aspectConstraint);
    m_aspectConstraint = std::move(constraint);
    if (!m_aspectConstraint)
        return;
    m_aspectConstraint->setPriority(999);
    quizMainImg->addConstraint(m_aspectConstraint);
}

} // namespace ruvo
