#pragma once

#include <ruvo/platform/ui/ViewController.h>

#include <string>

namespace ruvo::ui {
class Button;
class ImageView;
class Label;
}

namespace ruvo {

// The pop-up of a foreground push that announces a scratch card: title, body
// and the card's cover, which it renders and publishes while it loads (see
// ScratchCoverTemplate). Close removes it; See more removes it and pushes the
// rewards screen, animated, on the key window's root navigation controller.
class RuvoScratchPopupVC : public ui::ViewController {
public:
    std::shared_ptr<ui::View> popView;
    std::shared_ptr<ui::Label> titleLbl;
    std::shared_ptr<ui::Label> descriptionLbl;
    std::shared_ptr<ui::ImageView> scratchImg;
    std::shared_ptr<ui::Button> seeMoreBtn;
    std::shared_ptr<ui::Button> closeBtn;
    // The cover template, hidden but while it is rendered, and its two pictures.
    std::shared_ptr<ui::View> scratchView;
    std::shared_ptr<ui::ImageView> scratchIcon;
    std::shared_ptr<ui::ImageView> rewardImg;

    // Set by the presenter before the view loads.
    std::string titleValue;
    std::string bodyValue;

    void seeMoreAction();
    void closeAction();

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    // Frames the panel to its texts.
    void layoutPanel();
};

} // namespace ruvo
