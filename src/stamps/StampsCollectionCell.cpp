/*
 * Shows the user's stamps in a sideways scrolling collection with a gift and a request button
 * under it. The cell is the collection's data source and delegate: configure stores the reply in
 * jsonData and reloads, and the callbacks then read the stamps from there. The buttons do no work
 * of their own but post a notification on behalf of the screen held in stampsScreen. awakeFromNib
 * has to run before configure or any layout, because it makes the views they use.
 */
#include "stamps/StampsCollectionCell.h"

#include "core/RuvoUtility.h"
#include "stamps/StampsCollectionViewCell.h"
#include "stamps/StampsVC.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/notify/NotificationCenter.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/CollectionView.h>
#include <ruvo/platform/ui/FlowLayout.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/Window.h>

#include <algorithm>

namespace ruvo {

namespace {

constexpr double kStampsMargin = 16;
constexpr double kStampsButtonHeight = 44;
constexpr double kStampsButtonGap = 12;

} // namespace

void StampsCollectionCell::awakeFromNib()
{
    stampsCollection = add<ui::CollectionView>("stampsCollection");
    auto layout = std::make_shared<ui::FlowLayout>();
    layout->setScrollDirection(ui::FlowLayout::ScrollDirection::Horizontal);
    // In a sideways flow with one stamp to a line, the line spacing is the gap between
    // neighbouring stamps.
    layout->setMinimumLineSpacing(8);
    stampsCollection->setCollectionViewLayout(layout);
    giftBtn = add<ui::Button>("giftBtn");
    giftBtn->setTitle("GIFT A STAMP");
    requestBtn = add<ui::Button>("requestBtn");
    requestBtn->setTitle("REQUEST A STAMP");

    // Needs a shared_ptr that already owns the cell, so this setup cannot move into a constructor.
    auto self = std::static_pointer_cast<StampsCollectionCell>(shared_from_this());
    stampsCollection->setDataSource(self);
    stampsCollection->setDelegate(self);
    // The first name must match the one cellForItem dequeues with.
    stampsCollection->registerCell("StampsCollectionViewCell", "StampsCollectionViewCell");
    const auto primary = RuvoUtility::primaryColor();
    for (const auto& button : { giftBtn, requestBtn }) {
        button->setBackgroundColor(primary);
        button->setTitleColor(graphics::Color::white());
        button->titleLabel()->setFont(graphics::Font::system(14, graphics::Font::Weight::Semibold));
        button->layer().cornerRadius = 8;
    }
    giftBtn->addTarget(self, &StampsCollectionCell::giftAction, ui::ControlEvent::TouchUpInside);
    requestBtn->addTarget(self, &StampsCollectionCell::requestAction, ui::ControlEvent::TouchUpInside);
    // Made at its row's size on the default window, as a nib is: the
    // collection shows its stamps before the table places the row.
    setFrame({ 0, 0, ui::Window::kDefaultSize.width, intrinsicContentSize().height });
    layoutIfNeeded();
}

graphics::Size StampsCollectionCell::intrinsicContentSize() const
{
    // Adds up the same offsets as layoutSubviews, kSide + 76 in total. The height does not depend
    // on the width, so awakeFromNib can ask for it before the cell has a frame.
    return { bounds().width(), 8 + StampsCollectionViewCell::kSide + kStampsButtonGap + kStampsButtonHeight + 12 };
}

void StampsCollectionCell::layoutSubviews()
{
    // The stamps in one scrolling line; the two buttons side by side under it.
    const double width = std::max(0.0, bounds().width() - 2 * kStampsMargin);
    stampsCollection->setFrame({ kStampsMargin, 8, width, StampsCollectionViewCell::kSide });
    const double buttonY = 8 + StampsCollectionViewCell::kSide + kStampsButtonGap;
    // For a cell 390 wide, width is 358 and each button (358 - 12) / 2 = 173: the first starts at
    // 16, the second at 201 and ends at 374, 16 short of the edge.
    const double buttonWidth = std::max(0.0, (width - kStampsButtonGap) / 2);
    giftBtn->setFrame({ kStampsMargin, buttonY, buttonWidth, kStampsButtonHeight });
    requestBtn->setFrame({ kStampsMargin + buttonWidth + kStampsButtonGap, buttonY, buttonWidth, kStampsButtonHeight });
}

void StampsCollectionCell::configure(const UserStampsResponse& reply, int tag)
{
    auto self = std::static_pointer_cast<StampsCollectionCell>(shared_from_this());
    stampsCollection->setDataSource(self);
    stampsCollection->setDelegate(self);
    // Stored before reloadData, since the reload draws on numberOfItems and cellForItem, which
    // read jsonData.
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
    // The screen may be gone by the time of a tap, and then nothing is posted. The locked pointer
    // keeps it alive until the post returns.
    if (auto screen = stampsScreen.lock())
        notify::NotificationCenter::defaultCenter().post(name, screen.get());
}

int StampsCollectionCell::numberOfItems(ui::CollectionView&, int)
{
    // Gives 0 before the first configure and for a reply without a stamps list, so the collection
    // is simply empty.
    return jsonData && jsonData->stamps ? static_cast<int>(jsonData->stamps->size()) : 0;
}

std::shared_ptr<ui::CollectionViewCell> StampsCollectionCell::cellForItem(ui::CollectionView& collectionView,
    ui::IndexPath indexPath)
{
    auto item = collectionView.dequeue<StampsCollectionViewCell>("StampsCollectionViewCell", indexPath);
    // Null when there is no reply or stampAt finds no stamp; the item is then returned without
    // being filled.
    const auto* stamp = jsonData ? jsonData->stampAt(indexPath.item()) : nullptr;
    if (item && stamp)
        item->show(*stamp, 1);
    return item;
}

std::optional<graphics::Size> StampsCollectionCell::sizeForItem(ui::CollectionView&, ui::IndexPath)
{
    // As high as the collection's own frame, which leaves room for just one row of stamps.
    return graphics::Size { StampsCollectionViewCell::kSide, StampsCollectionViewCell::kSide };
}

void StampsCollectionCell::didSelectItem(ui::CollectionView& collectionView, ui::IndexPath indexPath)
{
    // A tap on a stamp has no other effect; this only keeps it from staying selected.
    collectionView.deselectItem(indexPath, true);
}

} // namespace ruvo
