#include "platform/ui/TextField.h"

#include "platform/graphics/GraphicsContext.h"

namespace ruvo::ui {

void TextField::returnKey()
{
    if (!shouldReturn || shouldReturn(*this))
        sendActions(ControlEvent::EditingDidEndOnExit);
}

void TextField::renderContents(graphics::GraphicsContext& context) const
{
    const auto area = bounds().size;
    auto style = shownStyle();
    style.numberOfLines = 1;
    style.lineBreakMode = isEditing() ? graphics::LineBreakMode::Clipping : graphics::LineBreakMode::TruncatingTail;
    const graphics::TextLayout layout(shownText(), style, area.width);
    graphics::Point topLeft { 0, (area.height - layout.size().height) / 2 };
    if (isEditing() && layout.isTruncated())
        topLeft.x = area.width - layout.cursorRect(text().size()).x() - 2; // scrolled to the cursor
    context.saveState();
    context.clipToRect({ {}, area });
    context.drawText(layout, topLeft);
    renderCursor(context, layout, topLeft);
    context.restoreState();
}

} // namespace ruvo::ui
