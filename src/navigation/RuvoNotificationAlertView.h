#pragma once

#include <ruvo/platform/ui/ViewController.h>

#include <cstdint>
#include <string>

namespace ruvo::ui {
class Button;
class Label;
}

namespace ruvo {

// The in-app toast of a foreground push: a card with a title and one button
// over the key window. It removes itself after `duration` milliseconds taken
// in whole seconds (2500 gives 2), or when its button is tapped; the button
// opens the offers, rewards or wallet screen that `deeplink` names.
class RuvoNotificationAlertView : public ui::ViewController {
public:
    std::shared_ptr<ui::View> bottomView;
    std::shared_ptr<ui::Button> seeMoreBtn;
    std::shared_ptr<ui::Label> titleText;

    // Set by the presenter before the view loads.
    std::string titleValue;
    std::int64_t duration = 0;
    std::string btnText;
    std::string deeplink;

    // Removes the toast, then opens the first screen of the table that the
    // link contains ("ruvo_offers", "ruvo_rewards", "ruvo_wallet"), if any.
    void seeMoreAction();

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    // Frames the card to its title, above the bottom of the screen.
    void layoutCard();

    std::shared_ptr<ui::View> m_cardShadow;
};

} // namespace ruvo
