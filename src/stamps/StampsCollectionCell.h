#pragma once

#include "stamps/UserStampsResponse.h"

#include <ruvo/platform/ui/CollectionViewDataSource.h>
#include <ruvo/platform/ui/CollectionViewDelegate.h>
#include <ruvo/platform/ui/TableViewCell.h>

#include <optional>

namespace ruvo::ui {
class Button;
class CollectionView;
}

namespace ruvo {

class StampsVC;

// The stamps row of the stamps screen: the user's stamps, held ones at full
// opacity with their counts, and the buttons that open the screen's gift
// pop-up and ask friends for a stamp.
class StampsCollectionCell : public ui::TableViewCell,
                             public ui::CollectionViewDataSource,
                             public ui::CollectionViewDelegate {
public:
    static constexpr const char* kGiftNotification = "GiftNotificationIdentifier";
    static constexpr const char* kRequestNotification = "RequestNotificationIdentifier";

    std::shared_ptr<ui::CollectionView> stampsCollection;
    std::shared_ptr<ui::Button> giftBtn;
    std::shared_ptr<ui::Button> requestBtn;
    // The cell's own copy of the stamps reply.
    std::optional<UserStampsResponse> jsonData;
    // The screen whose table gave the row out: the buttons' notifications
    // name it as their sender, so that only that screen acts on them.
    std::weak_ptr<StampsVC> stampsScreen;

    // Builds the outlets; the buttons take the primary colour of now.
    void awakeFromNib() override;
    // Keeps a copy of the reply, tags the collection and reloads it.
    void configure(const UserStampsResponse& reply, int tag);

    // Post "GiftNotificationIdentifier" and "RequestNotificationIdentifier"
    // from the owning screen; nothing when it has gone.
    void giftAction();
    void requestAction();

    int numberOfItems(ui::CollectionView& collectionView, int section) override;
    std::shared_ptr<ui::CollectionViewCell> cellForItem(ui::CollectionView& collectionView,
        ui::IndexPath indexPath) override;
    std::optional<graphics::Size> sizeForItem(ui::CollectionView& collectionView, ui::IndexPath indexPath) override;
    // Only deselects.
    void didSelectItem(ui::CollectionView& collectionView, ui::IndexPath indexPath) override;

    graphics::Size intrinsicContentSize() const override;

protected:
    void layoutSubviews() override;

private:
    void post(const char* name);
};

} // namespace ruvo
