#include "games/CompletedHistoryCell.h"

#include <ruvo/platform/ui/Label.h>

namespace ruvo {

void CompletedHistoryCell::awakeFromNib()
{
    TournamentHistoryCell::awakeFromNib();
    // What the user won, the last of the figures.
    tokens = addFigure("tokens", "You Won");
    tokens->setFont(graphics::Font::boldSystem(15));
}

} // namespace ruvo
