// The rewards screen's card panels: what a tap on a card or a wallet item
// opens, scratching a card, its report and what the reply reveals.

#include "rewards/RuvoRewardsVC.h"

#include "core/DefaultPicture.h"
#include "core/RuvoNetworkCalls.h"
#include "core/RuvoUtility.h"
#include "core/ScreenPresenter.h"
#include "core/TopViewController.h"
#include "core/widgets/ImageLoading.h"
#include "core/widgets/PopupPanel.h"
#include "core/widgets/ScratchCard.h"
#include "core/widgets/ScreenAlert.h"
#include "core/widgets/WalletStrip.h"
#include "rewards/RuvoRewardVoucherVC.h"
#include "wallet/WalletTransactionVC.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/dispatch/MainQueue.h>
#include <ruvo/platform/json/Members.h>
#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/net/URL.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/CollectionView.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>

#include <nlohmann/json.hpp>

#include <utility>

namespace ruvo {

namespace {

constexpr auto kFit = ui::ImageView::ContentMode::ScaleAspectFit;

// The values are the tags of the panels' close buttons, which closeAction switches on, so a number
// changed here must change on its button too.
enum Panel { ScratchPanel = 1, LockedPanel = 2, RewardPanel = 3 };

std::string refLine(const std::string& ref)
{
    return "Ref number: #" + ref;
}

std::string earnedLine(const std::optional<std::string>& createdAt)
{
    // A card without a date keeps the label and shows just "Earned on: ".
    return "Earned on: " + (createdAt ? RuvoUtility::displayDateTimeIST(*createdAt) : "");
}

std::optional<std::string> stringOf(const nlohmann::json& object, const char* key)
{
    // The member is copied out of the JSON, so the result may outlive the object; a null pointer
    // becomes an empty optional.
    const auto* text = json::stringMember(object, key);
    return text ? std::optional(*text) : std::nullopt;
}

// A panel's content starts under its close button; the panel stays clear of
// the screen's top.
constexpr double kRewardPanelTop = 52;
constexpr double kRewardPanelBottom = 28;
constexpr double kRewardPanelLeastTop = 60;

} // namespace

// Taps ----------------------------------------------------------------------

void RuvoRewardsVC::didSelectItem(ui::CollectionView& collectionView, ui::IndexPath indexPath)
{
    collectionView.deselectItem(indexPath, true);
    const int row = indexPath.item();
    // Only the grid is told apart by address; a tap in another collection view is taken as one in
    // the wallet strip.
    if (&collectionView != rewardsView.get()) {
        if (!WalletStrip::entry(jsonWalletData, row))
            return;
        resetScratchCardLater();
        // The lambda reads row by reference, so it must run before this method returns.
        ScreenPresenter::pushNibFromScreen<WalletTransactionVC>(navigationController(), "WalletTransactionVC", true,
            [&](WalletTransactionVC& screen) {
                screen.jsonData = jsonWalletData;
                screen.getindex = row;
            });
        return;
    }
    if (row < 0 || row >= static_cast<int>(userOffers.size()))
        return;
    // The reset is queued, so it runs after openCard has filled the panel. It touches only the
    // cover and the scratch state, never the texts, picture or refNumber set for the new card.
    resetScratchCardLater();
    // Remembered so that refreshOpenPanel can open the panel again from a reloaded list.
    getIndexPath = row;
    openCard(userOffers[static_cast<std::size_t>(row)], true);
}

void RuvoRewardsVC::refreshOpenPanel()
{
    // The list may have been replaced since the tap: with index 7 and only five cards loaded,
    // nothing is opened.
    if (getIndexPath < 0 || getIndexPath >= static_cast<std::int64_t>(userOffers.size()))
        return;
    openCard(userOffers[static_cast<std::size_t>(getIndexPath)], false);
}

// A tap opens a scratched voucher in the overlay; a refresh shows it in the
// reward panel, as any scratched card.
void RuvoRewardsVC::openCard(const RuvoUserOffer& card, bool tapped)
{
    // The lock is checked first, so a locked card shows its locked panel whatever is_scratched
    // says. A missing flag counts as false, here and for is_scratched below.
    if (card.locked.value_or(false)) {
        showLockedPanel(card);
        return;
    }
    // A tap has its reset queued by didSelectItem already; a refresh has not, so it resets here,
    // before the panel is filled.
    if (!tapped)
        resetScratchCard();
    if (!card.is_scratched.value_or(false)) {
        showScratchPanel(card);
    } else if (tapped && card.reward_type == "Vouchers") {
        if (auto voucher = RuvoRewardVoucherVC::forCard(card))
            showOverTopViewController(voucher);
    } else {
        showRewardPanel(card);
    }
}

void RuvoRewardsVC::showOnly(const std::shared_ptr<ui::View>& panel)
{
    transparentView->setHidden(false);
    // Panels are matched by pointer, so the argument has to be one of these three; with another
    // view all of them would be hidden behind the backdrop.
    for (const auto& each : { lockedDetail, unlockedDetail, rewardDetail })
        each->setHidden(each != panel);
}

void RuvoRewardsVC::showLockedPanel(const RuvoUserOffer& card)
{
    checkLockedView = "yes";
    showOnly(lockedDetail);
    if (!jsonData)
        return;
    locMessage->setText(card.message.value_or(""));
    locRefNum->setText(refLine(card.ref.value_or("")));
    lockedTitle->setText(card.unlock_message.value_or(""));
    // Kept for takeQuizAction, which reads the quiz id, qca and ref out of it.
    unlockSCDeeplink = card.unlock_deeplink.value_or("");
    locScratchImg->setImage(Ruvo::scratchCardImage.get());
    locDate->setText(earnedLine(card.created_at));
    // Comes last because the panel's height depends on the texts set above.
    layoutLockedPanel();
}

void RuvoRewardsVC::showScratchPanel(const RuvoUserOffer& card)
{
    // Besides the texts, this method stores what the later steps need: smileyCheck for the first
    // touch, refNumber for the report, and stampTitle and previousRewardImg for the reward panel
    // that follows the reply.
    checkLockedView = "no";
    showOnly(unlockedDetail);
    if (!jsonData)
        return;
    unMessage->setText(card.message.value_or(""));
    unRefNum->setText(refLine(card.ref.value_or("")));
    const std::int64_t value = card.value.value_or(0);
    if (card.reward_type == "Stamps" || card.reward_type == "Vouchers") {
        unrewardPoints->setText(card.reward_title.value_or(""));
        // The claim reply's own title is not read for "Stamps"; showScratchedReward shows this
        // one.
        stampTitle = card.reward_title;
    } else {
        // A value of 0, or none at all, gives the consolation line; 50 in points gives "50
        // Points".
        unrewardPoints->setText(value == 0 ? "Better luck next time" : rewardLine(value, card.reward_type));
    }
    // Scratching reveals one of the two.
    unrewardImg->setHidden(true);
    // Both pictures stay hidden until scratchPercentageChanged shows the one smileyCheck names.
    unrewardSmileyImg->setHidden(true);
    // A logo wins over the value: a card worth 0 with a logo shows that picture, not the smiley.
    // Only without a logo does the value decide between the smiley and the default picture.
    if (card.reward_logo) {
        previousRewardImg = card.reward_logo;
        loadImage(unrewardImg, *card.reward_logo, kFit);
        smileyCheck = "no";
    } else if (value == 0) {
        // previousRewardImg may still hold an earlier card's picture here; showScratchedReward
        // does not read it while smileyCheck is "yes".
        smileyCheck = "yes";
    } else {
        smileyCheck = "no";
        previousRewardImg = DefaultPicture::reward();
        loadImage(unrewardImg, *previousRewardImg, kFit);
    }
    unDate->setText(earnedLine(card.created_at));
    // reportScratch builds its address from this, so it must name the card now in the panel.
    refNumber = card.ref.value_or("");
    layoutScratchPanel();
}

void RuvoRewardsVC::showRewardPanel(const RuvoUserOffer& card)
{
    checkLockedView = "no";
    showOnly(rewardDetail);
    if (!jsonData)
        return;
    rewardMessage->setText(card.message.value_or(""));
    rewardRefNum->setText(refLine(card.ref.value_or("")));
    // A scratched card of value 0 shows "0 Points": no consolation here.
    rewardPoints->setText(card.reward_type == "Stamps" ? card.reward_title.value_or("")
                                                       : rewardLine(card.value, card.reward_type));
    rewardSmileyImg->setHidden(true);
    rewardImg->setHidden(false);
    loadImage(rewardImg, card.reward_logo.value_or(DefaultPicture::reward()), kFit);
    rewardDate->setText(earnedLine(card.created_at));
    layoutRewardPanel();
}

void RuvoRewardsVC::layoutLockedPanel()
{
    // Pictures and the button pass their present frame size, while the labels pass none, as their
    // height comes from their text.
    PopupPanel::stack(*lockedDetail, kRewardPanelTop,
        { { lockedTitle, 0 }, { locScratchImg, 20, locScratchImg->frame().size }, { locMessage, 20 },
            { locRefNum, 12 }, { locDate, 4 }, { takeQuiz, 24, takeQuiz->frame().size } },
        kRewardPanelBottom, kRewardPanelLeastTop);
}

void RuvoRewardsVC::layoutScratchPanel()
{
    PopupPanel::stack(*unlockedInnerView, kRewardPanelTop,
        { { unMessage, 0 }, { scratchCard, 20, scratchCard->frame().size }, { unRefNum, 20 }, { unDate, 4 } },
        kRewardPanelBottom, kRewardPanelLeastTop);
    // The reward lies under the card, revealed as it is scratched off.
    const auto card = scratchCard->frame();
    // These frames follow the scratch card's, so they are set after the stack has placed it. For a
    // card 280 wide at x 20, the picture starts at x 70 and is 180 wide, and the smiley starts at
    // x 110. The picture ends 150 below the card's top, which leaves 20 before the points line at
    // 170.
    unrewardImg->setFrame({ card.x() + 50, card.y() + 30, card.width() - 100, 120 });
    unrewardSmileyImg->setFrame({ card.x() + (card.width() - 100) / 2, card.y() + 40, 100, 100 });
    unrewardPoints->setFrame({ card.x(), card.y() + 170, card.width(), 40 });
}

void RuvoRewardsVC::layoutRewardPanel()
{
    // The picture or, for an empty card, the smiley in its place.
    PopupPanel::stack(*rewardDetail, kRewardPanelTop,
        { { rewardMessage, 0 }, { rewardImg, 20, rewardImg->frame().size, true }, { rewardPoints, 16 },
            { rewardRefNum, 16 }, { rewardDate, 4 } },
        kRewardPanelBottom, kRewardPanelLeastTop);
    const auto picture = rewardImg->frame();
    // Centres a 100 by 100 smiley on the picture: for a 200 by 140 picture at (40, 100) it lands
    // at (90, 120).
    rewardSmileyImg->setFrame({ picture.x() + (picture.width() - 100) / 2,
        picture.y() + (picture.height() - 100) / 2, 100, 100 });
}

void RuvoRewardsVC::closeAction(ui::Button& sender)
{
    switch (sender.tag()) {
    case ScratchPanel:
        // Any touch of the cover sets this, so closing reports a card scratched only a little,
        // while a lifted finger reports only past the claim threshold.
        if (checkScratchTouch == "yes") {
            // The panel stays until the reply (a report already on its way
            // included), then closes unless the reward takes its place.
            reportWhenOnline();
            // Offline, reportWhenOnline sends nothing and the flag stays false, so no close is
            // left waiting for a reply that cannot come.
            m_closeAfterReport = m_reportPending;
            return;
        }
        // An untouched card has nothing to report and closes at once.
        closeScratchPanel();
        break;
    case LockedPanel:
        transparentView->setHidden(true);
        lockedDetail->setHidden(true);
        break;
    case RewardPanel:
        transparentView->setHidden(true);
        rewardDetail->setHidden(true);
        break;
    default:
        break;
    }
}

// Scratching ----------------------------------------------------------------

void RuvoRewardsVC::scratchPercentageChanged(int percentage)
{
    // From the first touch on, closing the panel sends a report; resetScratchCard takes this back.
    checkScratchTouch = "yes";
    const bool empty = smileyCheck == "yes";
    unrewardImg->setHidden(empty);
    unrewardSmileyImg->setHidden(!empty);
    unrewardPoints->setHidden(false);
    // Kept as text for methodOfScratchNotification, which tests it when the finger lifts.
    scratchPercentage = std::to_string(percentage);
}

void RuvoRewardsVC::methodOfScratchNotification()
{
    // The test waits for the finger to lift, so one stroke asks for at most one report: 25 percent
    // is reported, 10 is not.
    if (ScratchCard::reachesClaim(scratchPercentage))
        reportWhenOnline();
}

void RuvoRewardsVC::reportWhenOnline()
{
    // One report at a time: its reply decides whether the card goes.
    if (m_reportPending)
        return;
    // alertedOffline shows its alert itself when it returns true, so there is nothing more to do
    // here.
    if (!alertedOffline())
        reportScratch();
}

void RuvoRewardsVC::reportScratch()
{
    // Set before sending, so a second lifted finger or a close finds the report under way. Only
    // handleScratchReply clears it, which is why failed requests have to get there as well.
    m_reportPending = true;
    RuvoNetworkCalls::sendJSONRequest(
        Ruvo::MAIN_URL.get() + "scratch_user_offer/" + net::URL::encodeComponent(refNumber), nlohmann::json::object(),
        "PUT", [weak = std::weak_ptr(self())](bool arrived, std::string data) {
            // Read on the session's queue; the screen changes on the main queue.
            dispatch::MainQueue::async([weak, reply = ScratchClaimReply::read(arrived, data)] {
                // The request holds only a weak reference: a screen that has gone by now is not
                // kept alive, and its reply is dropped.
                if (auto screen = weak.lock())
                    screen->handleScratchReply(reply);
            });
        });
}

void RuvoRewardsVC::handleScratchReply(const ScratchClaimReply& reply)
{
    // Cleared before the outcome is looked at, so every branch leaves the screen able to report
    // again.
    m_reportPending = false;
    // Without a reward to show, a close the report held back closes now: the
    // card stays as the server says, reported again once scratched again.
    const bool closing = std::exchange(m_closeAfterReport, false);
    using Outcome = ScratchClaimReply::Outcome;
    // Unusable and Refused return from inside the switch and leave the grid alone. The other
    // outcomes break out of it and load the first page again.
    switch (reply.outcome) {
    case Outcome::Unusable:
        log::debug("rewards: the scratch report of " + refNumber + " brought no usable reply");
        if (closing)
            closeScratchPanel();
        return;
    case Outcome::Refused:
        // An open panel keeps its state: the next touch end reports again.
        if (reply.message)
            showServerMessage(*reply.message);
        if (closing)
            closeScratchPanel();
        return;
    case Outcome::NotScratched:
        if (closing)
            closeScratchPanel();
        break;
    case Outcome::Reward:
        scratchPercentage = "0";
        checkScratchTouch = "no";
        // closing needs no handling here, because the reward panel takes the scratch panel's
        // place.
        showScratchedReward(reply.userOffer);
        break;
    case Outcome::Voucher:
        // The card is gone: a later close of another untouched card reports nothing.
        scratchPercentage = "0";
        checkScratchTouch = "no";
        showScratchedVoucher(reply.userOffer);
        break;
    }
    // The reload brings the grid in line with what the server now says of the card.
    if (!alertedOffline())
        loadUserOffers();
}

void RuvoRewardsVC::showScratchedReward(const nlohmann::json& userOffer)
{
    // Only the texts come from the reply. The picture, the smiley choice and a stamp's title are
    // those showScratchPanel stored when the card was opened, so they belong to this card only
    // while no other has been opened since.
    showOnly(rewardDetail);
    rewardMessage->setText(stringOf(userOffer, "message").value_or(""));
    rewardRefNum->setText(refLine(stringOf(userOffer, "ref").value_or("qwe")));
    const auto rewardType = stringOf(userOffer, "reward_type");
    if (rewardType == "Stamps") {
        rewardPoints->setText(stampTitle.value_or(""));
    } else {
        // A reply without a value counts as 0 and gets the consolation line, unlike
        // showRewardPanel, which has none.
        const auto value = json::integerMember(userOffer, "value").value_or(0);
        rewardPoints->setText(value == 0 ? "Better luck next time" : rewardLine(value, rewardType));
    }
    if (smileyCheck == "yes") {
        rewardImg->setHidden(true);
        rewardSmileyImg->setHidden(false);
    } else {
        // Without a picture from the tap, none rather than another card's.
        loadImage(rewardImg, previousRewardImg, kFit);
        rewardImg->setHidden(false);
        rewardSmileyImg->setHidden(true);
    }
    rewardDate->setText(earnedLine(stringOf(userOffer, "created_at")));
    layoutRewardPanel();
    // The reward under the cover is hidden on a later main-queue turn, when the reward panel
    // already stands in front of the user.
    dispatch::MainQueue::async([weak = std::weak_ptr(self())] {
        if (auto screen = weak.lock())
            screen->hideScratchReward();
    });
    // Makes the cover whole for the next card and clears the touch mark, so a later close does not
    // report this card again.
    resetScratchCard();
}

void RuvoRewardsVC::showScratchedVoucher(const nlohmann::json& userOffer)
{
    hideScratchReward();
    // Without a screen to lie over, the scratch panel stays open.
    auto voucher = RuvoRewardVoucherVC::forClaim(userOffer);
    // The null check must come first, as forClaim may give no voucher to present.
    if (!voucher || !showOverTopViewController(voucher))
        return;
    // Hidden only once the overlay is up, so a failed presentation never leaves the user without
    // the scratch panel.
    for (const auto& closed : { transparentView, unlockedDetail, lockedDetail, rewardDetail })
        closed->setHidden(true);
}

void RuvoRewardsVC::closeScratchPanel()
{
    // The list's type is spelled out because its members are views, an image view and a label; a
    // plain braced list of different pointer types would not compile.
    for (const auto& closed : std::initializer_list<std::shared_ptr<ui::View>> {
             transparentView, unlockedDetail, unrewardImg, unrewardPoints })
        closed->setHidden(true);
    resetScratchCardLater();
}

void RuvoRewardsVC::hideScratchReward()
{
    unrewardImg->setHidden(true);
    unrewardPoints->setHidden(true);
}

void RuvoRewardsVC::showServerMessage(const std::string& message)
{
    loaderLbl->setHidden(true);
    ScreenAlert::show(*this, message);
}

void RuvoRewardsVC::resetScratchCard()
{
    // The points and the four bounds go back together: bounds left from the last card would count
    // towards the area of the next one.
    scratchCard->co_ordinates.clear();
    scratchCard->min_x = ScratchCard::kNoMinimum;
    scratchCard->max_x = ScratchCard::kNoMaximum;
    scratchCard->min_y = ScratchCard::kNoMinimum;
    scratchCard->max_y = ScratchCard::kNoMaximum;
    // Clearing the points alone changes nothing on screen; the cover looks whole after this
    // redraw.
    scratchCard->setNeedsDisplay();
    // With "0" and "no", neither a lifted finger nor a close reports the card until it is touched
    // again.
    scratchPercentage = "0";
    checkScratchTouch = "no";
}

void RuvoRewardsVC::resetScratchCardLater()
{
    // Runs after the caller has finished, on whatever card is open by then. The weak reference
    // lets the screen go in the meantime, and the reset is then skipped.
    dispatch::MainQueue::async([weak = std::weak_ptr(self())] {
        if (auto screen = weak.lock())
            screen->resetScratchCard();
    });
}

} // namespace ruvo
