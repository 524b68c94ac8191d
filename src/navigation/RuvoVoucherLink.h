#pragma once

#include "core/widgets/LegacyWebScreen.h"

namespace ruvo::ui {
class Button;
}

namespace ruvo {

// Offer, voucher and push links: the address in urlToOpen under a header in
// the primary colour with a back button.
class RuvoVoucherLink : public LegacyWebScreen {
public:
    std::shared_ptr<ui::View> customView;
    std::shared_ptr<ui::Button> backBtn;

    // Pops the screen, animated.
    void backAction();

protected:
    void loadView() override;
    void viewDidLoad() override;
};

} // namespace ruvo
