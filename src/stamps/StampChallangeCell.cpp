#include "stamps/StampChallangeCell.h"

#include "core/RuvoUtility.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include <ruvo/Ruvo.h>

namespace ruvo {

void StampChallangeCell::awakeFromNib()
{
    logoImg = add<ui::ImageView>("logoImg", { 16, 12, 48, 48 });
    toptitle = add<ui::Label>("toptitle", { 76, 8, 283, 24 });
    toptitle->setNumberOfLines(0);
    desc = add<ui::Label>("desc", { 76, 34, 283, 40 });
    desc->setNumberOfLines(0);
    maxCount = add<ui::Label>("maxCount", { 76, 84, 140, 24 });
    collect = add<ui::Button>("collect", { 239, 78, 120, 34 });
    collect->setTitleColor(graphics::Color::white());
    collect->layer().cornerRadius = 5;
    collect->setBackgroundColor(RuvoUtility::primaryColor());
}

} // namespace ruvo
