#pragma once

#include <ruvo/platform/ui/CollectionViewCell.h>

#include <string>

namespace ruvo::ui {
class ImageView;
class Label;
}

namespace ruvo {

// One currency balance of a wallet strip: a rounded white panel with the
// currency's icon and its balance on one line, its label under them. The screens that list balances
// register it under "ReferralWalletCell" and fill it themselves.
class ReferralWalletCell : public ui::CollectionViewCell {
public:
    ReferralWalletCell();

    std::shared_ptr<ui::View> whiteView;
    std::shared_ptr<ui::Label> balance;
    std::shared_ptr<ui::Label> rewardType;
    std::shared_ptr<ui::ImageView> rewardIcon;

    // Rounds the panel (radius 15) without clipping what it holds.
    void awakeFromNib() override;

    // The width that shows `balanceText` beside the icon, and
    // `currencyName` under them ("" when none is shown), whole.
    static double widthShowing(const std::string& balanceText, const std::string& currencyName);

protected:
    void layoutSubviews() override;
};

} // namespace ruvo
