#pragma once

#include "core/widgets/LoaderLabel.h"

#include <optional>
#include <string>
#include <utility>

namespace ruvo {

// The bonanza screens' one way with a reply: one that decoded is kept, shown
// when it succeeded and its message given to `refuse` when refused with one.
// No reply, or a refusal without a message, gives the screen back (loader
// hidden, touches on, back shown), so that it never stays frozen.
template<class Screen, class Reply, class Show, class Refuse>
void applyBonanzaReply(Screen& screen, std::optional<Reply> reply, Show show, Refuse refuse)
{
    if (reply) {
        screen.jsonData = std::move(reply);
        if (screen.jsonData->success) {
            show();
            return;
        }
        if (screen.jsonData->message) {
            refuse(*screen.jsonData->message);
            return;
        }
    }
    LoaderLabel::recover(*screen.view(), *screen.loaderLbl, *screen.backBtn);
}

} // namespace ruvo
