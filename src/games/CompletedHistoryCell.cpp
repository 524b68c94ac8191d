#include "games/CompletedHistoryCell.h"

#include "platform/ui/Label.h"

namespace ruvo {

void CompletedHistoryCell::awakeFromNib()
{
    TournamentHistoryCell::awakeFromNib();
    tokens = add<ui::Label>("tokens", { 268, 12, 100, 22 });
    tokens->setTextAlignment(graphics::TextAlignment::Right);
    tokens->setFont(graphics::Font::boldSystem(15));
}

} // namespace ruvo
