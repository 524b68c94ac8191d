#include "quiz/RuvoQuizHistoryListTableViewCell.h"

#include "core/RuvoUtility.h"
#include "platform/ui/Label.h"

#include <ruvo/Ruvo.h>

namespace ruvo {

void RuvoQuizHistoryListTableViewCell::awakeFromNib()
{
    roundView = add("roundView", { 16, 8, 358, 72 });
    monthYearText = roundView->add<ui::Label>("monthYearText", { 12, 10, 72, 20 });
    monthYearText->setFont(graphics::Font::named("Avenir", 12));
    monthYearText->setTextColor(graphics::Color::white());
    monthYearText->setTextAlignment(graphics::TextAlignment::Center);
    dateText = roundView->add<ui::Label>("dateText", { 12, 30, 72, 32 });
    dateText->setFont(graphics::Font::boldSystem(24));
    dateText->setTextColor(graphics::Color::white());
    dateText->setTextAlignment(graphics::TextAlignment::Center);
    quizHistoryTitle = roundView->add<ui::Label>("quizHistoryTitle", { 96, 14, 190, 44 });
    quizHistoryTitle->setFont(graphics::Font::named("Avenir Medium", 16));
    quizHistoryTitle->setTextColor(graphics::Color::white());
    quizHistoryTitle->setNumberOfLines(2);
    greenLbl = roundView->add<ui::Label>("greenLbl", { 290, 29, 14, 14 });
    liveLbl = roundView->add<ui::Label>("liveLbl", { 308, 26, 40, 20 });
    liveLbl->setText("LIVE");
    liveLbl->setFont(graphics::Font::boldSystem(12));
    liveLbl->setTextColor(graphics::Color::white());

    auto& card = roundView->layer();
    card.cornerRadius = 10;
    card.shadowOpacity = 10;
    card.shadowOffset = { 0, 0 };
    card.shadowRadius = 10;
    card.shadowColor = RuvoUtility::colorFromHex("#ecedea");
    roundView->setClipsToBounds(false);
    roundView->setBackgroundColor(RuvoUtility::primaryColor());

    greenLbl->layer().cornerRadius = 7;
    greenLbl->setClipsToBounds(true);
    greenLbl->setBackgroundColor(RuvoUtility::colorFromHex("00a463"));
}

} // namespace ruvo
