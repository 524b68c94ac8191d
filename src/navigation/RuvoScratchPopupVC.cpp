/*
 * Shows a white panel on a dimmed, window-sized view, with a scratch card's cover, two texts and
 * two buttons. loadView() creates the widgets and binds the buttons; viewDidLoad() then sets the
 * texts before it frames the panel, and renders the cover template last. Both buttons take the
 * view off its superview, and See more goes on to the rewards screen.
 */
#include "navigation/RuvoScratchPopupVC.h"

#include "core/RuvoUtility.h"
#include "core/ScreenPresenter.h"
#include "core/widgets/PopupPanel.h"
#include "core/widgets/ScratchCoverTemplate.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/Window.h>

namespace ruvo {

void RuvoScratchPopupVC::loadView()
{
    const auto size = ui::Window::kDefaultSize;
    setView(std::make_shared<ui::View>(graphics::Rect({}, size)));
    view()->setBackgroundColor(graphics::Color::black().withAlpha(0.5));
    // Leaves 20 points on each side: a window 390 wide gives a panel 350 wide, from x 20 to x 370.
    const double width = size.width - 40;
    // Framed to its content by layoutPanel().
    popView = view()->add("popView", { 20, 0, width, 0 });
    popView->setBackgroundColor(graphics::Color::white());
    scratchImg = popView->add<ui::ImageView>("scratchImg", { {}, ScratchCoverTemplate::kSize });
    scratchImg->setContentMode(ui::ImageView::ContentMode::ScaleAspectFit);
    // The template's three views are kept, because render() needs the same ones again in
    // viewDidLoad().
    const auto cover = ScratchCoverTemplate::add(*popView, {}, "scratchIcon");
    scratchView = cover.scratchView;
    scratchIcon = cover.icon;
    rewardImg = cover.reward;
    titleLbl = popView->add<ui::Label>("titleLbl");
    titleLbl->setFont(graphics::Font::boldSystem(18));
    titleLbl->setNumberOfLines(0);
    titleLbl->setTextAlignment(graphics::TextAlignment::Center);
    descriptionLbl = popView->add<ui::Label>("descriptionLbl");
    descriptionLbl->setNumberOfLines(0);
    descriptionLbl->setFont(graphics::Font::system(16));
    descriptionLbl->setTextAlignment(graphics::TextAlignment::Center);
    seeMoreBtn = popView->add<ui::Button>("seeMoreBtn");
    seeMoreBtn->setTitle("See more");
    seeMoreBtn->setTitleColor(graphics::Color::white());
    seeMoreBtn->titleLabel()->setFont(graphics::Font::boldSystem(17));
    seeMoreBtn->layer().cornerRadius = 8;
    // 44 is the button's 36 plus a gap of 8, so its right edge stays 8 points inside the panel.
    closeBtn = popView->add<ui::Button>("closeBtn", { width - 44, 8, 36, 36 });
    closeBtn->setTitle("X");
    // shared_from_this() needs a controller that a shared_ptr already owns; on any other it
    // throws.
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
    // Has to follow both setText() calls, because the panel's height comes from the labels' texts.
    layoutPanel();
    ScratchCoverTemplate::render({ scratchView, scratchIcon, rewardImg }, ScratchCoverTemplate::lightenedPrimary(), true);
    // Read after render(), which publishes the picture; read earlier, it would be whatever was
    // there before.
    scratchImg->setImage(Ruvo::scratchCardImage.get());
}

void RuvoScratchPopupVC::layoutPanel()
{
    // The card's cover, the title and the body under it, See more at the bottom.
    const double width = popView->frame().width();
    // See more alone gets an explicit size, the panel's width less a margin on each side; the
    // labels have no fixed height, so a longer title moves everything under it down.
    PopupPanel::stack(*popView, 40,
        { { scratchImg, 0, ScratchCoverTemplate::kSize }, { titleLbl, 24 }, { descriptionLbl, 8 },
            { seeMoreBtn, 24, graphics::Size { width - 2 * PopupPanel::kMargin, 48 } } },
        24);
    // The template renders where the cover shows.
    scratchView->setFrame({ scratchImg->frame().origin, scratchView->frame().size });
}

void RuvoScratchPopupVC::seeMoreAction()
{
    // Removed first, so that the dimmed view does not stay over the rewards screen.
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
