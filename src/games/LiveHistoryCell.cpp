#include "games/LiveHistoryCell.h"

#include "core/RuvoUtility.h"

#include <ruvo/Ruvo.h>

namespace ruvo {

void LiveHistoryCell::awakeFromNib()
{
    TournamentHistoryCell::awakeFromNib();
    bgView = add("bgView", { 0, 0, 6, 120 });
    bgView->setBackgroundColor(RuvoUtility::primaryColor());
}

} // namespace ruvo
