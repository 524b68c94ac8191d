#include "stamps/StampDescriptionCell.h"

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

namespace ruvo {

void StampDescriptionCell::awakeFromNib()
{
    bgView = add("bgView", { 8, 5, 359, 100 });
    bgView->setBackgroundColor(graphics::Color::white());
    logoImg = bgView->add<ui::ImageView>("logoImg", { 12, 20, 60, 60 });
    toptitle = bgView->add<ui::Label>("toptitle", { 84, 12, 263, 24 });
    toptitle->setFont(graphics::Font::boldSystem(16));
    desc = bgView->add<ui::Label>("desc", { 84, 40, 263, 48 });
    desc->setNumberOfLines(0);
}

} // namespace ruvo
