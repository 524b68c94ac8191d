#pragma once

#include "core/widgets/ScratchDelegate.h"

#include <ruvo/platform/notify/Observation.h>
#include <ruvo/platform/ui/ViewController.h>

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo::ui {
class Button;
class ImageView;
class Label;
}

namespace ruvo {

class ScratchCard;

// The pop-up in which the user scratches the card a foreground push brought.
// Once a lifted finger finds at least 20 % of its own card scratched, the
// claim goes to PUT scratch_user_offer/{refValue}; the reply reveals the
// reward in place, or hands a voucher to the voucher overlay on the top-most
// screen. Every other outcome gives the touches back, so that Close works and
// the card can be claimed again. Renders and publishes the scratch-card cover
// while it loads (see ScratchCoverTemplate). Main thread.
class RuvoNotificationScratchView : public ui::ViewController, public ScratchDelegate {
public:
    std::shared_ptr<ui::View> scratchInnerView;
    std::shared_ptr<ui::Label> scratchTitle;
    std::shared_ptr<ui::Label> scratchDesc;
    std::shared_ptr<ui::Label> scratchRef;
    std::shared_ptr<ui::Label> scratchDate;
    std::shared_ptr<ui::ImageView> scratchrewardImg;
    std::shared_ptr<ui::Label> scratchrewardPoint;
    std::shared_ptr<ui::Button> seeMoreBtn;
    std::shared_ptr<ui::Button> closeBtn;
    std::shared_ptr<ScratchCard> scratchCard;
    // The cover template, hidden but while it is rendered, and its two pictures.
    std::shared_ptr<ui::View> scratchView;
    std::shared_ptr<ui::ImageView> scratchImg;
    std::shared_ptr<ui::ImageView> rewardImg;
    std::shared_ptr<ui::ImageView> smileyImg;

    // Set by the presenter before the view loads.
    std::string titleValue;
    std::string descValue;
    // The reference of the user offer; sent percent-encoded as one path segment.
    std::string refValue;
    std::string rewardValue;
    std::optional<std::string> rewardImgValue;
    std::string rewardTypeValue;
    std::string offerTitle;
    std::string rewardTitle;
    std::optional<std::int64_t> value;

    // The last percentage the card reported, in decimal; "" before the
    // first report, "0" once the reward is revealed.
    std::string scratchPercentage;
    // "yes" for an empty card (no picture and a value of 0), else "no".
    std::string smileyCheck;

    void scratchPercentageChanged(int percentage) override;
    // A lifted finger on this view's card.
    void methodOfScratchNotification();
    void seeMoreAction();
    void closeAction();

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void reportScratch();
    void showScratchedReward(const nlohmann::json& userOffer);
    void showVoucherOverlay(const nlohmann::json& userOffer);
    void showServerMessage(const std::string& message);
    // Takes the view off the window and stops listening to the card.
    void removeView();
    // Frames the panel to what it shows.
    void layoutPanel();

    notify::Observation m_scratchObservation;
};

} // namespace ruvo
