/*
 * Adds a narrow coloured strip to the shared tournament card and keeps it as tall as the card.
 */
#include "games/LiveHistoryCell.h"

#include "core/RuvoUtility.h"

#include <ruvo/Ruvo.h>

namespace ruvo {

namespace {

constexpr double kLiveBandWidth = 6;

} // namespace

void LiveHistoryCell::awakeFromNib()
{
    TournamentHistoryCell::awakeFromNib();
    bgView = card()->add("bgView", { 0, 0, kLiveBandWidth, card()->frame().height() });
    bgView->setBackgroundColor(RuvoUtility::primaryColor());
}

void LiveHistoryCell::layoutSubviews()
{
    // The base class lays out first, and the band reads the card's height after it.
    TournamentHistoryCell::layoutSubviews();
    // Down the card's leading edge.
    bgView->setFrame({ 0, 0, kLiveBandWidth, card()->frame().height() });
}

} // namespace ruvo
