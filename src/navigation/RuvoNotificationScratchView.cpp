/*
 * Shows a scratch card in a pop-up, sends the claim once enough of it is scratched, and swaps the
 * card for the outcome. loadView() builds the views and viewDidLoad() fills them from the values
 * the presenter set, so those must be in place before the view loads. From then on the card drives
 * the flow: scratchPercentageChanged() uncovers the content and records the progress, and a
 * notification from the card leads through methodOfScratchNotification() to reportScratch().
 * Touches are off while a claim is on its way, and each outcome either gives them back or removes
 * the view.
 */
#include "navigation/RuvoNotificationScratchView.h"

#include "core/DefaultPicture.h"
#include "core/RuvoNetworkCalls.h"
#include "core/RuvoUtility.h"
#include "core/TopViewController.h"
#include "core/models/ScratchClaimReply.h"
#include "core/widgets/ImageLoading.h"
#include "core/widgets/OfflineAlert.h"
#include "core/widgets/PopupPanel.h"
#include "core/widgets/ScratchCard.h"
#include "core/widgets/ScratchCoverTemplate.h"
#include "core/widgets/ScreenAlert.h"
#include "rewards/RuvoRewardVoucherVC.h"

#include <ruvo/Reachability.h>
#include <ruvo/Ruvo.h>
#include <ruvo/platform/dispatch/MainQueue.h>
#include <ruvo/platform/json/Members.h>
#include <ruvo/platform/net/URL.h>
#include <ruvo/platform/notify/NotificationCenter.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/Window.h>

namespace ruvo {

void RuvoNotificationScratchView::loadView()
{
    const auto size = ui::Window::kDefaultSize;
    setView(std::make_shared<ui::View>(graphics::Rect({}, size)));
    view()->setBackgroundColor(graphics::Color::black().withAlpha(0.5));
    // Leaves 20 free on either side of the panel: a window 375 wide gives a panel of 335.
    const double width = size.width - 40;
    // Framed to its content by layoutPanel().
    scratchInnerView = view()->add("scratchInnerView", { 20, 0, width, 0 });
    scratchInnerView->setBackgroundColor(graphics::Color::white());
    scratchTitle = scratchInnerView->add<ui::Label>("scratchTitle");
    scratchTitle->setFont(graphics::Font::boldSystem(18));
    scratchTitle->setNumberOfLines(0);
    scratchTitle->setTextAlignment(graphics::TextAlignment::Center);
    scratchDesc = scratchInnerView->add<ui::Label>("scratchDesc");
    scratchDesc->setNumberOfLines(0);
    scratchDesc->setFont(graphics::Font::system(16));
    scratchDesc->setTextAlignment(graphics::TextAlignment::Center);

    // The reward lies under the card.
    scratchrewardImg = scratchInnerView->add<ui::ImageView>("scratchrewardImg");
    smileyImg = scratchInnerView->add<ui::ImageView>("smileyImg");
    smileyImg->setImage(ScratchCoverTemplate::smiley({ 100, 100 }));
    scratchrewardPoint = scratchInnerView->add<ui::Label>("scratchrewardPoint");
    scratchrewardPoint->setTextAlignment(graphics::TextAlignment::Center);
    scratchrewardPoint->setFont(graphics::Font::boldSystem(20));
    // Added after the reward views, since a later sibling is drawn over an earlier one; moved up,
    // the card would no longer cover them.
    scratchCard = scratchInnerView->add<ScratchCard>("scratchCard", { {}, ScratchCoverTemplate::kSize });
    const auto cover = ScratchCoverTemplate::add(*scratchInnerView, {}, "scratchImg");
    scratchView = cover.scratchView;
    scratchImg = cover.icon;
    rewardImg = cover.reward;

    scratchRef = scratchInnerView->add<ui::Label>("scratchRef");
    scratchRef->setTextAlignment(graphics::TextAlignment::Center);
    scratchDate = scratchInnerView->add<ui::Label>("scratchDate");
    scratchDate->setTextAlignment(graphics::TextAlignment::Center);
    seeMoreBtn = scratchInnerView->add<ui::Button>("seeMoreBtn");
    seeMoreBtn->setTitle("See more");
    seeMoreBtn->setTitleColor(graphics::Color::white());
    seeMoreBtn->titleLabel()->setFont(graphics::Font::boldSystem(17));
    // In a panel 335 wide the button runs from 291 to 327, which leaves 8 to the right edge, the
    // same as above it.
    closeBtn = scratchInnerView->add<ui::Button>("closeBtn", { width - 44, 8, 36, 36 });
    closeBtn->setTitle("X");
    // shared_from_this() yields a pointer to a base type, while the targets are members of this
    // class, hence the cast. It needs a shared_ptr to own this object by the time the view loads.
    auto self = std::static_pointer_cast<RuvoNotificationScratchView>(shared_from_this());
    seeMoreBtn->addTarget(self, &RuvoNotificationScratchView::seeMoreAction, ui::ControlEvent::TouchUpInside);
    closeBtn->addTarget(self, &RuvoNotificationScratchView::closeAction, ui::ControlEvent::TouchUpInside);
}

void RuvoNotificationScratchView::layoutPanel()
{
    // The title and the description, the card (its room kept once it is
    // scratched off, as the reward shows there), then the reference, the date
    // and See more of a revealed reward.
    const double width = scratchInnerView->frame().width();
    const double line = 4;
    PopupPanel::stack(*scratchInnerView, 52,
        { { scratchTitle, 0 }, { scratchDesc, 8 }, { scratchCard, 20, ScratchCoverTemplate::kSize, true },
            { scratchRef, 20 }, { scratchDate, line },
            { seeMoreBtn, 24, graphics::Size { width - 2 * PopupPanel::kMargin, 48 } } },
        28);
    // Read only after the stack has placed the card, because the views framed below are not in the
    // stack and take their position from it.
    const auto card = scratchCard->frame();
    scratchView->setFrame(card);
    // Within the card the picture takes y 30 to 150 and the text 170 to 210, so the two don't
    // meet. The smiley, 100 wide and starting at 75, is centred in a card 250 wide; these offsets
    // are literals and don't follow a change of ScratchCoverTemplate::kSize.
    scratchrewardImg->setFrame({ card.x() + 50, card.y() + 30, card.width() - 100, 120 });
    smileyImg->setFrame({ card.x() + 75, card.y() + 40, 100, 100 });
    scratchrewardPoint->setFrame({ card.x(), card.y() + 170, card.width(), 40 });
}

void RuvoNotificationScratchView::viewDidLoad()
{
    auto self = std::static_pointer_cast<RuvoNotificationScratchView>(shared_from_this());
    // Only this view's own card: a lifted finger on any other card of the
    // SDK must not claim this one.
    m_scratchObservation = notify::NotificationCenter::defaultCenter().addObserver(ScratchCard::kNotificationName,
        scratchCard.get(), [weakSelf = std::weak_ptr(self)](const notify::Notification&) {
            // The observation is a member of this view, so the closure holds the view weakly and
            // does not keep it alive through its own member.
            if (auto screen = weakSelf.lock())
                screen->methodOfScratchNotification();
        });
    setOverrideUserInterfaceStyle(InterfaceStyle::Light);
    ScratchCoverTemplate::render({ scratchView, scratchImg, rewardImg }, ScratchCoverTemplate::lightenedPrimary(), true);
    scratchCard->scratchDelegate = self;
    // The card paints the cover just published before the first finger touches it.
    scratchCard->setNeedsDisplay();

    // The first report from the card brings out the text with the picture or the smiley; the
    // claimed reward brings out the reference, the date and the button.
    for (const std::shared_ptr<ui::View>& hidden : std::initializer_list<std::shared_ptr<ui::View>> {
             scratchrewardImg, scratchrewardPoint, scratchRef, scratchDate, seeMoreBtn, smileyImg })
        hidden->setHidden(true);
    scratchInnerView->layer().cornerRadius = 25;
    scratchInnerView->setClipsToBounds(true);
    auto& buttonLayer = seeMoreBtn->layer();
    buttonLayer.cornerRadius = 10;
    buttonLayer.borderWidth = 2;
    buttonLayer.borderColor = graphics::Color::white();
    buttonLayer.masksToBounds = true;
    seeMoreBtn->setBackgroundColor(RuvoUtility::primaryColor());

    scratchTitle->setText(titleValue);
    scratchDesc->setText(descValue);
    // Stamps and vouchers go by their titles whatever the value, so they are tested first. value
    // is an optional and an empty one does not equal 0, so a missing value falls through to
    // rewardValue.
    if (rewardTypeValue == "Stamps")
        scratchrewardPoint->setText(offerTitle);
    else if (rewardTypeValue == "Vouchers")
        scratchrewardPoint->setText(rewardTitle);
    else if (value == 0)
        scratchrewardPoint->setText("Better luck next time");
    else
        scratchrewardPoint->setText(rewardValue);

    constexpr auto fit = ui::ImageView::ContentMode::ScaleAspectFit;
    // A picture outranks the value: with one set, smileyCheck is "no" even for a value of 0.
    // Without one, 0 gives the smiley, while 5 or a missing value gives the default picture.
    if (rewardImgValue) {
        smileyCheck = "no";
        loadImage(scratchrewardImg, *rewardImgValue, fit);
    } else if (value == 0) {
        smileyCheck = "yes";
    } else {
        smileyCheck = "no";
        loadImage(scratchrewardImg, DefaultPicture::reward(), fit);
    }
    // Comes last, because the panel is framed to the texts and to the views still visible at this
    // point.
    layoutPanel();
}

// Each report sets the same visibility again, so repeated calls change nothing but the percentage.
// That is kept as text for the check made when the finger lifts.
void RuvoNotificationScratchView::scratchPercentageChanged(int percentage)
{
    const bool empty = smileyCheck == "yes";
    smileyImg->setHidden(!empty);
    scratchrewardImg->setHidden(empty);
    scratchrewardPoint->setHidden(false);
    scratchPercentage = std::to_string(percentage);
}

void RuvoNotificationScratchView::methodOfScratchNotification()
{
    if (!ScratchCard::reachesClaim(scratchPercentage))
        return;
    // Tested before the touches go off and before anything is sent. The recorded percentage stays,
    // so lifting a finger from the card again repeats the attempt.
    if (!Reachability::isConnectedToNetwork()) {
        view()->setUserInteractionEnabled(true);
        OfflineAlert::present(shared_from_this());
        return;
    }
    // Switched off before the request starts, so that another lifted finger cannot send the same
    // claim a second time.
    view()->setUserInteractionEnabled(false);
    reportScratch();
}

void RuvoNotificationScratchView::reportScratch()
{
    std::weak_ptr<RuvoNotificationScratchView> weakSelf
        = std::static_pointer_cast<RuvoNotificationScratchView>(shared_from_this());
    RuvoNetworkCalls::sendJSONRequest(
        Ruvo::MAIN_URL.get() + "scratch_user_offer/" + net::URL::encodeComponent(refValue), nlohmann::json::object(),
        "PUT", [weakSelf](bool arrived, std::string data) {
            // Read on the session's queue; the view changes on the main queue.
            dispatch::MainQueue::async([weakSelf, reply = ScratchClaimReply::read(arrived, data)] {
                // Locked once and held to the end of the handling, so the view outlives its own
                // removal in showVoucherOverlay().
                auto self = weakSelf.lock();
                if (!self)
                    return;
                using Outcome = ScratchClaimReply::Outcome;
                if (reply.outcome == Outcome::Reward) {
                    // Falls back below the claim limit, so a further notification from the card
                    // does not claim the revealed reward again.
                    self->scratchPercentage = "0";
                    self->showScratchedReward(reply.userOffer);
                } else if (reply.outcome == Outcome::Voucher) {
                    self->showVoucherOverlay(reply.userOffer);
                } else if (reply.outcome == Outcome::Refused && reply.message) {
                    // A refusal without a message has nothing to show and takes the last branch.
                    self->showServerMessage(*reply.message);
                } else {
                    // Anything else gives the touches back: Close works, and the card can be claimed again.
                    self->view()->setUserInteractionEnabled(true);
                }
            });
        });
}

// Turns the same panel into the result. A member missing from the reply doesn't stop it: without
// "message" the title is empty, and without "created_at" the date line is just its "Earned on: "
// prefix.
void RuvoNotificationScratchView::showScratchedReward(const nlohmann::json& userOffer)
{
    view()->setUserInteractionEnabled(true);
    scratchCard->setHidden(true);
    scratchDesc->setHidden(true);
    scratchRef->setHidden(false);
    scratchDate->setHidden(false);
    seeMoreBtn->setHidden(false);
    const auto* message = json::stringMember(userOffer, "message");
    scratchTitle->setText(message ? *message : "");
    // Without the server's reference, the one the push named.
    const auto* ref = json::stringMember(userOffer, "ref");
    scratchRef->setText("Ref number: #" + (ref ? *ref : refValue));
    const auto* createdAt = json::stringMember(userOffer, "created_at");
    scratchDate->setText("Earned on: " + (createdAt ? RuvoUtility::displayDateTimeIST(*createdAt) : ""));
    // Framed anew, as the description has gone and three more views have appeared.
    layoutPanel();
}

void RuvoNotificationScratchView::showVoucherOverlay(const nlohmann::json& userOffer)
{
    // The pop-up leaves first, so that it does not lie over the overlay. It is gone even when
    // forClaim() yields no overlay.
    removeView();
    if (auto voucher = RuvoRewardVoucherVC::forClaim(userOffer))
        showOverTopViewController(voucher);
}

void RuvoNotificationScratchView::showServerMessage(const std::string& message)
{
    view()->setUserInteractionEnabled(true);
    ScreenAlert::show(*this, message);
}

void RuvoNotificationScratchView::seeMoreAction()
{
    removeView();
    Ruvo::sharedInstance().openRuvoStoryboard("RuvoRewardsVC");
}

void RuvoNotificationScratchView::closeAction()
{
    removeView();
}

void RuvoNotificationScratchView::removeView()
{
    // Ended before the view goes, so that the card can no longer start a claim for a pop-up that
    // has left the window.
    m_scratchObservation.remove();
    view()->removeFromSuperview();
}

} // namespace ruvo
