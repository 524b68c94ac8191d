/*
 * Shows an offer's share channels as a grid of coloured buttons inside one table row, and
 * announces a tap on one of them. The cell is both data source and delegate of its collection
 * view: configure stores the offer and reloads, and the grid then asks back for the count, the
 * cells and the sizes. awakeFromNib has to come before configure, since it creates the collection
 * view.
 */
#include "referrals/InviteDetailsSharingOptCell.h"

#include "core/RuvoUtility.h"
#include "core/widgets/ImageLoading.h"
#include "referrals/ShareOptionsCell.h"

#include <ruvo/platform/notify/NotificationCenter.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/CollectionView.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/TapGestureRecognizer.h>

namespace ruvo {

namespace {

constexpr const char* kChannelCell = "ShareOptionsCell";
constexpr double kInset = 20;

} // namespace

void InviteDetailsSharingOptCell::awakeFromNib()
{
    setBackgroundColor(graphics::Color::white());
    collectionView = add<ui::CollectionView>("collectionView");
    collectionView->registerCell(kChannelCell, kChannelCell);
}

void InviteDetailsSharingOptCell::layoutSubviews()
{
    collectionView->setFrame({ 16, 0, std::max(0.0, bounds().width() - 32), bounds().height() });
}

void InviteDetailsSharingOptCell::configure(const RuvoOfferDetailData& reply, int tag)
{
    // The cell must already be owned by a shared_ptr here, which rules out calling this from a
    // constructor.
    auto self = std::static_pointer_cast<InviteDetailsSharingOptCell>(shared_from_this());
    collectionView->setDelegate(self);
    collectionView->setDataSource(self);
    collectionView->layer().cornerRadius = 5;
    collectionView->setClipsToBounds(true);
    // Stored before the reload, because numberOfItems and cellForItem read the channels from
    // jsonData.
    jsonData = reply;
    collectionView->setTag(tag);
    collectionView->layoutIfNeeded();
    collectionView->reloadData();
}

// The notification carries this cell as its object and not the tapped channel, so every channel's
// tap posts the same thing.
void InviteDetailsSharingOptCell::shareCode()
{
    notify::NotificationCenter::defaultCenter().post(kShareNotification, this);
}

int InviteDetailsSharingOptCell::numberOfItems(ui::CollectionView&, int)
{
    return jsonData && jsonData->share_options ? static_cast<int>(jsonData->share_options->size()) : 0;
}

std::shared_ptr<ui::CollectionViewCell> InviteDetailsSharingOptCell::cellForItem(ui::CollectionView& view,
    ui::IndexPath indexPath)
{
    auto item = view.dequeue<ShareOptionsCell>(kChannelCell, indexPath);
    const auto* options = jsonData && jsonData->share_options ? &*jsonData->share_options : nullptr;
    // The row is checked as a signed number before the cast to size_t, where a negative one would
    // turn huge. A cell that fails the check goes back unfilled.
    if (!item || !options || indexPath.row < 0 || indexPath.row >= static_cast<int>(options->size()))
        return item;
    const auto& option = (*options)[static_cast<std::size_t>(indexPath.row)];
    item->title->setTitle(option.text);
    // A channel without an icon shows none, not the one of the item this cell showed before.
    loadImage(item->icon, option.icon, ui::ImageView::ContentMode::ScaleAspectFit);
    // A channel without a colour shows the grey of one whose colour does not
    // read, not the colour of the channel this item showed before.
    item->bgView->setBackgroundColor(RuvoUtility::colorFromHex(option.color.value_or("")));
    // One recogniser per item cell, however often it is filled: one tap, one share.
    if (item->title->gestureRecognizers().empty()) {
        auto tap = std::make_shared<ui::TapGestureRecognizer>();
        tap->addTarget(std::static_pointer_cast<InviteDetailsSharingOptCell>(shared_from_this()),
            &InviteDetailsSharingOptCell::shareCode);
        item->title->addGestureRecognizer(tap);
    }
    return item;
}

std::optional<graphics::Size> InviteDetailsSharingOptCell::sizeForItem(ui::CollectionView&, ui::IndexPath)
{
    if (!collectionView)
        return graphics::Size { 0, 0 };
    const double width = collectionView->bounds().width();
    // The gaps between items and both side insets come off the width before it is divided. With 4
    // items per row and a spacing of 10, a view 350 wide would give (350 - (30 + 40)) / 4 = 70.
    return graphics::Size {
        (width - ((numberOfItemsPerRow - 1) * spacingBetweenCells + 2 * kInset)) / numberOfItemsPerRow, 40 };
}

std::optional<graphics::EdgeInsets> InviteDetailsSharingOptCell::insetForSection(ui::CollectionView&, int)
{
    // Left and right have to match the 2 * kInset that sizeForItem takes off, or the items no
    // longer fill the row exactly.
    return graphics::EdgeInsets { kInset, kInset, kInset, kInset };
}

std::optional<double> InviteDetailsSharingOptCell::minimumLineSpacing(ui::CollectionView&, int)
{
    return spacingBetweenCells;
}

// Selection only gets cleared here; sharing starts from the tap recogniser that cellForItem puts
// on the title.
void InviteDetailsSharingOptCell::didSelectItem(ui::CollectionView& view, ui::IndexPath indexPath)
{
    view.deselectItem(indexPath, true);
}

} // namespace ruvo
