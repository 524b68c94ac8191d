/*
 * Gives the shared heading cell its fixed title for finished tournaments.
 */
#include "games/CompletedTitleCell.h"

namespace ruvo {

void CompletedTitleCell::awakeFromNib()
{
    addHeading("Completed Tournaments");
}

} // namespace ruvo
