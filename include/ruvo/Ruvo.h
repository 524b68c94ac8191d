#pragma once

#include <ruvo/Guarded.h>
#include <ruvo/MessageValue.h>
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
struct RuvoNotificationScratch;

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
    // The last scratch-card notification reply.
    Guarded<std::shared_ptr<RuvoNotificationScratch>> jsonData;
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

    // Web pages: the identity and configuration a page the host shows itself
    // needs, as JSON text; for the segment `segmentId`, or SEGMENT_ID when it
    // is empty. Holds the partner token: not for logs.
    std::string getHeadersDataForWebView(const std::string& segmentId) const;

private:
    friend class RuvoMessageTable;

    void initializeSDK(const std::string& partnerToken, std::int64_t environment);
};

} // namespace ruvo
