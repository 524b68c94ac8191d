#include "games/CompletedTitleCell.h"

#include "platform/ui/Label.h"

namespace ruvo {

void CompletedTitleCell::awakeFromNib()
{
    auto heading = add<ui::Label>("heading", { 12, 10, 366, 24 });
    heading->setText("Completed Tournaments");
    heading->setFont(graphics::Font::boldSystem(17));
}

} // namespace ruvo
