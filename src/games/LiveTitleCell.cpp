#include "games/LiveTitleCell.h"

#include "platform/ui/Label.h"

namespace ruvo {

void LiveTitleCell::awakeFromNib()
{
    auto heading = add<ui::Label>("heading", { 12, 10, 366, 24 });
    heading->setText("Live Tournaments");
    heading->setFont(graphics::Font::boldSystem(17));
}

} // namespace ruvo
