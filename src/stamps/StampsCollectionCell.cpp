#include "stamps/StampsCollectionCell.h"

#include "core/RuvoUtility.h"
#include "platform/notify/NotificationCenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/FlowLayout.h"
#include "stamps/StampsCollectionViewCell.h"
#include "stamps/StampsVC.h"

#include <ruvo/Ruvo.h>

namespace ruvo {

void StampsCollectionCell::awakeFromNib()
{
    stampsCollection = add<ui::CollectionView>("stampsCollection", { 8, 8, 359, 84 });
    auto layout = std::make_shared<ui::FlowLayout>();
    layout->setScrollDirection(ui::FlowLayout::ScrollDirection::Horizontal);
    layout->setMinimumLineSpacing(8);
    stampsCollection->setCollectionViewLayout(layout);
    giftBtn = add<ui::Button>("giftBtn", { 16, 100, 164, 40 });
    giftBtn->setTitle("GIFT A STAMP");
    requestBtn = add<ui::Button>("requestBtn", { 195, 100, 164, 40 });
    requestBtn->setTitle("REQUEST A STAMP");

    auto self = std::static_pointer_cast<StampsCollectionCell>(shared_from_this());
    stampsCollection->setDataSource(self);
    stampsCollection->setDelegate(self);
    stampsCollection->registerCell("StampsCollectionViewCell", "StampsCollectionViewCell");
    const auto primary = RuvoUtility::primaryColor();
    for (const auto& button : { giftBtn, requestBtn }) {
        button->setBackgroundColor(primary);
        button->setTitleColor(graphics::Color::white());
    }
    giftBtn->addTarget(self, &StampsCollectionCell::giftAction, ui::ControlEvent::TouchUpInside);
    requestBtn->addTarget(self, &StampsCollectionCell::requestAction, ui::ControlEvent::TouchUpInside);
}

void StampsCollectionCell::configure(const UserStampsResponse& reply, int tag)
{
    auto self = std::static_pointer_cast<StampsCollectionCell>(shared_from_this());
    stampsCollection->setDataSource(self);
    stampsCollection->setDelegate(self);
    jsonData = reply;
    stampsCollection->setTag(tag);
    stampsCollection->reloadData();
    stampsCollection->layoutIfNeeded();
}

void StampsCollectionCell::giftAction()
{
    post(kGiftNotification);
}

void StampsCollectionCell::requestAction()
{
    post(kRequestNotification);
}

void StampsCollectionCell::post(const char* name)
{
    if (auto screen = stampsScreen.lock())
        notify::NotificationCenter::defaultCenter().post(name, screen.get());
}

int StampsCollectionCell::numberOfItems(ui::CollectionView&, int)
{
    return jsonData && jsonData->stamps ? static_cast<int>(jsonData->stamps->size()) : 0;
}

std::shared_ptr<ui::CollectionViewCell> StampsCollectionCell::cellForItem(ui::CollectionView& collectionView,
    ui::IndexPath indexPath)
{
    auto item = collectionView.dequeue<StampsCollectionViewCell>("StampsCollectionViewCell", indexPath);
    const auto* stamp = jsonData ? jsonData->stampAt(indexPath.item()) : nullptr;
    if (item && stamp)
        item->show(*stamp, 1);
    return item;
}

std::optional<graphics::Size> StampsCollectionCell::sizeForItem(ui::CollectionView&, ui::IndexPath)
{
    return graphics::Size { StampsCollectionViewCell::kSide, StampsCollectionViewCell::kSide };
}

void StampsCollectionCell::didSelectItem(ui::CollectionView& collectionView, ui::IndexPath indexPath)
{
    collectionView.deselectItem(indexPath, true);
}

} // namespace ruvo
