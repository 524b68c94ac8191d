/*
 * Builds the panel and back button in one call and hands both back to the screen. Frames are
 * computed once, from the root's width and the device's status bar height at that moment, so the
 * root needs its width before add() is called.
 */
#include "bonanza/BonanzaHeader.h"

#include "core/widgets/IconPicture.h"
#include "platform/device/Device.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

#include <algorithm>

namespace ruvo {

BonanzaHeader BonanzaHeader::add(ui::View& root, const std::string& backTitle, double trailingRoom)
{
    constexpr double kSide = 8;
    constexpr double kButtonHeight = 44;
    const double width = root.bounds().size.width;
    const double top = device::Device::current().facts().statusBarHeight;
    BonanzaHeader header;
    header.panel = root.add("bgView", { 0, 0, width, top + kBarHeight });
    // Centred in the bar, 8 below the status bar. In a root 390 wide with a trailing room of 100
    // the button gets 390 - 16 - 100 = 274; a longer title is truncated.
    header.back = header.panel->add<ui::Button>("backBtn",
        { kSide, top + (kBarHeight - kButtonHeight) / 2, std::max(0.0, width - 2 * kSide - trailingRoom), kButtonHeight });
    header.back->setTitle(backTitle);
    header.back->setTitleColor(graphics::Color::white());
    header.back->titleLabel()->setFont(graphics::Font::boldSystem(18));
    header.back->titleLabel()->setLineBreakMode(ui::Label::LineBreakMode::TruncatingTail);
    header.back->setImage(IconPicture::backArrow());
    header.back->setContentHorizontalAlignment(ui::Button::ContentHorizontalAlignment::Left);
    header.back->setContentEdgeInsets({ 0, 8, 0, 0 });
    return header;
}

} // namespace ruvo
