#pragma once

#include "referrals/ReferralHistoryModel.h"

#include <ruvo/platform/ui/CollectionViewDataSource.h>
#include <ruvo/platform/ui/CollectionViewDelegate.h>
#include <ruvo/platform/ui/TableViewCell.h>

#include <memory>

namespace ruvo::ui {
class Button;
class CollectionView;
class ImageView;
class Label;
}

namespace ruvo {

// One referred friend of the referral history: the friend's name, what the
// user won through them, a remind button, and a strip with one chip per event
// of their referral offer. The screen fills the row; the row draws the chips
// of the referral at its strip's tag.
class ReferralHistoryTableCell : public ui::TableViewCell,
                                 public ui::CollectionViewDataSource,
                                 public ui::CollectionViewDelegate {
public:
    static constexpr graphics::Size kChipSize { 80, 90 };

    // The strip; its tag is the index of the row's referral.
    std::shared_ptr<ui::CollectionView> offerEventsView;
    std::shared_ptr<ui::Label> name;
    std::shared_ptr<ui::Label> currency;
    std::shared_ptr<ui::ImageView> currencyIcon;
    // Its tag is the index of the row's referral.
    std::shared_ptr<ui::Button> remindBtn;
    // The line between rows.
    std::shared_ptr<ui::View> separator;
    // The screen's whole reply, shared: nothing writes it.
    std::shared_ptr<const ReferralHistoryModel> jsonData;

    // Builds the outlets, registers the chip and paints the remind button in
    // the primary colour.
    void awakeFromNib() override;

    int numberOfItems(ui::CollectionView& collectionView, int section) override;
    std::shared_ptr<ui::CollectionViewCell> cellForItem(ui::CollectionView& collectionView,
        ui::IndexPath indexPath) override;
    std::optional<graphics::Size> sizeForItem(ui::CollectionView& collectionView, ui::IndexPath indexPath) override;
    void didSelectItem(ui::CollectionView& collectionView, ui::IndexPath indexPath) override;

protected:
    void layoutSubviews() override;

private:
    // The referral the strip shows; null when its tag names none.
    const ReferralHistoryReferralsData* referral() const;
};

} // namespace ruvo
