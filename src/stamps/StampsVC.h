#pragma once

#include "stamps/ShareLinkResponseObj.h"
#include "stamps/UserStampsResponse.h"

#include <ruvo/platform/notify/Notification.h>
#include <ruvo/platform/notify/Observation.h>
#include <ruvo/platform/ui/CollectionViewDataSource.h>
#include <ruvo/platform/ui/CollectionViewDelegate.h>
#include <ruvo/platform/ui/TableViewDataSource.h>
#include <ruvo/platform/ui/TableViewDelegate.h>
#include <ruvo/platform/ui/ViewController.h>

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <set>
#include <string>

namespace ruvo::ui {
class Button;
class CollectionView;
class ImageView;
class Label;
class TableView;
}

namespace ruvo {

// A stamp campaign: the user's stamps, the campaign's main rule, its
// challenges and its rules, in a table of five sections. A challenge's
// button opens its collect pop-up; the stamps row asks friends for a stamp
// through a share link and opens the gift pop-up, whose picker gives away a
// stamp held more than once.
//
// The screen sets itself up and loads once, in viewDidLoad: campaign 0
// first, whose reply names the campaign the stamp requests and gifts use.
class StampsVC : public ui::ViewController,
                 public ui::TableViewDataSource,
                 public ui::TableViewDelegate,
                 public ui::CollectionViewDataSource,
                 public ui::CollectionViewDelegate {
public:
    std::shared_ptr<ui::TableView> stampView;
    // The gift picker, inside giftView.
    std::shared_ptr<ui::CollectionView> stampsCollection;
    std::shared_ptr<ui::View> bgView;
    // The overlay behind either pop-up.
    std::shared_ptr<ui::View> transparentView;
    std::shared_ptr<ui::View> collectView;
    std::shared_ptr<ui::View> giftView;
    std::shared_ptr<ui::Label> loaderLbl;
    std::shared_ptr<ui::ImageView> collectImg;
    std::shared_ptr<ui::Label> collectTitle;
    std::shared_ptr<ui::Label> collectDesc;
    std::shared_ptr<ui::Button> backBtn;

    // The last stamps reply that decoded, whatever its success.
    std::optional<UserStampsResponse> jsonData;
    // The last stamp-request reply that decoded.
    std::optional<ShareLinkResponseObj> stampsJsonData;
    // The campaign loaded, and named by the stamp requests and gifts.
    std::int64_t campaignId = 0;
    static constexpr double cellSpacingHeight = 10;

    // Pops the screen, animated; tells the host nothing.
    void backAction();
    // Close the collect pop-up and the gift pop-up, each with the overlay.
    void closeAction();
    void closeGiftViewAction();
    // A challenge row's button; its tag is the row.
    void collectAction(ui::Button& sender);

    // The stamps row's gift button: the gift pop-up.
    void methodOfReceivedNotification(const notify::Notification& notification);
    // The stamps row's request button: GET request_stamp.
    void methodOfNotification(const notify::Notification& notification);

    // Table: the stamps row, the main rule, the heading, the challenges, the rules.
    int numberOfSections(ui::TableView& tableView) override;
    int numberOfRows(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& tableView, ui::IndexPath indexPath) override;
    std::optional<double> heightForHeader(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::View> viewForHeader(ui::TableView& tableView, int section) override;
    void didSelectRow(ui::TableView& tableView, ui::IndexPath indexPath) override;

    // Gift picker: one section, one item per stamp; a tap gives a stamp held more than once.
    using ui::CollectionViewDataSource::numberOfSections;
    int numberOfItems(ui::CollectionView& collectionView, int section) override;
    std::shared_ptr<ui::CollectionViewCell> cellForItem(ui::CollectionView& collectionView,
        ui::IndexPath indexPath) override;
    std::optional<graphics::Size> sizeForItem(ui::CollectionView& collectionView, ui::IndexPath indexPath) override;
    void didSelectItem(ui::CollectionView& collectionView, ui::IndexPath indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    std::shared_ptr<StampsVC> self();

    void loadUserStamps();
    void handleUserStampsReply(std::optional<UserStampsResponse> reply);
    void showStamps();
    void hidePopup(ui::View& popup);
    // The pop-ups as high as their content, centred on the screen.
    void fitCollectView();
    void fitGiftView();

    void requestStamp();
    void handleRequestStampReply(std::optional<ShareLinkResponseObj> reply);
    void shareRequestedStampLink();
    void giftStamp(std::int64_t stampId);
    void handleGiftStampReply(std::int64_t stampId, const std::optional<nlohmann::json>& reply);
    void showGiftLinkAlert(const std::string& message, const nlohmann::json& reply);
    void shareGiftLink(const nlohmann::json& reply);

    notify::Observation m_giftObservation;
    notify::Observation m_requestObservation;
    // The stamps whose gift request has not been answered yet.
    std::set<std::int64_t> m_giftsInFlight;
};

} // namespace ruvo
