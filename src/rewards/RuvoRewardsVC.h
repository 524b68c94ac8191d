#pragma once

#include "core/models/RuvoWalletModel.h"
#include "core/models/ScratchClaimReply.h"
#include "core/widgets/LatestRequest.h"
#include "core/widgets/ScratchDelegate.h"
#include "core/widgets/SpinnerAlert.h"
#include "rewards/RuvoRewards.h"

#include <ruvo/platform/graphics/Geometry.h>
#include <ruvo/platform/notify/Observation.h>
#include <ruvo/platform/ui/CollectionViewDataSource.h>
#include <ruvo/platform/ui/CollectionViewDelegate.h>
#include <ruvo/platform/ui/ViewController.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo::graphics {
class Image;
}
namespace ruvo::ui {
class Button;
class CollectionView;
class ImageView;
class Label;
class LayoutConstraint;
class ScrollView;
}

namespace ruvo {

class ScratchCard;

// The rewards screen: a header with the greeting, the opener's level, the
// user's referral code and the wallet strip, over a grid of the user's
// reward cards. Every appearance loads the first page again (GET
// v4/user_offers?page=1) and then the wallet; reaching the end of the grid
// asks for the page after the cards it holds (GET v3/user_offers), one
// request at a time. A first page or wallet reply older than one shown is
// dropped (LatestRequest), and so is a further page asked for before the
// latest first page.
// A card opens its panel (locked, to scratch, or its reward) or, as a
// scratched voucher, the voucher overlay; a card scratched past a fifth is
// reported (PUT scratch_user_offer/{ref}), one report at a time, and the
// reply shows what it won. Main thread.
class RuvoRewardsVC : public ui::ViewController,
                      public ui::CollectionViewDataSource,
                      public ui::CollectionViewDelegate,
                      public ScratchDelegate {
public:
    std::shared_ptr<ui::CollectionView> rewardsView;
    std::shared_ptr<ui::CollectionView> walletData;
    // The page: header, wallet strip and grid scroll as a whole.
    std::shared_ptr<ui::ScrollView> scrollView;
    std::shared_ptr<ui::View> bgView;
    std::shared_ptr<ui::Label> userName;
    std::shared_ptr<ui::Label> userLevel;
    std::shared_ptr<ui::ImageView> levelImg;
    std::shared_ptr<ui::View> walletView;
    std::shared_ptr<ui::View> roundCornerView;
    std::shared_ptr<ui::View> transparentView;
    std::shared_ptr<ui::Button> seeOffers;
    std::shared_ptr<ui::Button> seeOffersBtn;
    std::shared_ptr<ui::View> noDataView;
    std::shared_ptr<ui::View> themeColorView;
    // The scratch panel.
    std::shared_ptr<ui::View> unlockedDetail;
    std::shared_ptr<ui::View> unlockedInnerView;
    std::shared_ptr<ui::Label> unRefNum;
    std::shared_ptr<ui::Label> unMessage;
    std::shared_ptr<ui::Label> unDate;
    std::shared_ptr<ui::ImageView> unrewardImg;
    std::shared_ptr<ui::ImageView> unrewardSmileyImg;
    std::shared_ptr<ui::Label> unrewardPoints;
    std::shared_ptr<ScratchCard> scratchCard;
    // The locked panel.
    std::shared_ptr<ui::View> lockedDetail;
    std::shared_ptr<ui::Label> locRefNum;
    std::shared_ptr<ui::Label> locMessage;
    std::shared_ptr<ui::Label> lockedTitle;
    std::shared_ptr<ui::Label> locDate;
    std::shared_ptr<ui::Button> takeQuiz;
    std::shared_ptr<ui::ImageView> locScratchImg;
    // The reward panel.
    std::shared_ptr<ui::View> rewardDetail;
    std::shared_ptr<ui::Label> rewardRefNum;
    std::shared_ptr<ui::Label> rewardMessage;
    std::shared_ptr<ui::ImageView> rewardImg;
    std::shared_ptr<ui::ImageView> rewardSmileyImg;
    std::shared_ptr<ui::Label> rewardPoints;
    std::shared_ptr<ui::Label> rewardDate;
    // Shown while a further page loads; touches stay on meanwhile.
    std::shared_ptr<ui::Label> loaderLbl;
    // The share strip.
    std::shared_ptr<ui::View> whiteView;
    std::shared_ptr<ui::Label> referralCode;
    std::shared_ptr<ui::Button> shareIcon;
    std::shared_ptr<ui::Button> shareBtn;
    // The scratch-card cover's template, shown only while it is rendered.
    std::shared_ptr<ui::ImageView> scratchImg;
    std::shared_ptr<ui::ImageView> rewardimg;
    std::shared_ptr<ui::View> scratchView;
    // The grid's height; the page's scrolling content follows it.
    std::shared_ptr<ui::LayoutConstraint> heightConstraint;
    // The room under the wallet strip: 115 with the share strip, 10 without.
    std::shared_ptr<ui::LayoutConstraint> showShareConstraint;

    // The last first-page reply that succeeded (further pages are not kept)
    // and the last wallet reply.
    std::optional<RuvoRewards> jsonData;
    std::optional<RuvoWalletModel> jsonWalletData;
    // The last page the grid holds: 1 whenever a first page's cards replace
    // the grid's, then each further page appended.
    std::int64_t page = 1;
    std::string scratchPercentage;
    std::string refNumber;
    std::string unlockSCDeeplink;
    std::string checkLockedView;
    std::string checkScratchTouch;
    std::optional<std::string> stampIcon;
    std::optional<std::string> stampTitle;
    std::optional<std::string> previousRewardImg;
    std::int64_t getIndexPath = 0;
    std::int64_t offerId = 0;
    // The opening screen's level text and image.
    std::string levelData;
    // "yes": opened by the offers list's reward icon.
    std::string navigationInfo;
    std::string smileyCheck;
    std::shared_ptr<const graphics::Image> levelImgData;
    // The grid's cards, in grid order: the first page, then each further page.
    std::vector<RuvoUserOffer> userOffers;

    // GET v4/user_offers?page=1; paging starts over once it is shown. A
    // first page older than one shown is dropped. No reachability check.
    void loadUserOffers();
    // The paging trigger, for every scroll view of the screen: at rest at its
    // bottom with the last card on screen, the next page when there is one
    // and none is on its way; offline, the offline alert.
    void scrollViewDidEndDecelerating(ui::ScrollView& scrollView);

    // Tag 1: tells the host's listener "Rewards" and pops. Tags 2 and 3 (see
    // offers) tell it too and land on a fresh offers list: in place of the
    // one below when the offers list opened this screen ("yes"), else pushed
    // on the key window's root on a later turn. Other tags do nothing.
    void backAction(ui::Button& sender);
    void walletAction();
    // The quiz of the locked card's unlock link; the panel of that card
    // opens again from the reloaded list when the user comes back.
    void takeQuizAction();
    void shareAction();
    // Tag 1 the scratch panel (reported when touched), 2 the locked panel,
    // 3 the reward panel.
    void closeAction(ui::Button& sender);

    void scratchPercentageChanged(int percentage) override;
    // A lifted finger on this screen's scratch card.
    void methodOfScratchNotification();

    int numberOfItems(ui::CollectionView& collectionView, int section) override;
    std::shared_ptr<ui::CollectionViewCell> cellForItem(ui::CollectionView& collectionView,
        ui::IndexPath indexPath) override;
    std::optional<graphics::Size> sizeForItem(ui::CollectionView& collectionView, ui::IndexPath indexPath) override;
    void didSelectItem(ui::CollectionView& collectionView, ui::IndexPath indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    // The replies' handlers return whether they took the reply as the
    // content it asked for.
    bool handleUserOffersReply(std::optional<RuvoRewards> reply);
    void renderRewards();
    void loadRewardsWallet();
    bool handleRewardsWalletReply(std::optional<RuvoWalletModel> reply);
    void loadMoreUserOffers(std::int64_t nextPage);
    bool handleMoreUserOffersReply(std::optional<RuvoRewards> reply, std::int64_t nextPage);
    void appendRewardsPage(const RuvoRewards& reply, std::int64_t nextPage);
    // The panel of the card at getIndexPath again, from the list just loaded.
    void refreshOpenPanel();

    // The panels, filled from a card.
    void openCard(const RuvoUserOffer& card, bool tapped);
    // The backdrop and `panel` shown, the other panels hidden.
    void showOnly(const std::shared_ptr<ui::View>& panel);
    void showLockedPanel(const RuvoUserOffer& card);
    void showScratchPanel(const RuvoUserOffer& card);
    void showRewardPanel(const RuvoUserOffer& card);
    // Each panel as tall as its texts, centred on the screen.
    void layoutLockedPanel();
    void layoutScratchPanel();
    void layoutRewardPanel();

    // Scratching and its report.
    void reportWhenOnline();
    void reportScratch();
    void handleScratchReply(const ScratchClaimReply& reply);
    void showScratchedReward(const nlohmann::json& userOffer);
    void showScratchedVoucher(const nlohmann::json& userOffer);
    void hideScratchReward();
    void closeScratchPanel();
    void showServerMessage(const std::string& message);
    // The cover whole again, and nothing scratched to report.
    void resetScratchCard();
    void resetScratchCardLater();

    // Header pieces a first page and a further page fill alike.
    void showShareStrip(const RuvoRewards& reply);
    void showSeeOffers(const RuvoRewards& reply);
    void renderCover(const RuvoRewards& reply);
    // Grid cells by kind.
    std::shared_ptr<ui::CollectionViewCell> coverCell(ui::CollectionView& collectionView, ui::IndexPath indexPath,
        bool locked);
    std::shared_ptr<ui::CollectionViewCell> rewardCell(ui::CollectionView& collectionView, ui::IndexPath indexPath,
        const RuvoUserOffer& card);
    // heightConstraint, and the page's content below the header after it.
    void setGridHeight(double height);
    void setShareRoom(double room);
    void layoutPage();
    void scrollToTop();
    // Offline: the loader hidden and the offline alert, whose OK pops the screen.
    bool alertedOffline();

    std::shared_ptr<RuvoRewardsVC> self();
    // The line of a reward in points or a currency: "50 Points", "20 Coins".
    static std::string rewardLine(std::optional<std::int64_t> value, const std::optional<std::string>& rewardType);

    LatestRequest m_firstPageRequest;
    LatestRequest m_walletRequest;
    // The further pages of the cards the grid holds: each first page drops
    // those asked for before it.
    LatestRequest m_furtherPageRequest;
    // A further page is on its way.
    bool m_pageLoading = false;
    // A scratch report is on its way.
    bool m_reportPending = false;
    // The scratch panel's close waits for its card's report: the panel
    // closes with the reply unless the reward takes its place.
    bool m_closeAfterReport = false;
    notify::Observation m_scratchObservation;
    // The share link being generated: its alert goes with the screen.
    SpinnerAlert m_shareProgress;
};

} // namespace ruvo
