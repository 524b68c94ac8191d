#include "offers/CheckinOfferCell.h"

#include "core/widgets/TintedPicture.h"
#include "offers/CheckinCollectionViewCell.h"
#include "offers/CheckinDays.h"
#include "offers/OfferCardStyle.h"
#include "platform/ui/Button.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/FlowLayout.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

namespace ruvo {

void CheckinOfferCell::awakeFromNib()
{
    checkInImg = add<ui::ImageView>("checkInImg", { 16, 12, 24, 24 });
    checkInImg->setImage(TintedPicture::markPicture());
    checkinTitle = add<ui::Label>("checkinTitle", { 48, 12, 311, 24 });
    checkinDesc = add<ui::Label>("checkinDesc", { 16, 40, 343, 40 });
    checkinDesc->setNumberOfLines(0);
    checkinView = add<ui::CollectionView>("checkinView", { 16, 88, 343, 70 });
    auto layout = std::make_shared<ui::FlowLayout>();
    layout->setScrollDirection(ui::FlowLayout::ScrollDirection::Horizontal);
    layout->setMinimumInteritemSpacing(CheckinDays::kDayGap);
    layout->setMinimumLineSpacing(CheckinDays::kDayGap);
    checkinView->setCollectionViewLayout(layout);
    currencyImg = add<ui::ImageView>("currencyImg", { 16, 172, 20, 20 });
    currencyLbl = add<ui::Label>("currencyLbl", { 44, 172, 150, 20 });
    checkinBtn = add<ui::Label>("checkinBtn", { 215, 200, 144, 36 });
    checkinBtn->setTextAlignment(graphics::TextAlignment::Center);
    checkinBtn->setTextColor(graphics::Color::white());
    // The button lies over its caption and takes the taps.
    checkInBtn = add<ui::Button>("checkInBtn", checkinBtn->frame());

    auto self = std::static_pointer_cast<CheckinOfferCell>(shared_from_this());
    checkinView->setDataSource(self);
    checkinView->setDelegate(self);
    checkinView->registerCell("CheckinCollectionViewCell", "CheckinCollectionViewCell");
    OfferCardStyle::styleCaption(*checkinBtn);
    TintedPicture::tintPrimary(*checkInImg);
}

void CheckinOfferCell::configure(const RuvoAppInfo& appInfo, int index)
{
    const auto* offer = appInfo.offerAt(index);
    shownOffer = offer ? std::optional(*offer) : std::nullopt;
    checkinView->setTag(index);
    checkinView->reloadData();
}

const RuvoOffers* CheckinOfferCell::offer() const
{
    return shownOffer ? &*shownOffer : nullptr;
}

int CheckinOfferCell::numberOfItems(ui::CollectionView&, int)
{
    return CheckinDays::count(offer());
}

std::shared_ptr<ui::CollectionViewCell> CheckinOfferCell::cellForItem(ui::CollectionView& collectionView,
    ui::IndexPath indexPath)
{
    auto day = collectionView.dequeue<CheckinCollectionViewCell>("CheckinCollectionViewCell", indexPath);
    if (const auto* shown = offer(); day && shown)
        day->configure(*shown, indexPath.item());
    return day;
}

std::optional<graphics::Size> CheckinOfferCell::sizeForItem(ui::CollectionView&, ui::IndexPath)
{
    return CheckinDays::kDaySize;
}

std::optional<graphics::EdgeInsets> CheckinOfferCell::insetForSection(ui::CollectionView& collectionView, int)
{
    return CheckinDays::insets(CheckinDays::count(offer()), collectionView.bounds().size.width);
}

void CheckinOfferCell::didSelectItem(ui::CollectionView& collectionView, ui::IndexPath indexPath)
{
    collectionView.deselectItem(indexPath, false);
    auto day = std::dynamic_pointer_cast<CheckinCollectionViewCell>(collectionView.cellForItem(indexPath));
    const auto* tapped = offer();
    if (!day || !tapped || !tapped->milestones)
        return;
    for (const auto& milestone : *tapped->milestones) {
        if (CheckinDays::milestoneDay(milestone.value) == indexPath.item() + 1) {
            day->winView->setHidden(false);
            day->prizeValue->setText("\u20B9" + std::to_string(milestone.min_price.value_or(0)) + " to \u20B9"
                + std::to_string(milestone.max_price.value_or(0)));
            return;
        }
        day->winView->setHidden(true);
    }
}

} // namespace ruvo
