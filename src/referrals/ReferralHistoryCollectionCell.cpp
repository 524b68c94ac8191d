#include "referrals/ReferralHistoryCollectionCell.h"

#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

namespace ruvo {

ReferralHistoryCollectionCell::ReferralHistoryCollectionCell()
    : name(add<ui::Label>("name"))
    , reward(add<ui::Label>("reward"))
    , leftSpace(add<ui::Label>("leftSpace"))
    , rightSpace(add<ui::Label>("rightSpace"))
    , rewardIcon(add<ui::ImageView>("rewardIcon"))
    , offerEvent(add("offerEvent"))
    , checkBox(add<ui::Button>("checkBox"))
    , circleBox(add<ui::Button>("circleBox"))
{
    name->setFont(graphics::Font::named("Avenir", 12));
    name->setTextAlignment(graphics::TextAlignment::Center);
    reward->setFont(graphics::Font::named("Avenir", 12));
    reward->setTextAlignment(graphics::TextAlignment::Center);
    leftSpace->setBackgroundColor(graphics::Color::gray());
    rightSpace->setBackgroundColor(graphics::Color::gray());
    offerEvent->setBackgroundColor(graphics::Color::gray());
    checkBox->layer().cornerRadius = 12;
    circleBox->layer().cornerRadius = 4;
}

void ReferralHistoryCollectionCell::layoutSubviews()
{
    // The check box centred on a line of connectors, the name and the reward
    // under it.
    const double width = bounds().width();
    constexpr double box = 24;
    const double boxX = (width - box) / 2;
    leftSpace->setFrame({ 0, 11, boxX, 2 });
    offerEvent->setFrame({ 0, 11, boxX, 2 });
    rightSpace->setFrame({ boxX + box, 11, width - boxX - box, 2 });
    checkBox->setFrame({ boxX, 0, box, box });
    circleBox->setFrame({ boxX + 8, 8, 8, 8 });
    name->setFrame({ 0, 30, width, 18 });
    rewardIcon->setFrame({ 4, 54, 16, 16 });
    reward->setFrame({ 22, 52, width - 26, 20 });
}

} // namespace ruvo
