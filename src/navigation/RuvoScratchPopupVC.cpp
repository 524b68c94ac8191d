#include "navigation/RuvoScratchPopupVC.h"

#include "core/RuvoUtility.h"
#include "core/ScreenPresenter.h"
#include "core/widgets/ScratchCoverTemplate.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Window.h"

#include <ruvo/Ruvo.h>

namespace ruvo {

void RuvoScratchPopupVC::loadView()
{
    const auto size = ui::Window::kDefaultSize;
    setView(std::make_shared<ui::View>(graphics::Rect({}, size)));
    view()->setBackgroundColor(graphics::Color::black().withAlpha(0.5));
    const double width = size.width - 40;
    popView = view()->add("popView", { 20, 150, width, 530 });
    popView->setBackgroundColor(graphics::Color::white());
    const graphics::Point coverOrigin { (width - ScratchCoverTemplate::kSize.width) / 2, 40 };
    scratchImg = popView->add<ui::ImageView>("scratchImg", { coverOrigin, ScratchCoverTemplate::kSize });
    scratchImg->setContentMode(ui::ImageView::ContentMode::ScaleAspectFit);
    const auto cover = ScratchCoverTemplate::add(*popView, coverOrigin, "scratchIcon");
    scratchView = cover.scratchView;
    scratchIcon = cover.icon;
    rewardImg = cover.reward;
    titleLbl = popView->add<ui::Label>("titleLbl", { 20, 306, width - 40, 30 });
    titleLbl->setFont(graphics::Font::boldSystem(18));
    descriptionLbl = popView->add<ui::Label>("descriptionLbl", { 20, 340, width - 40, 90 });
    descriptionLbl->setNumberOfLines(0);
    seeMoreBtn = popView->add<ui::Button>("seeMoreBtn", { 20, 456, width - 40, 44 });
    seeMoreBtn->setTitle("See more");
    seeMoreBtn->setTitleColor(graphics::Color::white());
    closeBtn = popView->add<ui::Button>("closeBtn", { width - 44, 8, 36, 36 });
    closeBtn->setTitle("X");
    auto self = std::static_pointer_cast<RuvoScratchPopupVC>(shared_from_this());
    seeMoreBtn->addTarget(self, &RuvoScratchPopupVC::seeMoreAction, ui::ControlEvent::TouchUpInside);
    closeBtn->addTarget(self, &RuvoScratchPopupVC::closeAction, ui::ControlEvent::TouchUpInside);
}

void RuvoScratchPopupVC::viewDidLoad()
{
    setOverrideUserInterfaceStyle(InterfaceStyle::Light);
    seeMoreBtn->setBackgroundColor(RuvoUtility::primaryColor());
    auto& layer = popView->layer();
    layer.cornerRadius = 10;
    layer.maskedCorners = ui::Layer::kAllCorners;
    layer.masksToBounds = true;
    titleLbl->setText(titleValue);
    descriptionLbl->setText(bodyValue);
    ScratchCoverTemplate::render({ scratchView, scratchIcon, rewardImg }, ScratchCoverTemplate::lightenedPrimary(), true);
    scratchImg->setImage(Ruvo::scratchCardImage.get());
}

void RuvoScratchPopupVC::seeMoreAction()
{
    view()->removeFromSuperview();
    // The pop-up belongs to no navigation controller: the rewards screen goes
    // on the one the host shows.
    ScreenPresenter::pushNibScreenOnKeyWindow("RuvoRewardsVC", ScreenPresenter::Bar::Kept);
}

void RuvoScratchPopupVC::closeAction()
{
    view()->removeFromSuperview();
}

} // namespace ruvo
