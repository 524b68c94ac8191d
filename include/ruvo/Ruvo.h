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
    constexpr Ruvo() = default;
    Ruvo(const Ruvo&) = delete;
    Ruvo& operator=(const Ruvo&) = delete;

    // The one instance: there from the process's start (nothing is built or
    // locked to reach it, whichever thread gets there first, a forked
    // child's included) and never released.
    static Ruvo& sharedInstance();

    // Page keys of the web-page forms of the page openers.
    static constexpr std::string_view OFFERS_PAGE = "offers_page";
    static constexpr std::string_view REWARDS_PAGE = "rewards_page";
    static constexpr std::string_view WALLET_PAGE = "wallet_page";
    static constexpr std::string_view GIFT_CARDS_PAGE = "gift_cards_page";
    static constexpr std::string_view REFERRAL_HISTORY_PAGE = "referral_history_page";
    static constexpr std::string_view TRANSACTIONS_PAGE = "transactions_page";
    static constexpr std::string_view TOURNAMENT_DETAIL_PAGE = "tournament_detail_page";
    static constexpr std::string_view TOURNAMENT_HISTORY_PAGE = "tournament_history_page";
    static constexpr std::string_view TOURNAMENT_LIST_PAGE = "tournament_list_page";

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
    // With no address for the environment (no domain set, no API address in
    // the settings) every later request fails: one console line says so.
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

    // Page opening.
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
    // The games list. `title` becomes the view controller's standard title,
    // which the screen does not show: its header stays empty (a game offer of
    // the offers list fills it with the offer's title instead).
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

    // Web pages. Each form chooses a page of the companion web site (the
    // setting "web_page_host") and shows it in the web page screen: the forms
    // without a navigation controller push it at once, without animation, on
    // the key window's root navigation controller (openStoryboard()); the
    // others push it, animated, on the one given, whose bar is hidden first.
    // Main thread only. A segmentId is stored in SEGMENT_ID before anything
    // else.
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

    // Deep links: the screen an action string such as "ruvo_wallet" names, by
    // substring, the first known action in a fixed order deciding; an unknown
    // action does nothing. Most screens are pushed on a later turn of the main
    // queue, the tournament web pages at once: main thread only.
    void openDeepLink(const std::string& action);
    // The same for the deep link of a push payload.
    void handleNotification(const std::string& userInfo);

    // Push notifications. The host forwards each payload (its user info, a JSON
    // object) unchanged; none of these reports anything back.
    //
    // A payload the user opened from outside the app, on the main thread:
    // its string "deeplink" reopens the offers screen when the user had left
    // it open (RUVO_CHECK_ROOT_VIEW "yes", or the stored "backgroundState"
    // "KillState", which is consumed), and one second later hands it the
    // link as the notification "BackgroundNotification" {"userData": link};
    // otherwise an http or https link the system can open shows in the
    // voucher-link screen and any other goes to handleNotification.
    void handleBackgroundNotification(const nlohmann::json& userInfo);
    // A payload that arrived while the app was in front, from any thread:
    // only with "reward_won" "true". Its "reward_popup_data" (a JSON object
    // in a string) chooses the toast, the scratch view (for "ref_num") or,
    // by default, the scratch-card pop-up, titled by "aps"'s alert or else
    // the top-level "title" and "message"; a payload of another shape shows
    // nothing.
    void handleForegroundNotification(const nlohmann::json& userInfo);
    // The three pop-ups over the key window, from any thread: on a later turn
    // of the main queue, nothing without a key window. The scratch view comes
    // once the reward of `refNum` (GET v2/user_offers/{refNum}) has loaded
    // with success true; the last reply that decoded stays in jsonData. The
    // toast goes after `duration` milliseconds, in whole seconds.
    void displayNotificationPopupView(const std::string& title, const std::string& body);
    void displayNotificationScratchView(const std::string& title, const std::string& body, const std::string& refNum);
    void displayNotificationToastView(const std::string& title, const std::string& buttonText,
        const std::string& deeplink, std::int64_t duration);

    // Replaces the listener told when the user leaves a top-level screen.
    void setSDKClosedListener(std::shared_ptr<RuvoSDKClosedListener> ruvosdkclosedlistener);
    // Web pages: the identity and configuration a page the host shows itself
    // needs, as JSON text; for the segment `segmentId`, or SEGMENT_ID when it
    // is empty. Holds the partner token: not for logs.
    std::string getHeadersDataForWebView(const std::string& segmentId) const;

    // Events, identity, install tracking, profile, login, segments, push token.
    //
    // Common rules: an operation whose required text is empty does nothing
    // and never calls back. Before sending, the network is checked: offline,
    // nothing is sent and onComplete(false) runs at once on the caller's
    // thread. Otherwise onComplete runs exactly once on the URL session's
    // completion queue, never on the main thread. That queue runs one
    // completion at a time, the screens' too: a completion must not block on
    // the SDK (wait for another call's answer: it never comes) or on the main
    // thread; it starts the next call, or posts its work to the main queue.
    // An empty onComplete is
    // the same as the form without one. A text that cannot be sent (not
    // UTF-8; in a user id or segment id, which go into headers, a line break
    // or NUL) is refused before anything is stored: one console line naming
    // the operation, nothing sent, onComplete(false) at once. The same holds
    // for setSegmentId, setPackage, initSDK's partner token and the page
    // openers' segmentId, which then open nothing. The install tracking below
    // and the process's end are the other exceptions to "exactly once".
    //
    // The process's end (main has returned, or exit() is called): nothing new
    // is sent, and what was set off before is given one bounded time (two
    // seconds in all) to reach the server and land; what is still on its way
    // then is abandoned, said in one console line. No completion is called
    // once the end has begun: host code run after main has returned would
    // find main's locals and the host's statics gone. The one already
    // running may finish within the bound; one that never returns is left
    // running, said in a line. A host that wants its completions settles
    // before it ends (the README's settle loop). The end begins as the main
    // thread's thread_locals made before the SDK was loaded go, before any
    // static's destructor: those made later, and destructors registered with
    // the C library later, go first, and what they send is set off before
    // the end. An operation called once the end has begun (from an exit
    // handler, a static's destructor, a completion) sends nothing: one
    // console line (the first ten are named, then one line says the rest are
    // not), onComplete(false) at once on the caller's thread. Every request
    // counts as settled from the end's start, so a settle loop on
    // URLSession::shared().isIdle() ends at once. The process is ended from
    // the main thread: a completion that decides to end it posts that to the
    // main queue, for exit() on the completion queue runs the exit handlers
    // there, while the main thread may still draw with what they free. A
    // main thread that ends by pthread_exit() while the host's other threads
    // go on ends the SDK too, said in one console line: what is on its way
    // is given the same bound, without its completion, and the SDK's threads
    // then stop, so that the process ends with the host's last thread; an
    // operation called later is refused as at the end.
    //
    // Children. A child forked while the SDK is in use (once any operation
    // of the facade, the settings, reachability, the run loop or the URL
    // session has been used) has none of the SDK's threads: it ends at once, waiting for none of them, and
    // every operation it calls is refused before it takes any lock, whatever
    // a thread of the parent held at the fork: nothing stored or sent,
    // onComplete(false) (a getter's failure result; perform() gives nothing)
    // at once on its thread, without a console line; the parent's requests
    // count as settled in it, and its settle loop ends at once, whatever a
    // thread of the parent was making. Such a child should exec or end;
    // nothing else of the SDK is for it. A child forked before the SDK was
    // used, such as a daemon that forks before it starts the SDK (or sets
    // its settings), uses it as a new process would. Every descriptor the SDK opens is closed on exec: a program the
    // host starts is handed none of them (libcurl's own pairs of local
    // sockets, which it makes without the flag, excepted). The SDK touches
    // no descriptor of the host's.
    //
    // Exceptions. A task on the main queue (the host's, or a timer's
    // callback) that throws ends the pump that runs it: the exception reaches
    // the pump's caller, and the tasks after it stay queued, in order, for
    // the next pump (RunLoop.h). A completion must not throw: the completion
    // queue's thread has no caller to hand it to, and the process ends as a
    // thread's uncaught exception ends it.

    // Events: POST v1/track_ruvo_event {"key", "value"}. The JSON forms send
    // the value's compact JSON text as the "value" string; a value that cannot
    // be written as JSON sends nothing and gives onComplete(false) at once.
    void sendEvent(const std::string& key, const std::string& value);
    void sendEvent(const std::string& key, const std::string& value, Completion onComplete);
    void sendEventWithJson(const std::string& key, const nlohmann::json& value);
    void sendEventWithJson(const std::string& key, const nlohmann::json& value, Completion onComplete);
    // Reply handlers of every request to the event endpoint, called with the
    // outcome of RuvoNetworkCalls::sendJSONRequest. The first decodes and
    // drops; the second reports true only for a RuvoEvent whose success is true.
    static void handleEventReply(bool success, const std::string& data);
    static void handleEventReplyWithCompletion(bool success, const std::string& data, const Completion& onComplete);

    // Install tracking, at most once per installation (the stored flag
    // "referral_sent"): the address of a browsing-web activity, else a
    // fingerprint digest of the device and its public IP, is reported as the
    // event "install", then kept in RUVO_REFERRAL_CODE and handed to
    // onComplete(success, value). The fingerprint blocks the caller for the
    // public IP lookup (settings "ip_echo_url", "ip_lookup_timeout"). Before
    // start-up has set MAIN_URL nothing is sent, onComplete(false, value)
    // runs at once and the flag stays unset, so a later tracking still reports.
    // Once the installation is tracked these return at once and never call
    // onComplete, so that a host's install attribution cannot run twice: the
    // other exception to onComplete running exactly once.
    void startReferralTracking(const UserActivity& userActivity, TextCompletion onComplete);
    void startReferralTracking(TextCompletion onComplete);
    // The fingerprint and its install event on every call, with neither the
    // flag nor RUVO_REFERRAL_CODE.
    void getReferrerLink(TextCompletion onComplete);
    // Start-up, then the tracking, whatever the token: once the installation
    // is tracked, onComplete is never called.
    void initSDK(const std::string& partnerToken, std::int64_t environment, TextCompletion onComplete);
    void initSDK(const UserActivity& userActivity, const std::string& partnerToken, std::int64_t environment,
        TextCompletion onComplete);

    // User identification: the id (kept in RUVO_EXTERNAL_USER_ID and stored
    // under "ext_userid") or the token (RUVO_USER_TOKEN), reported as
    // "set_user" or "set_token". The segment forms store SEGMENT_ID first,
    // even when the id or token is empty.
    void setUser(const std::string& externalUserId);
    void setUser(const std::string& externalUserId, Completion onComplete);
    void setUser(const std::string& externalUserId, const std::string& segmentId);
    void setUser(const std::string& externalUserId, const std::string& segmentId, Completion onComplete);
    // Stores the id under "ext_userid" only, an empty one included; sends nothing.
    void saveUserIdLocally(const std::string& externalUserId);
    void setUserToken(const std::string& userToken);
    void setUserToken(const std::string& userToken, Completion onComplete);
    void setUserToken(const std::string& userToken, const std::string& segmentId);
    void setUserToken(const std::string& userToken, const std::string& segmentId, Completion onComplete);

    // New users: as above, reported as "set_new_user" or "set_new_token";
    // with a RUVO_REFERRAL_CODE the value is the JSON text
    // {"ext_uid" or "user_token", "referral_code"}. Only
    // setNewUser(externalUserId, onComplete) stores "ext_userid".
    void setNewUser(const std::string& externalUserId);
    void setNewUser(const std::string& externalUserId, Completion onComplete);
    void setNewUser(const std::string& externalUserId, const std::string& segmentId);
    void setNewUser(const std::string& externalUserId, const std::string& segmentId, Completion onComplete);
    void setNewUserToken(const std::string& userToken);
    void setNewUserToken(const std::string& userToken, Completion onComplete);
    void setNewUserToken(const std::string& userToken, const std::string& segmentId);
    void setNewUserToken(const std::string& userToken, const std::string& segmentId, Completion onComplete);

    // Profile: PUT v1/set_user_name, v1/set_display_name, v1/set_contact_number
    // with one member. Both names go to RUVO_USER_NAME, also offline.
    void setUserName(const std::string& userName);
    void setUserName(const std::string& userName, Completion onComplete);
    void setDisplayName(const std::string& userName);
    void setDisplayName(const std::string& userName, Completion onComplete);
    void setContactNumber(const std::string& contactNumber);
    void setContactNumber(const std::string& contactNumber, Completion onComplete);
    // Reply handlers of the profile updates (RuvoUserDataModel): the first
    // decodes and drops; the second reports the decoded success, else false.
    static void handleUserReply(bool success, const std::string& data);
    static void handleUserReplyWithCompletion(bool success, const std::string& data, const Completion& onComplete);

    // Login: POST login_user. A successful reply stores the id and name the
    // request sent ("Ruvo_User_Id", "Ruvo_User_Name"); logging in that pair
    // again answers true at once, sending nothing and checking no network.
    void loginUser(const std::string& externalUserId, const std::string& userName, Completion onComplete);
    // True only for a JSON object whose "success" is true; then stores the pair.
    static void handleLoginReply(bool success, const std::string& data, const std::string& externalUserId,
        const std::string& userName, const Completion& onComplete);
    // POST add_segment. True when a reply arrived, unless it is an object
    // whose "success" is false.
    void addUserToSegment(const std::string& segmentTitle, const std::string& segmentKey, Completion onComplete);
    // POST set_firebase_token without a network check, unless the token is
    // the one stored under "Ruvo_Fcm_Token", which a reply with success true
    // stores. The outcome goes to the console only.
    void sendFcmTokenToServer(const std::string& fcmToken);
    // Data getters ------------------------------------------------------------
    //
    // Each sends one GET to MAIN_URL, with the caller's value percent-encoded,
    // and calls back exactly once, on the URL session's completion queue
    // (never the main thread; a completion must not block on the SDK or the
    // main thread, as above), whatever the reply's status. A reply that never
    // came or does not decode gives the failure result noted below (the
    // decoding error goes to the console). No reachability check, no state.

    // (the reply's success, the code as passed in).
    void verifyReferralCode(const std::string& referralCode, TextCompletion onComplete) const;
    // (true, [referral_link, referral_message, share_message]) when the reply
    // has share data, else (success, ["", "", message]).
    void getShareData(TextsCompletion onComplete) const;
    // (true, [referral_link, referral_message, share_message]), else (false, [""]).
    void getShareData(std::int64_t offerId, TextsCompletion onComplete) const;
    // (true, referral_count or 0), else (false, 0).
    void getReferralCount(NumberCompletion onComplete) const;
    // (true, [total, scratched, unscratched, locked]), else (false, [0]).
    void getScratchCardCount(NumbersCompletion onComplete) const;
    // (true, "", participants count, winners, previous winners): each list a
    // compact JSON array of rows {rank, score, user_name, extra_data_label,
    // extra_data_value}, all strings; else (false, "Error fetching data", 0,
    // "", ""). An empty tag calls back at once, before returning, with
    // (false, "Please provide tag", 0, "", "") and sends nothing.
    void getPreviousLeaderboardWinners(const std::string& tag, LeaderboardCompletion onComplete) const;
    // As getPreviousLeaderboardWinners, each list led by an empty object {}.
    void getLeaderboardParticipants(const std::string& tag, LeaderboardCompletion onComplete) const;
    // (true, [balance, total_credit, total_debit]), else (false, [0]).
    void getWalletBalance(const std::string& walletLabel, NumbersCompletion onComplete) const;
    // (true, [name, ext_uid, extra_data]), else (false, [""]).
    void getReferrerDetails(TextsCompletion onComplete) const;
    // (true, [live_offers_count, participated_offers_count]), else (false, [0]).
    void getOffersCount(NumbersCompletion onComplete) const;

private:
    friend class RuvoMessageTable;

    void initializeSDK(const std::string& partnerToken, std::int64_t environment);

    // Send-only forms of the new-user events: no empty-argument rule, nothing stored.
    void sendSetNewUserData(const std::string& externalUserId, Completion onComplete);
    void sendSetNewUserTokenData(const std::string& userToken, Completion onComplete);
    // Web pages: stores the address and loading text of a page for the next
    // web page screen; the screen pushed on a host's navigation controller.
    void selectWebPage(std::string_view pageName);
    void pushWebViewController(const std::shared_ptr<ui::NavigationController>& navigationController);

    // Push notifications: loads the reward a scratchable push names, then
    // shows the scratch view when the reply says success.
    void fetchScratchNotification(const std::string& title, const std::string& body, const std::string& refNum);
};

} // namespace ruvo
