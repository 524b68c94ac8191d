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

// How the offer screens follow an offer's deep link, pushing on their own
// navigation controller: an http or https address the system can open shows
// in the voucher-link screen; any other link goes through the in-app table,
// where the first action the link contains decides. The voucher-link screen
// loads web addresses only, so a link of another scheme the system could
// open is routed in the app rather than shown as a blank page. Main thread.
class OfferDeeplink {
public:
    OfferDeeplink() = delete;

    // `levelData` and `levelImgData`: the level of the offers header, handed
    // on to the rewards screen.
    static void open(const std::shared_ptr<ui::NavigationController>& navigationController, const std::string& link,
        const std::string& levelData, const std::shared_ptr<const graphics::Image>& levelImgData);

private:
    static void openVoucherLink(const std::shared_ptr<ui::NavigationController>& navigationController,
        const std::string& link);
    static void routeOfferDeeplink(const std::shared_ptr<ui::NavigationController>& navigationController,
        const std::string& link, const std::string& levelData,
        const std::shared_ptr<const graphics::Image>& levelImgData);
};

} // namespace ruvo
