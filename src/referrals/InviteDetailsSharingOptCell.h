#pragma once

#include "referrals/RuvoOfferDetailData.h"

#include <ruvo/platform/ui/CollectionViewDataSource.h>
#include <ruvo/platform/ui/CollectionViewDelegate.h>
#include <ruvo/platform/ui/TableViewCell.h>

#include <optional>

namespace ruvo::ui {
class CollectionView;
}

namespace ruvo {

// The second row of the invite-details screen: the offer's share channels,
// two to a line. A tap on a channel's name posts
// "SocailShareNotificationIdentifier" with this cell as its sender; the
// screen answers with its share flow.
class InviteDetailsSharingOptCell : public ui::TableViewCell,
                                    public ui::CollectionViewDataSource,
                                    public ui::CollectionViewDelegate {
public:
    static constexpr const char* kShareNotification = "SocailShareNotificationIdentifier";

    std::shared_ptr<ui::CollectionView> collectionView;
    std::optional<RuvoOfferDetailData> jsonData;
    double numberOfItemsPerRow = 2;
    // Between the lines, and between the items of a line in the width.
    double spacingBetweenCells = 10;

    // Builds the grid and registers its channel cell.
    void awakeFromNib() override;
    // Keeps the reply, tags the grid and reloads it laid out.
    void configure(const RuvoOfferDetailData& reply, int tag);
    // A channel's name was tapped.
    void shareCode();

    int numberOfItems(ui::CollectionView& collectionView, int section) override;
    std::shared_ptr<ui::CollectionViewCell> cellForItem(ui::CollectionView& collectionView,
        ui::IndexPath indexPath) override;
    std::optional<graphics::Size> sizeForItem(ui::CollectionView& collectionView, ui::IndexPath indexPath) override;
    std::optional<graphics::EdgeInsets> insetForSection(ui::CollectionView& collectionView, int section) override;
    std::optional<double> minimumLineSpacing(ui::CollectionView& collectionView, int section) override;
    void didSelectItem(ui::CollectionView& collectionView, ui::IndexPath indexPath) override;

protected:
    void layoutSubviews() override;
};

} // namespace ruvo
