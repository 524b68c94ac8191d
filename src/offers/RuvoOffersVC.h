#pragma once

#include "core/models/RuvoAppInfo.h"
#include "core/models/RuvoWalletModel.h"
#include "core/widgets/LatestRequest.h"
#include "offers/BackgroundLinkObserver.h"

#include <ruvo/platform/graphics/Geometry.h>
#include <ruvo/platform/notify/Observation.h>
#include <ruvo/platform/ui/CollectionViewDataSource.h>
#include <ruvo/platform/ui/CollectionViewDelegate.h>
#include <ruvo/platform/ui/TableViewDataSource.h>
#include <ruvo/platform/ui/TableViewDelegate.h>
#include <ruvo/platform/ui/ViewController.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace ruvo::graphics {
struct Font;
class Image;
}
namespace ruvo::ui {
class Button;
class CollectionView;
class ImageView;
class Label;
class LayoutConstraint;
class ScrollView;
class TableView;
}

namespace ruvo {

class OffersQuizCell;
struct OfferActionReply;
struct RuvoOffers;

// The offers list, the SDK's main screen: a header with the greeting and the
// wallet strip, and one card per offer of the app-info reply, reloaded on
// every appearance. What a tap on a card, the strip or a button opens is the
// routing's (didSelectRow, didSelectItem, checkInAction).
class RuvoOffersVC : public ui::ViewController,
                     public ui::TableViewDataSource,
                     public ui::TableViewDelegate,
                     public ui::CollectionViewDataSource,
                     public ui::CollectionViewDelegate {
public:
    // The page: the header and the table, which grows to its cards, scroll as one.
    std::shared_ptr<ui::ScrollView> scrollView;
    std::shared_ptr<ui::TableView> offerListView;
    std::shared_ptr<ui::CollectionView> walletData;
    std::shared_ptr<ui::View> bgView;
    std::shared_ptr<ui::Button> backBtn;
    std::shared_ptr<ui::Label> userName;
    std::shared_ptr<ui::Label> userLevel;
    std::shared_ptr<ui::ImageView> levelImg;
    std::shared_ptr<ui::View> rewardView;
    std::shared_ptr<ui::ImageView> scratchImg;
    std::shared_ptr<ui::ImageView> rewardImg;
    std::shared_ptr<ui::View> scratchView;
    std::shared_ptr<ui::View> noDataView;
    std::shared_ptr<ui::Label> loaderLbl;
    // The table's height: the cards set it to the table's content height.
    std::shared_ptr<ui::LayoutConstraint> heightConstraint;

    // The last app-info reply that succeeded, stamp campaigns dropped, and
    // the last wallet reply.
    std::optional<RuvoAppInfo> jsonData;
    std::optional<RuvoWalletModel> jsonWalletData;
    static constexpr double cellSpacingHeight = 10;
    // The banner picture whose size arrived last.
    std::shared_ptr<const graphics::Image> getImage;
    std::int64_t offerId = 0;
    // The terms of the last daily-offer, voucher or bonanza banner card built.
    std::string sendTncData;

    // GET v7/ruvo_app_info; its reply fills the screen. No reachability check.
    void loadAppInfo();
    // The height of `text` in a label of `width` with `font`, any number of
    // lines, word wrapped.
    static double labelHeight(const std::string& text, const graphics::Font& font, double width);

    void backAction();
    // Marks the app as terminated while an offers list existed.
    void appMovedToBackground();

    // Selection and routing (RuvoOffersVCSelection.cpp) -------------------

    // The check-in button of a check-in card; its tag is the card's section.
    // Without an event id it checks in, else it follows the offer's link.
    void checkInAction(ui::Button& sender);
    // The reward icon: the rewards screen, whose close buttons come back to
    // a fresh offers list.
    void rewardAction();
    // A background push's link, when this is the offers screen that appeared
    // last (BackgroundLinkObserver); a "userData" that is no string is ignored.
    void backgroundNotification(const notify::Notification& notification);
    // A card: the screen of its offer's type code. An index that is no
    // offer's does nothing.
    void didSelectRow(ui::TableView& tableView, ui::IndexPath indexPath) override;
    // A strip item: the transactions of its wallet entry.
    void didSelectItem(ui::CollectionView& collectionView, ui::IndexPath indexPath) override;

    // Table: one section per offer, one row each, a clear 10-point header above.
    int numberOfSections(ui::TableView& tableView) override;
    int numberOfRows(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& tableView, ui::IndexPath indexPath) override;
    std::optional<double> heightForRow(ui::TableView& tableView, ui::IndexPath indexPath) override;
    std::optional<double> heightForHeader(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::View> viewForHeader(ui::TableView& tableView, int section) override;

    // Wallet strip: one section, one balance per currency while the list flag is on.
    using ui::CollectionViewDataSource::numberOfSections;
    int numberOfItems(ui::CollectionView& collectionView, int section) override;
    std::shared_ptr<ui::CollectionViewCell> cellForItem(ui::CollectionView& collectionView,
        ui::IndexPath indexPath) override;
    std::optional<graphics::Size> sizeForItem(ui::CollectionView& collectionView, ui::IndexPath indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    // Each returns whether it took the reply as the screen's content.
    bool handleAppInfoReply(std::optional<RuvoAppInfo> reply);
    void applyAppInfo(const RuvoAppInfo& reply);
    void showOffers();
    // After a failed or empty-handed reply: a usable screen with what it holds.
    void recover();
    // Runs on the session's queue; `wallet` was begun on the main queue.
    static void loadWallet(const std::weak_ptr<RuvoOffersVC>& screen, LatestRequest::Ticket wallet);
    bool handleWalletReply(std::optional<RuvoWalletModel> reply);

    // The card of the offer, and the height rules, by type code.
    std::shared_ptr<ui::TableViewCell> quizCard(ui::TableView& tableView, ui::IndexPath indexPath,
        const RuvoOffers& offer);
    std::shared_ptr<ui::TableViewCell> checkinCard(ui::TableView& tableView, ui::IndexPath indexPath,
        const RuvoOffers& offer);
    std::shared_ptr<ui::TableViewCell> bannerCard(ui::TableView& tableView, ui::IndexPath indexPath,
        const RuvoOffers& offer);
    void keepTerms(const RuvoOffers& offer);
    double textRowHeight(const RuvoOffers& offer) const;
    double bannerRowHeight(const RuvoOffers& offer);
    void setHeightConstraint(double extra);

    std::shared_ptr<RuvoOffersVC> self();

    // Selection and routing (RuvoOffersVCSelection.cpp).
    void followClickAction(const RuvoOffers& offer, int section);
    void openBonanza();
    void openOfferDeeplink(const std::string& link);
    void requestCheckin();
    void handleCheckinReply(const OfferActionReply& reply);
    std::optional<BackgroundLinkObserver> m_backgroundLink;

    notify::Observation m_terminateObservation;
    // Each appearance (and each check-in) loads the app info, then the
    // wallet: a reply older than one shown is dropped.
    LatestRequest m_appInfoRequest;
    LatestRequest m_walletRequest;
    // Banner sizes by address once a picture arrived, and the addresses
    // being fetched.
    std::map<std::string, graphics::Size> m_bannerSizes;
    std::set<std::string> m_bannerFetches;
};

} // namespace ruvo
