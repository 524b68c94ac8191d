#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace ruvo::graphics {
class Image;
}
namespace ruvo::ui {
class NavigationController;
}

namespace ruvo {

// The in-app links of the offer screens: the first of "ruvo_offers" (the
// user is in the offers already: nothing), "ruvo_rewards" (the rewards
// screen) and "ruvo_wallet" (the wallet screen, animated) that the link
// contains decides; any other link does nothing, and so does a screen in no
// navigation controller.
class OfferDeeplinkRouter {
public:
    OfferDeeplinkRouter() = delete;

    // How the rewards screen is pushed, and what it is handed.
    struct Rewards {
        bool animated = true;
        std::string levelData {};
        std::shared_ptr<const graphics::Image> levelImgData {};
    };

    static void route(const std::shared_ptr<ui::NavigationController>& navigation, std::string_view link,
        const Rewards& rewards);
};

} // namespace ruvo
