#pragma once

#include "core/widgets/LoaderLabel.h"
#include "core/widgets/ScreenAlert.h"

#include <optional>
#include <string>
#include <utility>

namespace ruvo {

// The bonanza screens' one way with a reply. One that succeeded is kept and
// shown. Once the screen holds a reply it showed, a reload that fails or is
// refused leaves that reply on show (what it showed comes back, a refusal's
// message in an alert over it) and the refusal is not kept. Before, a refusal
// is kept and its message given to `refuse`; no reply, or a refusal without a
// message, gives the screen back (loader hidden, touches on, back shown), so
// that it never stays frozen. Whether the reply was shown: only one that
// succeeded is the screen's content.
template<class Screen, class Reply, class Show, class Refuse>
bool applyBonanzaReply(Screen& screen, std::optional<Reply> reply, Show show, Refuse refuse)
{
    if (screen.jsonData && screen.jsonData->success && !(reply && reply->success)) {
        show();
        if (reply && reply->message)
            ScreenAlert::show(screen, *reply->message);
        return false;
    }
    if (reply) {
        screen.jsonData = std::move(reply);
        if (screen.jsonData->success) {
            show();
            return true;
        }
        if (screen.jsonData->message) {
            refuse(*screen.jsonData->message);
            return false;
        }
    }
    LoaderLabel::recover(*screen.view(), *screen.loaderLbl, *screen.backBtn);
    return false;
}

} // namespace ruvo
