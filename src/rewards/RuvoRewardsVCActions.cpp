// The rewards screen's buttons: back, wallet, take quiz and share.

#include "rewards/RuvoRewardsVC.h"

#include "core/RuvoStoryboard.h"
#include "core/RuvoUtility.h"
#include "core/ScreenPresenter.h"
#include "core/widgets/ShareLink.h"
#include "quiz/RuvoQuizQuestionVC.h"

#include <ruvo/Ruvo.h>
#include <ruvo/RuvoSDKClosedListener.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/ui/ScreenRegistry.h>
#include <ruvo/platform/ui/Storyboard.h>

#include <charconv>

namespace ruvo {

namespace {

// A whole decimal number, all of `text`.
std::optional<std::int64_t> wholeNumber(std::string_view text)
{
    std::int64_t number = 0;
    const auto* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, number);
    // from_chars stops at the first character that is not part of a number, so the end check is
    // what turns "12a" down: it parses 12 and leaves "a" over. "12" gives 12, and a number too
    // large for 64 bits sets ec and is turned down too.
    if (text.empty() || parsed.ec != std::errc() || parsed.ptr != end)
        return std::nullopt;
    return number;
}

} // namespace

void RuvoRewardsVC::backAction(ui::Button& sender)
{
    const int tag = sender.tag();
    if (tag < 1 || tag > 3)
        return;
    // The listener hears of the close before the navigation stack changes, and only for the three
    // known tags.
    if (auto listener = Ruvo::sharedInstance().delegate.get())
        listener->onSDKClosed("Rewards");
    auto navigation = navigationController();
    if (tag == 1) {
        if (navigation)
            navigation->popViewController(true);
        return;
    }
    if (navigationInfo == "yes") {
        // The offers list that opened this screen gives way to a fresh one.
        if (!navigation)
            return;
        auto stack = navigation->viewControllers();
        // Takes off this screen and the one below it: three screens become one before the fresh
        // list goes on top. The min keeps the erase inside a stack that holds fewer than two.
        stack.erase(stack.end() - std::min<std::ptrdiff_t>(2, std::ssize(stack)), stack.end());
        if (auto offers = ui::ScreenRegistry::shared().storyboard(kRuvoStoryboard)->instantiate("RuvoOffersVC"))
            stack.push_back(offers);
        navigation->setViewControllers(stack, true);
        return;
    }
    if (navigation)
        navigation->popViewController(false);
    // Runs even without a navigation controller, since this route does not use this screen's
    // stack.
    Ruvo::sharedInstance().openRuvoStoryboard("RuvoOffersVC");
}

void RuvoRewardsVC::walletAction()
{
    ScreenPresenter::pushNibFromScreen(navigationController(), "RuvoWalletVC", true);
}

void RuvoRewardsVC::takeQuizAction()
{
    // showLockedPanel fills the link from the card it shows; a card without one leaves it empty
    // and the button does nothing.
    if (unlockSCDeeplink.empty())
        return;
    // A link without a quiz to play leaves the locked panel open.
    const auto quizId = wholeNumber(RuvoUtility::queryParameter(unlockSCDeeplink, "id").value_or(""));
    if (!quizId)
        return;
    for (const auto& closed : { lockedDetail, rewardDetail, transparentView, unlockedDetail })
        closed->setHidden(true);
    // The setup lambda captures quizId by reference, so it has to run before this method returns.
    ScreenPresenter::pushNibFromScreen<RuvoQuizQuestionVC>(navigationController(), "RuvoQuizQuestionVC", true,
        [&](RuvoQuizQuestionVC& quiz) {
            quiz.getQuizId = *quizId;
            quiz.qca = RuvoUtility::queryParameter(unlockSCDeeplink, "qca").value_or("");
            quiz.ref = RuvoUtility::queryParameter(unlockSCDeeplink, "ref").value_or("");
        });
}

void RuvoRewardsVC::shareAction()
{
    // The returned alert is kept in a member because a discarded one would be destroyed at the end
    // of this statement.
    m_shareProgress = ShareLink::share(shared_from_this(), offerId);
}

} // namespace ruvo
