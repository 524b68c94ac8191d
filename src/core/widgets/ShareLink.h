#pragma once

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
// console line. The alert goes when the reply comes even if the screen has
// gone meanwhile; the screen is held weakly. No reachability check. Main
// thread.
class ShareLink {
public:
    ShareLink() = delete;

    static void share(const std::shared_ptr<ui::ViewController>& screen, std::int64_t offerId);
};

} // namespace ruvo
