#include "core/widgets/WalletStrip.h"

#include "core/widgets/DisplayFlags.h"
#include "core/widgets/ImageLoading.h"
#include "core/widgets/ReferralWalletCell.h"
#include "core/widgets/ScreenAlert.h"

#include <ruvo/platform/ui/CollectionView.h>
#include <ruvo/platform/ui/Label.h>

#include <string>

namespace ruvo {

namespace {

// Beside what the cell needs at least, each side of an item: with the icon and
// its gap, 60 beside the balance, as the strip's items always had.
constexpr double kWalletItemRoom = 12;

std::string balanceText(const RuvoWalletData* entry)
{
    return std::to_string(entry ? entry->balance.value_or(0) : 0);
}

} // namespace

bool WalletStrip::take(std::optional<RuvoWalletModel>& held, std::optional<RuvoWalletModel> reply,
    ui::CollectionView& strip, ui::ViewController& screen)
{
    if (!reply || (!reply->success && !reply->message))
        return false;
    held = std::move(reply);
    if (held->success)
        strip.reloadData();
    else
        ScreenAlert::show(screen, *held->message);
    return true;
}

const RuvoWalletData* WalletStrip::entry(const std::optional<RuvoWalletModel>& wallet, int index)
{
    if (!wallet || !wallet->wallet_data || index < 0 || index >= static_cast<int>(wallet->wallet_data->size()))
        return nullptr;
    return &(*wallet->wallet_data)[static_cast<std::size_t>(index)];
}

int WalletStrip::numberOfItems(const std::optional<RuvoWalletModel>& wallet, bool listShown)
{
    if (!listShown || !wallet || !wallet->wallet_data)
        return 0;
    return static_cast<int>(wallet->wallet_data->size());
}

std::shared_ptr<ui::CollectionViewCell> WalletStrip::cellForItem(ui::CollectionView& collectionView,
    ui::IndexPath indexPath, const std::optional<RuvoWalletModel>& wallet)
{
    auto cell = collectionView.dequeue<ReferralWalletCell>("ReferralWalletCell", indexPath);
    const auto* item = entry(wallet, indexPath.item());
    if (!cell || !item)
        return cell;
    cell->balance->setText(balanceText(item));
    cell->rewardType->setHidden(!DisplayFlags::offersShowCurrencyName);
    if (DisplayFlags::offersShowCurrencyName)
        cell->rewardType->setText(item->reward_type.value_or(""));
    // A reused cell drops the icon of the currency it showed before.
    loadImage(cell->rewardIcon, item->reward_icon, ui::ImageView::ContentMode::ScaleToFill);
    return cell;
}

graphics::Size WalletStrip::sizeForItem(const std::optional<RuvoWalletModel>& wallet, ui::IndexPath indexPath)
{
    // Measured by the cell in the fonts it draws in; the name counts while it is shown.
    const auto* item = entry(wallet, indexPath.item());
    const auto name = DisplayFlags::offersShowCurrencyName && item ? item->reward_type.value_or("") : std::string();
    return { ReferralWalletCell::widthShowing(balanceText(item), name) + 2 * kWalletItemRoom, 60 };
}

void WalletStrip::frame(ui::View& view)
{
    view.layer().borderWidth = 2;
    view.layer().borderColor = graphics::Color::white();
    view.setClipsToBounds(true);
}

} // namespace ruvo
