/*
 * Builds the quiz card in code from fixed frames and switches its countdown band on and off.
 * awakeFromNib creates the outlets, so it must run before showTime or a screen's own filling
 * touches them.
 */
#include "core/widgets/RuvoQuizListTableViewCell.h"

#include "core/CornerMasking.h"
#include "core/RuvoUtility.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>

namespace ruvo {

void RuvoQuizListTableViewCell::awakeFromNib()
{
    auto card = add("cardView", { 16, 0, 358, 250 });
    card->setBackgroundColor(graphics::Color::white());
    card->layer().cornerRadius = 10;
    // Clipping cuts the banner, which spans the card's full width from the top, to the card's
    // rounded upper corners.
    card->setClipsToBounds(true);
    quizMainImg = card->add<ui::ImageView>("quizMainImg", { 0, 0, 358, 150 });
    quizMainImg->setClipsToBounds(true);
    // Runs from x 178 to 358, flush with the card's right edge, where the band's corners stay
    // square.
    quizTime = card->add<ui::Label>("quizTime", { 178, 12, 180, 28 });
    quizTime->setFont(graphics::Font::named("Avenir Medium", 13));
    quizTime->setTextColor(graphics::Color::white());
    quizTime->setTextAlignment(graphics::TextAlignment::Center);
    quizTitle = card->add<ui::Label>("quizTitle", { 12, 160, 334, 24 });
    quizTitle->setFont(graphics::Font::named("Avenir Heavy", 16));
    quizPrizeImg = card->add<ui::ImageView>("quizPrizeImg", { 12, 202, 24, 24 });
    quizPrize = card->add<ui::Label>("quizPrize", { 42, 200, 170, 28 });
    quizPrize->setFont(graphics::Font::boldSystem(16));
    // Ends at x 346, level with the title's right edge (12 + 334).
    playBtn = card->add<ui::Button>("playBtn", { 226, 196, 120, 36 });
    playBtn->setTitle("PLAY");
    playBtn->setTitleColor(graphics::Color::white());
    playBtn->titleLabel()->setFont(graphics::Font::boldSystem(15));
    playBtn->layer().cornerRadius = 5;

    maskCorners(*quizTime, graphics::kCornerTopLeft | graphics::kCornerBottomLeft, 12);
    quizTime->setClipsToBounds(true);
    quizTime->setHidden(true);
    playBtn->setBackgroundColor(RuvoUtility::primaryColor());
}

void RuvoQuizListTableViewCell::showTime(const std::string& text)
{
    quizTime->setText(text);
    // Passing "" hides the band again, so an earlier countdown does not linger.
    quizTime->setHidden(text.empty());
}

} // namespace ruvo
