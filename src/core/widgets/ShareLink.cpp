#include "core/widgets/ShareLink.h"

#include "core/models/ShareLinkReply.h"
#include "core/widgets/ScreenAlert.h"
#include "core/widgets/ScreenRequest.h"
#include "core/widgets/SpinnerAlert.h"
#include "platform/log/Log.h"
#include "platform/ui/ActivityViewController.h"
#include "platform/ui/AlertController.h"

#include <atomic>

namespace ruvo {

void ShareLink::share(const std::shared_ptr<ui::ViewController>& screen, std::int64_t offerId)
{
    auto generating = SpinnerAlert::present(*screen, " Generating Share Link");
    // Tells a reply that did not decode (the request's own console line) from one that never came.
    auto arrived = std::make_shared<std::atomic<bool>>(false);
    // The reply belongs to the alert, which lives while it is shown: it goes
    // even when the screen has gone meanwhile.
    ScreenRequest::get<ShareLinkReply>(
        std::weak_ptr(generating), "get_share_link?offer_id=" + std::to_string(offerId),
        [weakScreen = std::weak_ptr(screen), arrived](ui::AlertController& alert, std::optional<ShareLinkReply> reply) {
            alert.dismiss(false);
            if (!reply) {
                if (!*arrived)
                    log::debug("get_share_link: no reply");
                return;
            }
            auto screen = weakScreen.lock();
            if (!screen || !reply->message)
                return;
            if (!reply->success) {
                ScreenAlert::show(*screen, *reply->message);
                return;
            }
            auto sheet = std::make_shared<ui::ActivityViewController>(
                std::vector { ui::ActivityViewController::Item::text(*reply->message) });
            sheet->setPopoverSourceView(screen->view());
            screen->present(sheet, true);
        },
        [arrived] { *arrived = true; });
}

} // namespace ruvo
