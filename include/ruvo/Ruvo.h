#pragma once

#include <ruvo/Guarded.h>
#include <ruvo/MessageValue.h>
#include <ruvo/RuvoNotificationScratch.h>
#include <ruvo/RuvoSDKClosedListener.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ruvo::graphics {
class Image;
}
namespace ruvo::ui {
class NavigationController;
class Window;
}

namespace ruvo {

class RuvoMessageTable;

// The one class through which a host drives the SDK. Hosts use the shared
// instance; its configuration is held in statics that every screen and every
// request reads, each a Guarded value because the URL session's queue writes
// some of them while the main thread reads them.
class Ruvo {
public:
    Ruvo() = default;
    Ruvo(const Ruvo&) = delete;
    Ruvo& operator=(const Ruvo&) = delete;

    // Created on first use, also when several threads get there at once; never released.
    static Ruvo& sharedInstance();

    // Page keys of the web-page forms of the page openers.
    const std::string OFFERS_PAGE { "offers_page" };
    const std::string REWARDS_PAGE { "rewards_page" };
    const std::string WALLET_PAGE { "wallet_page" };
    const std::string GIFT_CARDS_PAGE { "gift_cards_page" };
    const std::string REFERRAL_HISTORY_PAGE { "referral_history_page" };
    const std::string TRANSACTIONS_PAGE { "transactions_page" };
    const std::string TOURNAMENT_DETAIL_PAGE { "tournament_detail_page" };
    const std::string TOURNAMENT_HISTORY_PAGE { "tournament_history_page" };
    const std::string TOURNAMENT_LIST_PAGE { "tournament_list_page" };

    // The caller's public IP address as last found by the install tracking.
    Guarded<std::string> publicIp;
    // The last scratch-card notification reply that decoded.
    Guarded<std::optional<RuvoNotificationScratch>> jsonData;
    Guarded<std::shared_ptr<ui::Window>> window;
    // The host's SDK-closed listener, held strongly.
    Guarded<std::shared_ptr<RuvoSDKClosedListener>> delegate;

    // Configuration, one value per process.
    static constinit inline Guarded<std::string> RUVO_PARTNER_TOKEN;
    static constinit inline Guarded<std::string> RUVO_EXTERNAL_USER_ID;
    static constinit inline Guarded<std::string> RUVO_USER_TOKEN;
    static constexpr std::int64_t RUVO_ENVIRONMENT_PRODUCTION = 1;
    static constexpr std::int64_t RUVO_ENVIRONMENT_STAGING = 0;
    // "PRODUCTION" or "STAGE" once start-up accepted an environment.
    static constinit inline Guarded<std::string> ENVIRONMENT;
    static constinit inline Guarded<std::string> PACKAGE_NAME;
    static constinit inline Guarded<std::string> SEGMENT_ID;
    // Hex colour texts.
    static constinit inline Guarded<std::string> RUVO_COLOR_PRIMARY;
    static constinit inline Guarded<std::string> RUVO_COLOR_PRIMARY_DARK;
    static constinit inline Guarded<std::string> RUVO_REFERRAL_CODE;
    static constinit inline Guarded<std::optional<std::string>> RUVO_USER_NAME;
    // The absolute address of the web page the web-page screen loads next.
    static constinit inline Guarded<std::optional<std::string>> PAGE_TO_OPEN;
    static inline Guarded<std::string> LABEL_TEXT { "Loading Offers..." };
    static inline Guarded<std::string> CHECK_BACK_CLICK { "no" };
    // The API base address, ending in "/api/"; every request address is this
    // followed by a relative path.
    static constinit inline Guarded<std::string> MAIN_URL;
    // The built-in API addresses: the settings "production_api_url" and "staging_api_url".
    static std::string PRODUCTION_URL();
    static std::string STAGE_URL();
    // The host's own production and staging domains; read only by start-up.
    static constinit inline Guarded<std::string> RUVO_CLIENT_BASE_URL;
    static constinit inline Guarded<std::string> RUVO_CLIENT_BASE_STAGE_URL;
    static constinit inline Guarded<std::shared_ptr<const graphics::Image>> scratchCardImage;
    static constinit inline Guarded<std::shared_ptr<ui::NavigationController>> navigationController;
    static constinit inline Guarded<std::string> RUVO_CHECK_ROOT_VIEW;
    // Prefill values of the redemption screen.
    static constinit inline Guarded<std::optional<std::string>> acctnumber;
    static constinit inline Guarded<std::optional<std::string>> ifscNum;
    static constinit inline Guarded<std::optional<std::string>> acctname;
    static constinit inline Guarded<std::optional<std::string>> upiIdNum;
    // Columns of the rewards grid, as text.
    static constinit inline Guarded<std::optional<std::string>> scratchCardCount;
    static constinit inline Guarded<std::string> RUVO_NOTIFICATION_STATE;

    // Reaches an operation by its message name, e.g.
    // perform("setUserWithExternalUserId:onComplete:", { "u-1", [](bool ok) { ... } }).
    // Gives the operation's result (empty when it returns nothing), or nothing
    // at all, with a console line, when the name is unknown or the arguments
    // do not fit the operation.
    std::optional<MessageValue> perform(std::string_view name, const std::vector<MessageValue>& arguments = {});

    std::string getFrameworkVersion() const;
    std::int64_t production() const;
    std::int64_t staging() const;

    // Start-up: the partner token, the environment (production() or
    // staging()) and the API base address. An empty token changes nothing.
    void initSDK(const std::string& partnerToken, std::int64_t environment);
    void initSDK(const std::string& partnerToken, std::int64_t environment, const std::string& themeColorPrimary,
        const std::string& themeColorPrimaryDark);
    void setThemeColor(const std::string& colorPrimary, const std::string& colorPrimaryDark);

    void setReferralCode(const std::string& referralCode);
    std::string getReferralCode() const;
    void setSegmentId(const std::string& segementId);
    std::string getSegmentId() const;
    void setPackage(const std::string& packageName);
    std::string getPackage() const;
    // Read at the next start-up only.
    void setBaseRuvoDomain(const std::string& domain);
    void setBaseStageRuvoDomain(const std::string& domain);
    void setBankDetails(const std::string& accountNumber, const std::string& ifscCode,
        const std::string& accountHolderName);
    void setUPI(const std::string& upiId);
    void setRewardGridSpanCount(const std::string& count);

    // Page opening (src/navigation/RuvoPageOpening.cpp).
    //
    // Nib forms: on the main thread, at once. The screen is created from its
    // nib and pushed, animated, on the host's navigation controller, whose bar
    // is hidden first. The segmentId forms store SEGMENT_ID before anything else.
    void openRuvoOffersPage(const std::shared_ptr<ui::NavigationController>& navigationController);
    void openRuvoOffersPage(const std::shared_ptr<ui::NavigationController>& navigationController,
        const std::string& segmentId);
    void openRuvoRewardsPage(const std::shared_ptr<ui::NavigationController>& navigationController);
    void openRuvoRewardsPage(const std::shared_ptr<ui::NavigationController>& navigationController,
        const std::string& segmentId);
    void openRuvoWalletPage(const std::shared_ptr<ui::NavigationController>& navigationController);
    void openRuvoWalletPage(const std::shared_ptr<ui::NavigationController>& navigationController,
        const std::string& segmentId);
    void openRuvoTransactionsPage(const std::shared_ptr<ui::NavigationController>& navigationController);
    void openRuvoTransactionsPage(const std::shared_ptr<ui::NavigationController>& navigationController,
        const std::string& segmentId);
    void openRuvoStampsPage(const std::shared_ptr<ui::NavigationController>& navigationController);
    void openRuvoStampsPage(const std::shared_ptr<ui::NavigationController>& navigationController,
        const std::string& segmentId);
    void openRuvoGiftCardsPage(const std::shared_ptr<ui::NavigationController>& navigationController);
    void openRuvoGiftCardsPage(const std::shared_ptr<ui::NavigationController>& navigationController,
        const std::string& segmentId);
    void openRuvoReferralHistoryPage(const std::shared_ptr<ui::NavigationController>& navigationController);
    void openRuvoReferralHistoryPage(const std::shared_ptr<ui::NavigationController>& navigationController,
        const std::string& segmentId);
    // The games list with `title` as its title.
    void openRuvoGamesListPage(const std::shared_ptr<ui::NavigationController>& navigationController,
        const std::string& title);
    void openRuvoGamesListPage(const std::shared_ptr<ui::NavigationController>& navigationController,
        const std::string& title, const std::string& segmentId);
    // The tournament detail of `gameId`; `userName` replaces RUVO_USER_NAME.
    void openRuvoGameDetailsPage(const std::shared_ptr<ui::NavigationController>& navigationController,
        std::int64_t gameId, const std::string& userName);
    void openRuvoGameDetailsPage(const std::shared_ptr<ui::NavigationController>& navigationController,
        std::int64_t gameId, const std::string& userName, const std::string& segmentId);
    void openRuvoGameHistoryPage(const std::shared_ptr<ui::NavigationController>& navigationController,
        const std::string& prizeType);
    void openRuvoGameHistoryPage(const std::shared_ptr<ui::NavigationController>& navigationController,
        const std::string& prizeType, const std::string& segmentId);
    // The quiz screens; each pair is one operation under two names. The quiz
    // home and history get the translucent black bar.
    void openRuvoQuizListPage(const std::shared_ptr<ui::NavigationController>& navigationController);
    void openRuvoQuizListViewController(const std::shared_ptr<ui::NavigationController>& navigationController);
    void openRuvoQuizQuestionsPage(const std::shared_ptr<ui::NavigationController>& navigationController);
    void openRuvoQuizQuestionViewController(const std::shared_ptr<ui::NavigationController>& navigationController);
    void openRuvoQuizViewController(const std::shared_ptr<ui::NavigationController>& navigationController);
    void openRuvoQuizPage(const std::shared_ptr<ui::NavigationController>& navigationController);
    void openRuvoQuizHistoryPage(const std::shared_ptr<ui::NavigationController>& navigationController);
    void openRuvoQuizHistoryViewController(const std::shared_ptr<ui::NavigationController>& navigationController);
    void openRuvoInviteDetailsPage(const std::shared_ptr<ui::NavigationController>& navigationController);

    // Storyboard forms: from any thread. The scene of the storyboard "Ruvo"
    // named after the screen's class is pushed, without animation, on the key
    // window's root navigation controller on a later turn of the main queue,
    // after the caller has returned; a segmentId is stored before that.
    // Without a key window whose root is a navigation controller, or for an
    // unknown scene, nothing is pushed (one console line).
    void openRuvoStoryboard(const std::string& viewName);
    void openOffersPage();
    void openOffersPage(const std::string& segmentId);
    void openRewardsPage();
    void openRewardsPage(const std::string& segmentId);
    void openWalletPage();
    void openWalletPage(const std::string& segmentId);
    void openReferralHistoryPage();
    void openGiftCardPage();
    void openBonanzaPage();
    // The games list, tournament detail and games history scenes, despite the names.
    void openQuizListPage();
    void openQuizListDetailPage();
    void openQuizHistoryPage();
    // The voucher-link web page screen on `urlData`.
    void openWebViewPage(const std::string& urlData);
    void openInviteAndEarnPage(std::int64_t offerId);
    void openInviteDetailsPage(std::int64_t offerId);
    // `headerColor` is a hex colour text.
    void openRuvoCustomInviteAndEarnVC(std::int64_t offerId, const std::string& headerColor);
    void openRuvoChallengesPage(std::int64_t offerId);
    // The transactions of the currency labelled `rewardType` (all for "").
    void openTransactionPage(const std::string& rewardType);

    // Web pages (src/navigation/RuvoWebPages.cpp). Each form chooses a page of
    // the companion web site (the setting "web_page_host") and shows it in the
    // web page screen: the forms without a navigation controller push it at
    // once, without animation, on the key window's root navigation controller
    // (openStoryboard()); the others push it, animated, on the one given,
    // whose bar is hidden first. Main thread only. A segmentId is stored in
    // SEGMENT_ID before anything else.
    void openWebOffersPage();
    void openWebOffersPage(const std::shared_ptr<ui::NavigationController>& navigationController);
    void openWebOffersPage(const std::string& segmentId);
    void openWebOffersPage(const std::string& segmentId,
        const std::shared_ptr<ui::NavigationController>& navigationController);
    void openWebRewardsPage();
    void openWebRewardsPage(const std::shared_ptr<ui::NavigationController>& navigationController);
    void openWebWalletPage();
    void openWebWalletPage(const std::shared_ptr<ui::NavigationController>& navigationController);
    void openWebReferralHistoryPage();
    void openWebReferralHistoryPage(const std::shared_ptr<ui::NavigationController>& navigationController);
    void openWebGiftCardsPage();
    void openWebGiftCardsPage(const std::shared_ptr<ui::NavigationController>& navigationController);
    void openWebTransactionPage();
    void openWebTransactionPage(const std::shared_ptr<ui::NavigationController>& navigationController);
    void openTournamentsListPage();
    void openTournamentsListPage(const std::shared_ptr<ui::NavigationController>& navigationController);
    void openTournamentsDetailPage();
    void openTournamentsDetailPage(const std::shared_ptr<ui::NavigationController>& navigationController);
    void openTournamensHistoryPage();
    void openTournamensHistoryPage(const std::shared_ptr<ui::NavigationController>& navigationController);
    // The web page screen on the page chosen last (PAGE_TO_OPEN), at once, as
    // the forms above without a navigation controller do.
    void openStoryboard();

    // Deep links (src/navigation/RuvoDeepLinks.cpp): the screen an action
    // string such as "ruvo_wallet" names, by substring, the first known
    // action in a fixed order deciding; an unknown action does nothing. Most
    // screens are pushed on a later turn of the main queue, the tournament web
    // pages at once: main thread only.
    void openDeepLink(const std::string& action);
    // The same for the deep link of a push payload.
    void handleNotification(const std::string& userInfo);

    // Replaces the listener told when the user leaves a top-level screen.
    void setSDKClosedListener(std::shared_ptr<RuvoSDKClosedListener> ruvosdkclosedlistener);
    // Web pages: the identity and configuration a page the host shows itself
    // needs, as JSON text; for the segment `segmentId`, or SEGMENT_ID when it
    // is empty. Holds the partner token: not for logs.
    std::string getHeadersDataForWebView(const std::string& segmentId) const;

private:
    friend class RuvoMessageTable;

    void initializeSDK(const std::string& partnerToken, std::int64_t environment);

    // Web pages: stores the address and loading text of a page for the next
    // web page screen; the screen pushed on a host's navigation controller.
    void selectWebPage(const std::string& pageName);
    void pushWebViewController(const std::shared_ptr<ui::NavigationController>& navigationController);
};

} // namespace ruvo
