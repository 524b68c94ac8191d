#pragma once

#include <ruvo/platform/graphics/AttributedString.h>
#include <ruvo/platform/graphics/Color.h>
#include <ruvo/platform/net/URLRequest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ruvo::ui {
class ViewController;
}

namespace ruvo {

struct Countdown;
struct TournamentShareFigures;

// Stateless helpers shared by every screen. Each group of members is
// implemented in its own source file, RuvoUtility<Group>.cpp.
class RuvoUtility {
public:
    RuvoUtility() = delete;

    // Requests (RuvoUtilityRequests.cpp) ---------------------------------

    // A request to the rewards server with the 60-second time-out and the
    // standard headers, X-EXT-UID included; the caller adds a body if it needs
    // one and starts it on net::URLSession::shared(), whose completion queue
    // runs the completion.
    static net::URLRequest makeRequest(std::string_view method, const net::URL& url);
    // `address` is Ruvo::MAIN_URL followed by a relative path. An address that
    // names no server (before start-up) or is no URL at all (a bad domain)
    // gives a request whose task fails with URLError::badURL.
    static net::URLRequest makeRequest(std::string_view method, std::string_view address);

    // The URL of `address`. Text that is no URL becomes a relative reference
    // (the text percent-encoded) that names no host, so that a task of it
    // fails with URLError::badURL and nothing is sent.
    static net::URL requestURL(std::string_view address);
    // The address up to its query: what a console line may show of a request
    // (queries carry the partner token and user ids).
    static std::string withoutQuery(std::string_view address);

    // One item of a query: its name as it stands, its value as text.
    struct QueryItem {
        std::string name;
        std::string value;
    };
    // `path` ("v1/web_games"), "?" and the items in order as name=value
    // joined by "&", each value percent-encoded as a query value ("+" as %2B,
    // "&" as %26, a blank as %20); the path and the names as they are. For
    // ScreenRequest, or after Ruvo::MAIN_URL for makeRequest.
    static std::string pathWithQuery(std::string_view path, const std::vector<QueryItem>& items);
    // "partner": the partner token.
    static QueryItem partnerItem();
    // "contact_number": the external user id as X-EXT-UID sends it
    // (reloadExternalUserId).
    static QueryItem contactNumberItem();

    struct HeaderOptions {
        // makeRequest sends X-EXT-UID, after reloading the stored user id;
        // sendJSONRequest does neither.
        bool sendExternalUserId = true;
        // What X-App-Data reports.
        std::string_view eventName {};
        std::string_view eventValue {};
        bool isInternalEvent = false;
    };
    // The standard headers, each added once in their fixed order, empty
    // values as empty headers.
    static void addStandardHeaders(net::URLRequest& request, const HeaderOptions& options);

    // App data (RuvoUtilityAppData.cpp) ----------------------------------

    // X-App-Data: the device, host and user as a JSON object, encrypted with
    // the settings "app_data_key" and "app_data_iv" and Base64-encoded; "" when
    // a setting is missing or of the wrong length, or the object cannot be
    // written (a text that is not UTF-8). Never logs.
    static std::string appData(std::string_view eventName, std::string_view eventValue, bool isInternal);
    // The address of the last interface in list order whose name is one of
    // the phone's Wi-Fi or cellular names, or "".
    static std::string deviceIPAddress();
    // The vendor identifier, kept for the installation.
    static std::string deviceIdentifier();
    // Ruvo::PACKAGE_NAME, else the host's bundle identifier, else nothing.
    static std::optional<std::string> packageName();
    // When Ruvo::RUVO_EXTERNAL_USER_ID is empty, takes the user id stored
    // under "ext_userid" into it. Gives the id as it stands after that, read
    // under the same lock: another thread emptying the static in between
    // cannot make a request lose the stored id.
    static std::string reloadExternalUserId();

    // Web-page settings (RuvoUtilityWebSettings.cpp) ---------------------

    // The identity and configuration a companion web page needs, as compact
    // JSON: 18 string members, none ever left out.
    static std::string webSettingsJSON(std::string_view segmentId);

    // Colours (RuvoUtilityColors.cpp) ------------------------------------

    // A theme colour text such as "#FF8800": trimmed, upper-cased, one
    // leading "#" dropped; anything but six characters then gives gray.
    // The six are read as hex digits up to the first that is none, so
    // "ZZZZZZ" gives black and "12ZZZZ" the colour of 0x12.
    static graphics::Color colorFromHex(std::string_view hex);
    // RUVO_COLOR_PRIMARY as it is at the call.
    static graphics::Color primaryColor();

    // Text (RuvoUtilityText.cpp) -----------------------------------------

    // Server HTML as styled text (HtmlText: no network, no scripts), then
    // Avenir 16 over the whole text in place of every font the HTML chose,
    // bold and italic included; links, colours, underlines and alignment
    // stay. Main thread.
    static graphics::AttributedString htmlAttributedText(std::string_view html);
    // Every "{score}", "{rank}", "{prize}" and "{prize_type}" replaced by the
    // figure in decimal (the prize type as it is); an absent figure by "".
    static std::string fillShareTemplate(std::string_view shareTemplate, const TournamentShareFigures& figures);
    // A figure of a reply in decimal; "" when the reply left it out.
    static std::string decimal(const std::optional<std::int64_t>& figure);
    // The value of the first query item named exactly `name`; nothing when
    // the link is no URL, or has no such item or one without "=".
    static std::optional<std::string> queryParameter(std::string_view link, std::string_view name);

    // Dates (RuvoUtilityDates.cpp) ---------------------------------------

    // A server timestamp ("2024-03-10T02:00:00.000+05:30") as "09 Mar 2024"
    // in UTC, or as "dd MMM yy hh:mm a" in India's time; month names and the
    // AM/PM marker in the device's locale. The timestamp is read the same
    // whatever the device's locale and calendar. "" when it does not parse.
    static std::string displayDate(std::string_view timestamp);
    static std::string displayDateTimeIST(std::string_view timestamp);
    // The hours (whole days included), minutes and seconds from the main
    // loop's now to a server timestamp, as the quiz and game countdowns show
    // them; nothing when it does not read.
    static std::optional<Countdown> hoursLeftUntil(std::string_view timestamp);

    // Views (RuvoUtilityViews.cpp) ---------------------------------------

    // A sheet with the message, in the primary theme colour with corners of
    // radius 15, presented (animated) from `controller` at once and dismissed
    // `seconds` later by the main queue. Main thread.
    static void showToast(const std::shared_ptr<ui::ViewController>& controller, const std::string& message, double seconds);

    // Deep links (RuvoUtilityDeepLinks.cpp) ------------------------------

    // Opens the screen that a deep-link action names. The first known action
    // the text contains (case-sensitive, anywhere in it) decides; a few are
    // known only to open nothing. Main thread only: the tournament web pages
    // are pushed at once, the other screens on a later turn of the main queue.
    static void routeDeepLink(std::string_view action);
};

} // namespace ruvo
