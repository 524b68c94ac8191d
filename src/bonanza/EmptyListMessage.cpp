/*
 * Puts a message label on top of a view, making it on first use and storing it through the
 * caller's reference.
 */
#include "bonanza/EmptyListMessage.h"

#include <ruvo/platform/ui/Label.h>

namespace ruvo {

void EmptyListMessage::show(ui::View& view, std::shared_ptr<ui::Label>& label, const std::string& text, double centreY)
{
    const double width = view.frame().width();
    // Size and position are set only here, so a later call with another centreY changes just the
    // text.
    if (!label) {
        label = std::make_shared<ui::Label>();
        label->setName("messageText");
        label->setFrame({ 0, 0, width - 20, 30 });
        label->setCenter({ width / 2, centreY });
        label->setFont(graphics::Font::named("Avenir", 16));
        label->setTextAlignment(graphics::TextAlignment::Center);
    }
    label->setText(text);
    // Taken off and added again so that it ends up above views added since.
    label->removeFromSuperview();
    view.addSubview(label);
}

void EmptyListMessage::remove(const std::shared_ptr<ui::Label>& label)
{
    if (label)
        label->removeFromSuperview();
}

} // namespace ruvo
