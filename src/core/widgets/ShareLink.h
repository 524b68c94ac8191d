#pragma once

#include "core/widgets/SpinnerAlert.h"

#include <cstdint>
#include <memory>

namespace ruvo::ui {
class ViewController;
}

namespace ruvo {

// The share-link flow of the screens that share an offer: the generating
// alert (" Generating Share Link" with a spinner) while GET
// get_share_link?offer_id= asks the server for the share text, then, with
// the alert dismissed without animation, the share sheet with that text
// from the screen's view, or the server's refusal in the "Alert" alert. A
// reply that never comes or cannot be read only dismisses the alert, with a
// console line. The screen holds the generating alert it is given back: a
// screen that goes before the reply takes the alert along, and its reply
// then shows nothing; the screen is held weakly. No reachability check. Main
// thread.
class ShareLink {
public:
    ShareLink() = delete;

    // When the sheet follows the generating alert's dismissal.
    enum class Sheet {
        AtOnce,
        // Half a second later.
        HalfSecondLater,
        // In the completion of dismissing whatever the screen still presents,
        // else at once.
        AfterDismissal,
    };

    [[nodiscard]] static SpinnerAlert share(const std::shared_ptr<ui::ViewController>& screen, std::int64_t offerId,
        Sheet sheet = Sheet::AtOnce);

    // The user's own link, for no offer: GET get_share_link without a query
    // and without the generating alert; the sheet at once, or the refusal.
    // A reply that cannot be read shows nothing, with a console line.
    static void shareWithoutProgress(const std::shared_ptr<ui::ViewController>& screen);
};

} // namespace ruvo
