#include "navigation/RuvoNotificationAlertView.h"

#include "core/RuvoUtility.h"
#include "platform/dispatch/MainQueue.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Window.h"

#include <ruvo/Ruvo.h>

#include <algorithm>
#include <utility>

namespace ruvo {

void RuvoNotificationAlertView::loadView()
{
    const auto size = ui::Window::kDefaultSize;
    setView(std::make_shared<ui::View>(graphics::Rect({}, size)));
    bottomView = view()->add("bottomView", { 16, size.height - 140, size.width - 32, 104 });
    bottomView->setBackgroundColor(graphics::Color::white());
    titleText = bottomView->add<ui::Label>("titleText", { 16, 12, size.width - 64, 40 });
    titleText->setNumberOfLines(2);
    titleText->setFont(graphics::Font::boldSystem(16));
    seeMoreBtn = bottomView->add<ui::Button>("seeMoreBtn", { 16, 58, size.width - 64, 34 });
    seeMoreBtn->addTarget(std::static_pointer_cast<RuvoNotificationAlertView>(shared_from_this()),
        &RuvoNotificationAlertView::seeMoreAction, ui::ControlEvent::TouchUpInside);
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

    // Whole seconds, truncated toward zero; a negative time is already due.
    const auto seconds = std::max<std::int64_t>(duration / 1000, 0);
    // Weak: the window holds the toast while it shows, and a toast already
    // gone has nothing to remove.
    std::weak_ptr<ui::ViewController> weakSelf = shared_from_this();
    dispatch::MainQueue::asyncAfter(static_cast<double>(seconds), [weakSelf] {
        if (auto self = weakSelf.lock())
            self->view()->removeFromSuperview();
    });
}

void RuvoNotificationAlertView::seeMoreAction()
{
    view()->removeFromSuperview();
    static constexpr std::pair<const char*, const char*> kScenes[] = {
        { "ruvo_offers", "RuvoOffersVC" },
        { "ruvo_rewards", "RuvoRewardsVC" },
        { "ruvo_wallet", "RuvoWalletVC" },
    };
    for (const auto& [action, scene] : kScenes) {
        if (deeplink.find(action) != std::string::npos) {
            Ruvo::sharedInstance().openRuvoStoryboard(scene);
            return;
        }
    }
}

} // namespace ruvo
