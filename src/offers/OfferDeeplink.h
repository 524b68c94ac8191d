#pragma once

#include <memory>
#include <string>

namespace ruvo::graphics {
class Image;
}
namespace ruvo::ui {
class NavigationController;
}

namespace ruvo {

// How the offers list and the offer detail screen follow an offer's deep
// link, pushing on their own navigation controller: an http or https address
// the system can open shows in the voucher-link screen, animated; any other
// link goes through OfferDeeplinkRouter, the rewards screen then pushed
// without animation. The voucher-link screen loads web addresses only, so a
// link of another scheme the system could open is routed in the app rather
// than shown as a blank page. Main thread.
class OfferDeeplink {
public:
    OfferDeeplink() = delete;

    // `levelData` and `levelImgData`: the level of the offers header, handed
    // on to the rewards screen.
    static void open(const std::shared_ptr<ui::NavigationController>& navigationController, const std::string& link,
        const std::string& levelData, const std::shared_ptr<const graphics::Image>& levelImgData);

    // An http or https address the system can open: what the offer screens
    // show in a web page rather than route in the app.
    static bool isWebPage(const std::string& link);
};

} // namespace ruvo
