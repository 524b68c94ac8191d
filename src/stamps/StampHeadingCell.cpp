#include "stamps/StampHeadingCell.h"

#include "platform/ui/Label.h"

namespace ruvo {

void StampHeadingCell::awakeFromNib()
{
    topTitle = add<ui::Label>("topTitle", { 16, 8, 343, 24 });
    topTitle->setFont(graphics::Font::boldSystem(18));
}

} // namespace ruvo
