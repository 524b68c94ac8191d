/*
 * Gives the wallet screens their shared look by changing views the caller already has or by adding
 * small ones to them. The price tag takes two steps: addPriceTag creates its four views without
 * frames, and placePriceTag sets the frames from the amount's current text. It therefore has to be
 * placed again whenever that text changes.
 */
#include "wallet/WalletScreenStyle.h"

#include "core/RuvoUtility.h"

#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/TextField.h>

namespace ruvo {

void WalletScreenStyle::raise(ui::View& card)
{
    card.setBackgroundColor(graphics::Color::white());
    auto& layer = card.layer();
    layer.cornerRadius = 10;
    layer.shadowColor = graphics::Color::black();
    layer.shadowOpacity = 0.12;
    layer.shadowOffset = { 0, 2 };
    layer.shadowRadius = 6;
}

void WalletScreenStyle::styleFilledButton(ui::Button& button)
{
    button.setTitleColor(graphics::Color::white());
    // Legible on the grey of a button that cannot be used.
    button.setTitleColor(graphics::Color::fromRGB(0x8E, 0x8E, 0x93), ui::ControlState::Disabled);
    button.titleLabel()->setFont(graphics::Font::system(17, graphics::Font::Weight::Semibold));
}

void WalletScreenStyle::underline(ui::TextField& field)
{
    const auto size = field.frame().size;
    // The frame is worked out once: a field 40 high gets its line at y 39, and a later resize does
    // not move it. Each call adds another line, so call this once per field.
    auto line = field.add(field.name() + "Line", { 0, size.height - 1, size.width, 1 });
    line->setBackgroundColor(graphics::Color::fromRGB(0xDD, 0xDD, 0xE3));
}

WalletScreenStyle::PriceTag WalletScreenStyle::addPriceTag(ui::View& parent)
{
    // Side by side on the parent rather than inside the pill, so that a new
    // amount lays the parent out again.
    PriceTag tag;
    tag.view = parent.add("currencyView");
    tag.view->layer().borderWidth = 1;
    tag.view->layer().borderColor = RuvoUtility::primaryColor();
    // Half the height of 32 that placePriceTag gives the pill, which makes its ends full half
    // circles; change the two together.
    tag.view->layer().cornerRadius = 16;
    tag.icon = parent.add<ui::ImageView>("currencyImg");
    tag.amount = parent.add<ui::Label>("currencyBal");
    tag.amount->setFont(graphics::Font::system(15, graphics::Font::Weight::Semibold));
    // Added last, so that it lies over the other three and takes the touches.
    tag.button = parent.add<ui::Button>("currency");
    return tag;
}

graphics::Rect WalletScreenStyle::placePriceTag(const PriceTag& tag, double trailingX, double y)
{
    constexpr double height = 32;
    constexpr double icon = 20;
    const auto amount = tag.amount->intrinsicContentSize();
    // Leading inset, icon, gap, amount, trailing inset. An amount 50 wide makes a pill of 96; with
    // trailingX 300 it starts at 204, the icon at 212 and the amount at 238, ending 12 short of
    // the edge.
    const double width = 8 + icon + 6 + amount.width + 12;
    const graphics::Rect pill { trailingX - width, y, width, height };
    tag.view->setFrame(pill);
    tag.icon->setFrame({ pill.x() + 8, y + (height - icon) / 2, icon, icon });
    // Reads the icon's frame, so the icon has to be placed first.
    tag.amount->setFrame({ tag.icon->frame().maxX() + 6, y + (height - amount.height) / 2, amount.width, amount.height });
    tag.button->setFrame(pill);
    return pill;
}

} // namespace ruvo
