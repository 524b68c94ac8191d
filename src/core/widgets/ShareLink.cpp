/*
 * Requests a share text and turns the reply into a share sheet or an alert. Both entry points end
 * in showReply, which tells a text from a refusal and applies the timing, while presentSheet does
 * the showing. With progress, the request is tied to the generating alert rather than to the
 * screen. The returned SpinnerAlert must therefore be kept until the reply, since its destructor
 * dismisses that alert.
 */
#include "core/widgets/ShareLink.h"

#include "core/models/ShareLinkReply.h"
#include "core/widgets/ScreenAlert.h"
#include "core/widgets/ScreenRequest.h"
#include "core/widgets/SpinnerAlert.h"

#include <ruvo/platform/dispatch/MainQueue.h>
#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/ui/ActivityViewController.h>
#include <ruvo/platform/ui/AlertController.h>

#include <atomic>

namespace ruvo {

namespace {

void presentSheet(const std::shared_ptr<ui::ViewController>& screen, const std::string& text)
{
    auto sheet = std::make_shared<ui::ActivityViewController>(std::vector { ui::ActivityViewController::Item::text(text) });
    sheet->setPopoverSourceView(screen->view());
    screen->present(sheet, true);
}

// The server's answer on the screen: the sheet when `timing` says, or the refusal.
void showReply(const std::shared_ptr<ui::ViewController>& screen, const ShareLinkReply& reply, ShareLink::Sheet timing)
{
    // A reply without a message shows nothing, even when it reports success, since there is no
    // text to share or to refuse with.
    if (!reply.message)
        return;
    if (!reply.success) {
        ScreenAlert::show(*screen, *reply.message);
        return;
    }
    // Copied, since the delayed and completion blocks can run after `reply` is gone.
    const auto text = *reply.message;
    switch (timing) {
    case ShareLink::Sheet::AtOnce:
        presentSheet(screen, text);
        break;
    case ShareLink::Sheet::HalfSecondLater:
        dispatch::MainQueue::asyncAfter(0.5, [weak = std::weak_ptr(screen), text] {
            if (auto live = weak.lock())
                presentSheet(live, text);
        });
        break;
    case ShareLink::Sheet::AfterDismissal:
        // The sheet waits for the completion because a screen presents one controller at a time;
        // with nothing presented there is no dismissal to wait for.
        if (screen->presentedViewController()) {
            screen->dismiss(false, [weak = std::weak_ptr(screen), text] {
                if (auto live = weak.lock())
                    presentSheet(live, text);
            });
        } else {
            presentSheet(screen, text);
        }
        break;
    }
}

} // namespace

SpinnerAlert ShareLink::share(const std::shared_ptr<ui::ViewController>& screen, std::int64_t offerId, Sheet sheet)
{
    auto generating = SpinnerAlert::present(*screen, " Generating Share Link");
    // Tells a reply that did not decode (the request's own console line) from one that never came.
    auto arrived = std::make_shared<std::atomic<bool>>(false);
    // The reply belongs to the alert, which lives while the screen holds it.
    ScreenRequest::get<ShareLinkReply>(
        std::weak_ptr(generating.alert()), "get_share_link?offer_id=" + std::to_string(offerId),
        [weakScreen = std::weak_ptr(screen), arrived, sheet](ui::AlertController& alert, std::optional<ShareLinkReply> reply) {
            // Goes before the outcome is looked at, so a failed reply does not leave the spinner
            // up and showReply does not start from beneath it.
            alert.dismiss(false);
            if (!reply) {
                if (!*arrived)
                    log::debug("get_share_link: no reply");
                return;
            }
            if (auto live = weakScreen.lock())
                showReply(live, *reply, sheet);
        },
        [arrived] { *arrived = true; });
    return generating;
}

void ShareLink::shareWithoutProgress(const std::shared_ptr<ui::ViewController>& screen)
{
    // With no alert to own the reply, the request is bound to the screen, held weakly.
    ScreenRequest::get<ShareLinkReply>(std::weak_ptr(screen), "get_share_link",
        [](ui::ViewController& live, std::optional<ShareLinkReply> reply) {
            if (reply)
                showReply(live.shared_from_this(), *reply, Sheet::AtOnce);
        });
}

} // namespace ruvo
