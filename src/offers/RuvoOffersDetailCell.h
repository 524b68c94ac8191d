#pragma once

#include "offers/OfferBannerCell.h"

#include <ruvo/platform/ui/CollectionViewDataSource.h>
#include <ruvo/platform/ui/CollectionViewDelegate.h>

#include <cstdint>

namespace ruvo::ui {
class Button;
class CollectionView;
class Label;
}

namespace ruvo {

// The one row of the offer detail screen: a check-in offer's banner, texts,
// run of days (which take no taps here) and check-in button. The screen
// fills the texts and the button.
class RuvoOffersDetailCell : public OfferBannerCell,
                             public ui::CollectionViewDataSource,
                             public ui::CollectionViewDelegate {
public:
    // The days; its tag is the index of the offer in info.offers.
    std::shared_ptr<ui::CollectionView> checkinView;
    std::shared_ptr<ui::Label> checkinTitle;
    std::shared_ptr<ui::Label> checkinDesc;
    std::shared_ptr<ui::Button> checkinBtn;
    // The details, or the terms when there are none.
    std::shared_ptr<ui::Label> checkinDetail;
    std::shared_ptr<ui::Label> checkinDate;
    std::shared_ptr<ui::ImageView> checkInImg;

    // Builds the outlets as the cell's nib would: the days' cell class
    // registered, the button in the primary colour, the icon tinted.
    void awakeFromNib() override;
    // Keeps the reply, sizes the banner of the offer at `index`, tags the
    // days with the index and reloads them.
    void configure(const RuvoAppInfo& appInfo, std::int64_t index);

    int numberOfItems(ui::CollectionView& collectionView, int section) override;
    std::shared_ptr<ui::CollectionViewCell> cellForItem(ui::CollectionView& collectionView,
        ui::IndexPath indexPath) override;
    std::optional<graphics::Size> sizeForItem(ui::CollectionView& collectionView, ui::IndexPath indexPath) override;
    std::optional<graphics::EdgeInsets> insetForSection(ui::CollectionView& collectionView, int section) override;

protected:
    std::vector<std::shared_ptr<ui::View>> rows() const override;
    void layoutSubviews() override;

private:
    // The offer the days show, by the days' tag; null when there is none.
    const RuvoOffers* offer() const;
};

} // namespace ruvo
