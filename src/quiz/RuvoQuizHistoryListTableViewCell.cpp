/*
 * Builds the card of one history row and lays it out by hand. awakeFromNib creates the labels
 * inside roundView and styles them once; layoutSubviews then places them in the card's own
 * coordinates, measuring the texts as they are at that moment. The texts and the live mark's
 * visibility come from outside, and both affect the layout.
 */
#include "quiz/RuvoQuizHistoryListTableViewCell.h"

#include "core/RuvoUtility.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/ui/Label.h>

#include <algorithm>

namespace ruvo {

void RuvoQuizHistoryListTableViewCell::awakeFromNib()
{
    roundView = add("roundView");
    monthYearText = roundView->add<ui::Label>("monthYearText");
    monthYearText->setFont(graphics::Font::named("Avenir", 12));
    monthYearText->setTextColor(graphics::Color::white());
    monthYearText->setTextAlignment(graphics::TextAlignment::Center);
    dateText = roundView->add<ui::Label>("dateText");
    dateText->setFont(graphics::Font::boldSystem(24));
    dateText->setTextColor(graphics::Color::white());
    dateText->setTextAlignment(graphics::TextAlignment::Center);
    quizHistoryTitle = roundView->add<ui::Label>("quizHistoryTitle");
    quizHistoryTitle->setFont(graphics::Font::named("Avenir Medium", 16));
    quizHistoryTitle->setTextColor(graphics::Color::white());
    quizHistoryTitle->setNumberOfLines(2);
    greenLbl = roundView->add<ui::Label>("greenLbl");
    liveLbl = roundView->add<ui::Label>("liveLbl");
    liveLbl->setText("LIVE");
    liveLbl->setFont(graphics::Font::boldSystem(12));
    liveLbl->setTextColor(graphics::Color::white());

    auto& card = roundView->layer();
    card.cornerRadius = 10;
    card.shadowOpacity = 10;
    card.shadowOffset = { 0, 0 };
    card.shadowRadius = 10;
    card.shadowColor = RuvoUtility::colorFromHex("#ecedea");
    // The shadow falls outside the card's bounds, so clipping here would cut it off.
    roundView->setClipsToBounds(false);
    roundView->setBackgroundColor(RuvoUtility::primaryColor());

    // Half of kDotSide in layoutSubviews, which makes the mark a circle; the two must change
    // together.
    greenLbl->layer().cornerRadius = 7;
    greenLbl->setClipsToBounds(true);
    greenLbl->setBackgroundColor(RuvoUtility::colorFromHex("00a463"));
}

void RuvoQuizHistoryListTableViewCell::layoutSubviews()
{
    constexpr double kMargin = 16;
    constexpr double kGap = 8;
    // Room on the right for the disclosure mark, which the card would cover.
    constexpr double kDisclosureRoom = 32;
    constexpr double kInset = 12;
    constexpr double kDateWidth = 72;
    constexpr double kDotSide = 14;
    const auto size = bounds().size;
    // In a row 375 by 88 the card is 375 - 16 - 32 = 327 wide and 88 - 16 = 72 high. The 0 keeps a
    // row smaller than its margins from giving a negative size.
    const graphics::Size card { std::max(0.0, size.width - kMargin - kDisclosureRoom),
        std::max(0.0, size.height - 2 * kGap) };
    roundView->setFrame({ kMargin, kGap, card.width, card.height });

    // Month and year over the day, the two centred down the card.
    const double monthHeight = monthYearText->intrinsicContentSize().height;
    const double dayHeight = dateText->intrinsicContentSize().height;
    // With a month 16 high and a day 29 high, a card of 72 leaves 27, so the month starts at 13.5
    // and the day right under it at 29.5.
    const double dateTop = (card.height - monthHeight - dayHeight) / 2;
    monthYearText->setFrame({ kInset, dateTop, kDateWidth, monthHeight });
    dateText->setFrame({ kInset, dateTop + monthHeight, kDateWidth, dayHeight });

    // The live mark at the right end; the title between the date and it.
    const auto live = liveLbl->intrinsicContentSize();
    // Placed from the right end inwards: in a card 327 wide, a label 30 wide starts at 285 and the
    // dot at 267.
    const double liveX = card.width - kInset - live.width;
    liveLbl->setFrame({ liveX, (card.height - live.height) / 2, live.width, live.height });
    const double dotX = liveX - 4 - kDotSide;
    greenLbl->setFrame({ dotX, (card.height - kDotSide) / 2, kDotSide, kDotSide });
    const double titleX = kInset + kDateWidth + kInset;
    // Only liveLbl is asked, so greenLbl must be hidden and shown along with it. For the card
    // above the title starts at 96 and ends at 259 beside the mark, or at 315 when the mark is
    // hidden.
    const double titleRight = liveLbl->isHidden() ? card.width - kInset : dotX - kGap;
    const double titleWidth = std::max(0.0, titleRight - titleX);
    // Measured at the final width, since the width decides whether the title wraps to its second
    // line.
    const double titleHeight = quizHistoryTitle->sizeThatFits({ titleWidth, card.height }).height;
    quizHistoryTitle->setFrame({ titleX, (card.height - titleHeight) / 2, titleWidth, titleHeight });
}

} // namespace ruvo
