/*
 * Supplies the shared colours and builds a panel's close control, whose title takes the secondary
 * colour, so the two change together.
 */
#include "core/widgets/ScreenStyle.h"

#include <ruvo/platform/graphics/Font.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/Label.h>

namespace ruvo {

graphics::Color ScreenStyle::secondaryText()
{
    return graphics::Color::fromRGB(0x6E, 0x6E, 0x80);
}

graphics::Color ScreenStyle::pageBackground()
{
    return graphics::Color::fromRGB(0xF4, 0xF4, 0xF8);
}

std::shared_ptr<ui::Button> ScreenStyle::addCloseButton(ui::View& panel, const std::string& name)
{
    // A panel 300 wide gives x 252: 40 for the button and 8 for the margin, from the width at this
    // moment.
    auto close = panel.add<ui::Button>(name, { panel.frame().width() - 48, 8, 40, 40 });
    close->setTitle("X");
    close->setTitleColor(secondaryText());
    close->titleLabel()->setFont(graphics::Font::system(20));
    return close;
}

} // namespace ruvo
