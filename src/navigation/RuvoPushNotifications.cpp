/*
 * Turns the payloads of push notifications into screens and pop-ups. A background payload is
 * followed by its deeplink alone, while a foreground payload leads to a toast, a scratch card or a
 * plain pop-up, depending on its reward_popup_data. The scratch card needs a request first: its
 * reply arrives on the session's queue and is stored and shown on the main queue. The public
 * display methods reach the same views without a payload.
 */
#include <ruvo/Ruvo.h>
#include <ruvo/platform/dispatch/MainQueue.h>
#include <ruvo/platform/json/Decoder.h>
#include <ruvo/platform/json/Members.h>
#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/net/URL.h>
#include <ruvo/platform/net/URLSession.h>
#include <ruvo/platform/notify/NotificationCenter.h>
#include <ruvo/platform/store/DefaultsStore.h>
#include <ruvo/platform/ui/Application.h>

#include "core/RuvoGate.h"
#include "core/RuvoUtility.h"
#include "core/ScreenPresenter.h"
#include "navigation/RuvoNotificationAlertView.h"
#include "navigation/RuvoNotificationScratchView.h"
#include "navigation/RuvoRewardPopupData.h"
#include "navigation/RuvoScratchPopupVC.h"

namespace ruvo {

namespace {

constexpr const char* kBackgroundNotification = "BackgroundNotification";
constexpr double kBackgroundLinkDelay = 1.0;

// The offers screen, then the link handed to it once it has had time to load.
void reopenOffersScreen(Ruvo& ruvo, const std::string& deeplink)
{
    ruvo.openRuvoStoryboard("RuvoOffersVC");
    // Returns at once; the closure copies the link because the caller's string may be gone when
    // the delay ends.
    dispatch::MainQueue::asyncAfter(kBackgroundLinkDelay, [deeplink] {
        notify::NotificationCenter::defaultCenter().post(
            kBackgroundNotification, nullptr, { { "userData", deeplink } });
    });
}

// Only http and https pages load in the voucher-link screen; any other link
// the system could open (a scheme the host registered) goes to the router,
// which knows the SDK's own actions.
bool opensAsWebPage(const std::string& deeplink)
{
    const auto url = net::URL::parse(deeplink);
    // The order matters: url is tested before it is dereferenced, and canOpenURL() is asked only
    // for web addresses.
    return url && url->isWebAddress() && ui::Application::shared().canOpenURL(deeplink);
}

// Makes a missing member and an empty text look the same; titleAndBody() reads the "aps" alert by
// pointer because it has to tell them apart.
std::string stringOrEmpty(const nlohmann::json& payload, const char* key)
{
    const auto* text = json::stringMember(payload, key);
    return text ? *text : "";
}

struct TitleAndBody {
    std::string title;
    std::string body;
};

// The alert of "aps" when there is one, which then must be complete; else
// the payload's own "title" and "message".
std::optional<TitleAndBody> titleAndBody(const nlohmann::json& payload)
{
    // A payload with just "title": "Hi" gives "Hi" and an empty body. Once "aps" is there, its
    // alert needs both parts: one with a title but no body gives nothing, even if the payload has
    // its own "title".
    const auto* aps = json::objectMember(payload, "aps");
    if (!aps)
        return TitleAndBody { stringOrEmpty(payload, "title"), stringOrEmpty(payload, "message") };
    const auto* alert = json::objectMember(*aps, "alert");
    const auto* title = alert ? json::stringMember(*alert, "title") : nullptr;
    const auto* body = alert ? json::stringMember(*alert, "body") : nullptr;
    if (!title || !body)
        return std::nullopt;
    return TitleAndBody { *title, *body };
}

// The pop-up data of a payload: the defaults without any, nothing for data of
// another shape. Text that is no JSON counts as none.
std::optional<RuvoRewardPopupData> rewardPopupData(const nlohmann::json& payload)
{
    // The member is itself a string holding JSON, so it is parsed separately from the payload.
    const auto* text = json::stringMember(payload, "reward_popup_data");
    if (!text)
        return RuvoRewardPopupData {};
    std::string error;
    auto value = json::parse(*text, &error);
    if (!value) {
        log::debug("Couldn't parse json " + error);
        return RuvoRewardPopupData {};
    }
    return json::Decoder::decodeValue<RuvoRewardPopupData>(*value);
}

void showScratchNotificationView(const RuvoNotificationScratch& reply, const std::string& title,
    const std::string& body, const std::string& refNum)
{
    // The closure sets the values that viewDidLoad() reads, so it has to run before the view
    // loads.
    ScreenPresenter::showOverKeyWindow<RuvoNotificationScratchView>("RuvoNotificationScratchView",
        [&](RuvoNotificationScratchView& view) {
            view.titleValue = title;
            view.descValue = body;
            view.refValue = refNum;
            const auto& offer = reply.user_offer;
            std::int64_t value = 0;
            std::string rewardType = "Points";
            if (offer) {
                // The chained assignment fills both the view's type and the local one. Without a
                // type in the reply the view's stays empty, and "Points" appears in the text only.
                if (offer->reward_type)
                    view.rewardTypeValue = rewardType = *offer->reward_type;
                if (offer->offer_title)
                    view.offerTitle = *offer->offer_title;
                if (offer->reward_title)
                    view.rewardTitle = *offer->reward_title;
                view.rewardImgValue = offer->reward_logo;
                // Kept as an optional, so that the view can tell a value of 0, its empty card,
                // from a missing one.
                view.value = offer->value;
                value = offer->value.value_or(0);
            }
            // A value of 50 without a type gives "50 Points"; no offer at all gives "0 Points".
            view.rewardValue = std::to_string(value) + " " + rewardType;
        });
}

// On the session's queue.
void handleScratchNotificationReply(const std::optional<std::string>& data, const std::string& title,
    const std::string& body, const std::string& refNum)
{
    if (!data)
        return;
    std::string error;
    auto decoded = json::Decoder::decode<RuvoNotificationScratch>(*data, &error);
    if (!decoded) {
        log::debug(error);
        return;
    }
    // Stored and shown in one main-queue step, so that a later reply cannot
    // come between.
    dispatch::MainQueue::async([reply = std::move(*decoded), title, body, refNum] {
        // Stored even when success is false; only the pop-up depends on it.
        Ruvo::sharedInstance().jsonData.set(reply);
        if (reply.success)
            showScratchNotificationView(reply, title, body, refNum);
    });
}

} // namespace

void Ruvo::handleBackgroundNotification(const nlohmann::json& userInfo)
{
    if (RuvoGate::refuses())
        return;
    const auto* link = json::stringMember(userInfo, "deeplink");
    if (!link)
        return;
    const std::string deeplink = *link;
    // This test comes before the stored state is read, so on this path a "KillState" stays in
    // place for a later notification.
    if (RUVO_CHECK_ROOT_VIEW.get() == "yes") {
        reopenOffersScreen(*this, deeplink);
        return;
    }
    auto& store = store::DefaultsStore::standard();
    // A stored state overrides the one in memory; without one, the value in memory stands.
    if (auto state = store.string("backgroundState"))
        RUVO_NOTIFICATION_STATE.set(*state);
    if (RUVO_NOTIFICATION_STATE.get() == "KillState") {
        // Cleared in memory and in the store alike: left in either, the next notification would
        // take this path again.
        RUVO_NOTIFICATION_STATE.set("");
        store.remove("backgroundState");
        store.synchronize();
        reopenOffersScreen(*this, deeplink);
        return;
    }
    if (opensAsWebPage(deeplink))
        openWebViewPage(deeplink);
    else
        handleNotification(deeplink);
}

void Ruvo::handleForegroundNotification(const nlohmann::json& userInfo)
{
    if (RuvoGate::refuses())
        return;
    // The flags are compared as text, so only the exact string "true" counts, not "TRUE" or "1".
    if (stringOrEmpty(userInfo, "reward_won") != "true")
        return;
    const auto popup = rewardPopupData(userInfo);
    if (!popup)
        return;
    // The toast wins when both flags are "true", and without a title nothing is shown, as the
    // return follows either way.
    if (popup->show_toast == "true") {
        // The toast is titled by the payload itself, never by "aps".
        if (const auto* title = json::stringMember(userInfo, "title"))
            displayNotificationToastView(*title, popup->button_text, popup->deeplink, popup->toast_duration);
        return;
    }
    const auto texts = titleAndBody(userInfo);
    if (!texts)
        return;
    if (popup->is_scratchable == "true")
        fetchScratchNotification(texts->title, texts->body, stringOrEmpty(userInfo, "ref_num"));
    else
        displayNotificationPopupView(texts->title, texts->body);
}

void Ruvo::displayNotificationPopupView(const std::string& title, const std::string& body)
{
    if (RuvoGate::refuses())
        return;
    // Copies go into the queued closure, since the references may have ended by then. The inner
    // closure can refer to those copies.
    dispatch::MainQueue::async([title, body] {
        ScreenPresenter::showOverKeyWindow<RuvoScratchPopupVC>("RuvoScratchPopupVC", [&](RuvoScratchPopupVC& popup) {
            popup.titleValue = title;
            popup.bodyValue = body;
        });
    });
}

// Shows nothing by itself: the view appears only after the offer has been fetched and reports
// success.
void Ruvo::displayNotificationScratchView(const std::string& title, const std::string& body, const std::string& refNum)
{
    if (RuvoGate::refuses())
        return;
    fetchScratchNotification(title, body, refNum);
}

void Ruvo::displayNotificationToastView(const std::string& title, const std::string& buttonText,
    const std::string& deeplink, std::int64_t duration)
{
    if (RuvoGate::refuses())
        return;
    dispatch::MainQueue::async([title, buttonText, deeplink, duration] {
        ScreenPresenter::showOverKeyWindow<RuvoNotificationAlertView>("RuvoNotificationAlertView",
            [&](RuvoNotificationAlertView& toast) {
                toast.titleValue = title;
                toast.deeplink = deeplink;
                toast.duration = duration;
                toast.btnText = buttonText;
            });
    });
}

void Ruvo::fetchScratchNotification(const std::string& title, const std::string& body, const std::string& refNum)
{
    if (RuvoGate::refuses())
        return;
    // One path segment whatever the reference holds: a "/", "?" or "#" in it
    // must not reach another endpoint.
    auto request
        = RuvoUtility::makeRequest("GET", MAIN_URL.get() + "v2/user_offers/" + net::URL::encodeComponent(refNum));
    auto task = net::URLSession::shared().dataTask(std::move(request),
        [title, body, refNum](std::optional<std::string> data, std::optional<net::URLResponse>,
            std::optional<net::URLError> error) {
            // An error outweighs data that came with it: the handler then gets nothing and no
            // pop-up appears. Title and body travel along from the notification, as the pop-up
            // takes them from there and not from the reply.
            handleScratchNotificationReply(error ? std::nullopt : std::move(data), title, body, refNum);
        });
    // The task is created suspended, so nothing is sent before this call.
    task->resume();
}

} // namespace ruvo
