/*
 * Builds a toast card, fits it to its title and takes it away after a time or on a tap. loadView
 * creates the views, viewDidLoad fills in the presenter's texts, has layoutCard frame them and
 * then starts the timer. The texts and the duration must be set before the view loads, as they are
 * read just once.
 */
#include "navigation/RuvoNotificationAlertView.h"

#include "core/RuvoUtility.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/dispatch/MainQueue.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/Window.h>

#include <algorithm>
#include <limits>
#include <utility>

namespace ruvo {

namespace {

constexpr double kToastMargin = 16;

} // namespace

void RuvoNotificationAlertView::loadView()
{
    const auto size = ui::Window::kDefaultSize;
    setView(std::make_shared<ui::View>(graphics::Rect({}, size)));
    // The card clips its corners, so its shadow is a view of its own behind it.
    m_cardShadow = view()->add("cardShadow");
    m_cardShadow->setBackgroundColor(graphics::Color::white());
    m_cardShadow->layer().cornerRadius = 10;
    m_cardShadow->layer().shadowOpacity = 0.25;
    m_cardShadow->layer().shadowOffset = { 0, 4 };
    m_cardShadow->layer().shadowRadius = 10;
    // The height stays 0 until layoutCard, which keeps the x and width given here.
    bottomView = view()->add("bottomView", { kToastMargin, 0, size.width - 2 * kToastMargin, 0 });
    bottomView->setBackgroundColor(graphics::Color::white());
    titleText = bottomView->add<ui::Label>("titleText");
    titleText->setNumberOfLines(2);
    titleText->setFont(graphics::Font::boldSystem(16));
    seeMoreBtn = bottomView->add<ui::Button>("seeMoreBtn");
    seeMoreBtn->titleLabel()->setFont(graphics::Font::boldSystem(15));
    seeMoreBtn->addTarget(std::static_pointer_cast<RuvoNotificationAlertView>(shared_from_this()),
        &RuvoNotificationAlertView::seeMoreAction, ui::ControlEvent::TouchUpInside);
}

void RuvoNotificationAlertView::layoutCard()
{
    // The title over the button at the trailing edge, the card as high as
    // they are, above the bottom of the screen.
    constexpr double pad = 16;
    constexpr double button = 36;
    constexpr double bottomInset = 34;
    constexpr double unbounded = std::numeric_limits<double>::max();
    const double width = bottomView->frame().width();
    const double textWidth = std::max(0.0, width - 2 * pad);
    // Measured with the text already set; with no bound on the height, the label's limit of two
    // lines is what holds it.
    const double titleHeight = titleText->sizeThatFits({ textWidth, unbounded }).height;
    titleText->setFrame({ pad, pad, textWidth, titleHeight });
    // A button content width of 80 gives 80 + 32 = 112; a long title is cut off at the text width.
    const double buttonWidth = std::min(textWidth, seeMoreBtn->intrinsicContentSize().width + 2 * pad);
    seeMoreBtn->setFrame({ width - pad / 2 - buttonWidth, pad + titleHeight + 4, buttonWidth, button });
    // A title 20 high puts the button at 40 to 76 and makes the card 84 high; on a screen of 800
    // the card starts at 800 - 34 - 84 = 682.
    const double height = seeMoreBtn->frame().maxY() + pad / 2;
    const auto screen = view()->bounds().size;
    bottomView->setFrame({ bottomView->frame().x(), screen.height - bottomInset - height, width, height });
    // Copied last, once the card has its final frame, or the shadow would lie elsewhere.
    m_cardShadow->setFrame(bottomView->frame());
}

void RuvoNotificationAlertView::viewDidLoad()
{
    setOverrideUserInterfaceStyle(InterfaceStyle::Light);
    titleText->setText(titleValue);
    seeMoreBtn->setTitle(btnText);
    seeMoreBtn->titleLabel()->setTextColor(RuvoUtility::primaryColor());
    auto& layer = bottomView->layer();
    layer.cornerRadius = 10;
    layer.masksToBounds = true;
    layer.maskedCorners = ui::Layer::kAllCorners;
    // Needs the title and button text set above, since both sizes come from them.
    layoutCard();

    // Whole seconds, truncated toward zero; a negative time is already due.
    const auto seconds = std::max<std::int64_t>(duration / 1000, 0);
    // Weak: the window holds the toast while it shows, and a toast already
    // gone has nothing to remove.
    std::weak_ptr<ui::ViewController> weakSelf = shared_from_this();
    // A duration under 1000 is due after 0 seconds. A tap does not cancel this block, so it may
    // run after seeMoreAction has removed the view.
    dispatch::MainQueue::asyncAfter(static_cast<double>(seconds), [weakSelf] {
        if (auto self = weakSelf.lock())
            self->view()->removeFromSuperview();
    });
}

void RuvoNotificationAlertView::seeMoreAction()
{
    // Removed first, so the toast goes away even when the link names no known screen.
    view()->removeFromSuperview();
    static constexpr std::pair<const char*, const char*> kScenes[] = {
        { "ruvo_offers", "RuvoOffersVC" },
        { "ruvo_rewards", "RuvoRewardsVC" },
        { "ruvo_wallet", "RuvoWalletVC" },
    };
    // Table order decides, not the order in the link: one containing both "ruvo_wallet" and
    // "ruvo_offers" opens the offers. The match is case-sensitive and may lie anywhere in the
    // text.
    for (const auto& [action, scene] : kScenes) {
        if (deeplink.find(action) != std::string::npos) {
            Ruvo::sharedInstance().openRuvoStoryboard(scene);
            return;
        }
    }
}

} // namespace ruvo
