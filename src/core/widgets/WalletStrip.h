#pragma once

#include "core/models/RuvoWalletModel.h"

#include <ruvo/platform/graphics/Geometry.h>
#include <ruvo/platform/ui/IndexPath.h>

#include <memory>
#include <optional>

namespace ruvo::ui {
class CollectionView;
class CollectionViewCell;
class View;
class ViewController;
}

namespace ruvo {

// The wallet strip under the greeting of the offers and rewards screens: one
// ReferralWalletCell, registered under that name, per currency of the last
// wallet reply. The screen keeps the reply and answers its collection view
// through these. Main thread.
class WalletStrip {
public:
    WalletStrip() = delete;

    // A wallet reply for the strip of `screen`, which holds its last one in
    // `held`: a wallet is held and the strip reloads; a refusal with a message
    // is held and its message shown in the screen's alert. Returns whether
    // the reply changed what the screen shows: nothing that came, and a
    // refusal without a message, leave `held` and the strip as they were, so
    // that a wallet still on its way shows when it lands.
    static bool take(std::optional<RuvoWalletModel>& held, std::optional<RuvoWalletModel> reply,
        ui::CollectionView& strip, ui::ViewController& screen);

    // The wallet at `index` of the reply; null when there is none there.
    static const RuvoWalletData* entry(const std::optional<RuvoWalletModel>& wallet, int index);

    // One item per wallet while `listShown` (the screen's display flag) and
    // a reply is held.
    static int numberOfItems(const std::optional<RuvoWalletModel>& wallet, bool listShown);
    // The balance ("0" without one); the currency's name while
    // DisplayFlags::offersShowCurrencyName, else hidden; the wallet's icon,
    // none when it has no usable one.
    static std::shared_ptr<ui::CollectionViewCell> cellForItem(ui::CollectionView& collectionView,
        ui::IndexPath indexPath, const std::optional<RuvoWalletModel>& wallet);
    // As wide as the cell needs to show the balance beside its icon and the
    // currency's name (while shown) under them, in the fonts they are drawn
    // in, plus 12 each side; 60 high.
    static graphics::Size sizeForItem(const std::optional<RuvoWalletModel>& wallet, ui::IndexPath indexPath);

    // The view around the strip: a white border of 2, clipped.
    static void frame(ui::View& view);
};

} // namespace ruvo
