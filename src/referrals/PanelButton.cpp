/*
 * Builds the header bar's text buttons: a shared helper adds the button and styles it, and the two
 * public functions then measure and place it. The title, font and insets are set before the
 * measuring, because the frame's width comes from the button's intrinsic size.
 */
#include "referrals/PanelButton.h"

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace ruvo {

namespace {

constexpr double kPanelButtonHeight = 44;
constexpr double kPanelButtonPadding = 12;

std::shared_ptr<ui::Button> addPanelButton(ui::View& parent, std::string name, std::string title)
{
    auto button = parent.add<ui::Button>(std::move(name));
    button->setTitle(std::move(title));
    button->setTitleColor(graphics::Color::white());
    button->titleLabel()->setFont(graphics::Font::system(17, graphics::Font::Weight::Semibold));
    button->setContentEdgeInsets({ 0, kPanelButtonPadding, 0, kPanelButtonPadding });
    return button;
}

} // namespace

std::shared_ptr<ui::Button> PanelButton::addBack(ui::View& parent, double top)
{
    auto button = addPanelButton(parent, "backBtn", "Back");
    // Centred in the bar's height: (56 - 44) / 2 puts the button 6 points below `top`, so a `top`
    // of 20 gives y = 26.
    button->setFrame({ 4, top + (kBarHeight - kPanelButtonHeight) / 2, button->intrinsicContentSize().width,
        kPanelButtonHeight });
    return button;
}

std::shared_ptr<ui::Button> PanelButton::addTrailing(ui::View& parent, std::string name, std::string title, double top)
{
    auto button = addPanelButton(parent, std::move(name), std::move(title));
    const double width = button->intrinsicContentSize().width;
    // Placed from the trailing edge by the parent's present width, so the parent needs its final
    // frame before this call.
    button->setFrame({ parent.frame().width() - 4 - width, top + (kBarHeight - kPanelButtonHeight) / 2, width,
        kPanelButtonHeight });
    return button;
}

} // namespace ruvo
