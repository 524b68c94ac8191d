/*
 * Gives the shared heading cell its fixed title for running tournaments.
 */
#include "games/LiveTitleCell.h"

namespace ruvo {

void LiveTitleCell::awakeFromNib()
{
    addHeading("Live Tournaments");
}

} // namespace ruvo
