#pragma once

#include <ruvo/platform/web/FrameInfo.h>

#include <memory>
#include <optional>

namespace ruvo::net {
class URL;
}
namespace ruvo::ui {
class ViewController;
}
namespace ruvo::web {
class ScriptMessageHandler;
class WebView;
struct ScriptMessage;
}

namespace ruvo {

// The script bridge of the screens that show a companion web page: the page
// posts {"action": …} to the handler "handleMessage" and the screen goes
// back, opens a quiz screen or shares a text. A page can also be one the
// user followed to another site, or one with frames of others, so the bridge
// obeys the main frame of the page the screen opened only, and, for a screen
// that hands the page the settings, only when that page came over https.
// Main thread.
class WebPageBridge {
public:
    enum class Action { GoBack, QuizList, QuizDetails, Share };

    static constexpr const char* kHandlerName = "handleMessage";
    // Makes the page as wide as the screen and keeps it from zooming.
    static constexpr const char* kViewportScript
        = "var meta = document.createElement('meta');meta.name = 'viewport';meta.content = 'width=device-width, "
          "initial-scale=1.0, maximum- scale=1.0, user-scalable=no';var head = "
          "document.getElementsByTagName('head')[0];head.appendChild(meta);";

    // The viewport script, at document end in the main frame only, and
    // `handler` under kHandlerName, into the web view's content controller.
    static void install(web::WebView& webView, const std::shared_ptr<web::ScriptMessageHandler>& handler);

    // Which pages a bridge may trust: those the settings (tokens) go to come
    // over https only; a quiz or game page that gets none may come over http
    // too.
    enum class Schemes { Https, HttpOrHttps };

    // The page the screen opens; none, or one of another scheme, is trusted
    // nowhere.
    void setPage(const std::optional<net::URL>& page, Schemes schemes = Schemes::Https);
    // The frame is a main frame of the opened page's origin: scheme, host
    // (in any case) and port (written or the default) alike.
    bool trusts(const web::FrameInfo& frame) const;

    // What a message asks for, when the bridge obeys it: sent to
    // kHandlerName from a trusted frame, its body an object whose "action" is
    // "go-back", "quiz-list", "quiz-details" or "share" (case counts).
    std::optional<Action> action(const web::ScriptMessage& message) const;

    // Does it for `screen`, which shows `webView`: go back a page, else pop
    // the screen (animated) when it is the top one, never a screen above it;
    // push the quiz list or the quiz home on the
    // screen's navigation controller; present the share sheet of the
    // message's "message" text, and of that text as a URL when it is one,
    // provided "share_url", "message" and "share_from" are all texts. Without
    // a navigation controller nothing is popped or pushed.
    static void perform(Action action, const web::ScriptMessage& message, ui::ViewController& screen,
        web::WebView& webView);

private:
    std::optional<web::FrameInfo::Origin> m_origin;
};

} // namespace ruvo
