/*
 * Builds a daily-offer card from fixed frames, leaving its texts and pictures to be filled in by
 * other code.
 */
#include "offers/DailyOffersCell.h"

#include "core/RuvoUtility.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>

namespace ruvo {

void DailyOffersCell::awakeFromNib()
{
    offerImg = add<ui::ImageView>("offerImg", { 16, 12, 48, 48 });
    // The texts end at 76 + 283 = 359, as does the reward button at 255 + 104; a change to one
    // edge needs the other.
    offerTitle = add<ui::Label>("offerTitle", { 76, 12, 283, 24 });
    offerDesc = add<ui::Label>("offerDesc", { 76, 40, 283, 40 });
    offerDesc->setNumberOfLines(0);
    currencyImg = add<ui::ImageView>("currencyImg", { 16, 92, 20, 20 });
    currencyLbl = add<ui::Label>("currencyLbl", { 44, 92, 150, 20 });
    rewardBtn = add<ui::Button>("rewardBtn", { 255, 88, 104, 30 });
    rewardBtn->layer().borderWidth = 1;
    rewardBtn->layer().borderColor = RuvoUtility::primaryColor();
    rewardBtn->setClipsToBounds(true);
}

} // namespace ruvo
