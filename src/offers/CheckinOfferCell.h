#pragma once

#include "core/models/RuvoAppInfo.h"

#include <ruvo/platform/ui/CollectionViewDataSource.h>
#include <ruvo/platform/ui/CollectionViewDelegate.h>
#include <ruvo/platform/ui/TableViewCell.h>

#include <optional>

namespace ruvo::ui {
class Button;
class CollectionView;
class ImageView;
class Label;
}

namespace ruvo {

// The check-in offer of the offers list: its texts, a check-in caption and
// button, and its run of days, of which a tap on a prize day shows the
// prize range.
class CheckinOfferCell : public ui::TableViewCell,
                         public ui::CollectionViewDataSource,
                         public ui::CollectionViewDelegate {
public:
    // The days; its tag is the index of the offer in info.offers.
    std::shared_ptr<ui::CollectionView> checkinView;
    std::shared_ptr<ui::Label> checkinTitle;
    std::shared_ptr<ui::Label> checkinDesc;
    // The caption, a label drawn as a button.
    std::shared_ptr<ui::Label> checkinBtn;
    std::shared_ptr<ui::Button> checkInBtn;
    std::shared_ptr<ui::ImageView> checkInImg;
    std::shared_ptr<ui::ImageView> currencyImg;
    std::shared_ptr<ui::Label> currencyLbl;
    // The offer the days show, the cell's own copy: one offer, not the
    // whole reply, or a long list would copy every offer per check-in card.
    std::optional<RuvoOffers> shownOffer;

    // Builds the outlets as the cell's nib would: the days' cell class
    // registered, the caption on its rounded pill, the icon tinted.
    void awakeFromNib() override;
    // Keeps the offer at `index` of the reply, tags the days with the index and reloads them.
    void configure(const RuvoAppInfo& appInfo, int index);

    int numberOfItems(ui::CollectionView& collectionView, int section) override;
    std::shared_ptr<ui::CollectionViewCell> cellForItem(ui::CollectionView& collectionView,
        ui::IndexPath indexPath) override;
    std::optional<graphics::Size> sizeForItem(ui::CollectionView& collectionView, ui::IndexPath indexPath) override;
    std::optional<graphics::EdgeInsets> insetForSection(ui::CollectionView& collectionView, int section) override;
    // A prize day shows its range ("₹10 to ₹50"); the days passed over on
    // the way to it close theirs.
    void didSelectItem(ui::CollectionView& collectionView, ui::IndexPath indexPath) override;

protected:
    void layoutSubviews() override;

private:
    // The offer the days show; null when there is none.
    const RuvoOffers* offer() const;

    std::shared_ptr<ui::View> m_panel;
};

} // namespace ruvo
