#pragma once

#include "core/models/RuvoAppInfo.h"
#include "core/widgets/LatestRequest.h"

#include <ruvo/platform/ui/TableViewDataSource.h>
#include <ruvo/platform/ui/TableViewDelegate.h>
#include <ruvo/platform/ui/ViewController.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace ruvo::graphics {
class Image;
}
namespace ruvo::ui {
class Button;
class TableView;
}

namespace ruvo {

// The detail of a daily check-in offer, opened from the offers list with the
// list's app-info reply and the offer's index: one row
// (RuvoOffersDetailCell) whose button checks the user in (GET checkin, the
// server's message in an alert, and after a success a fresh app info that
// redraws the row and the display flags), or, for an offer with an event,
// follows the offer's link.
class RuvoOffersDetailVC : public ui::ViewController,
                           public ui::TableViewDataSource,
                           public ui::TableViewDelegate {
public:
    std::shared_ptr<ui::TableView> offerDetailView;
    // A panel in the primary colour behind the header, its bottom corners rounded.
    std::shared_ptr<ui::View> bgView;
    std::shared_ptr<ui::Button> backBtn;

    // The whole app-info reply: the opener's, then the screen's own refresh.
    std::optional<RuvoAppInfo> jsonData;
    // The index of the offer in the reply's info.offers.
    std::int64_t getindex = 0;
    // The offers header's level text and image, handed on to the rewards screen.
    std::string levelData;
    std::shared_ptr<const graphics::Image> levelImgData;

    // Pops the screen, animated.
    void backAction();
    // The row's check-in button.
    void checkinAction(ui::Button& sender);

    int numberOfRows(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& tableView, ui::IndexPath indexPath) override;
    void didSelectRow(ui::TableView& tableView, ui::IndexPath indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void sendCheckin();
    // The refresh after a check-in fills the module-wide display flags also
    // when the screen was closed meanwhile; only a live screen shows it. A
    // live screen drops the reply of a refresh older than one it showed.
    static void refreshAppInfo(std::weak_ptr<RuvoOffersDetailVC> screen);
    void applyRefresh(RuvoAppInfo reply);

    LatestRequest m_latestRefresh;
};

} // namespace ruvo
