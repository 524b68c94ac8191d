#include "platform/ui/TextField.h"

#include "platform/graphics/GraphicsContext.h"

namespace ruvo::ui {

void TextField::returnKey()
{
    if (!shouldReturn || shouldReturn(*this))
        sendActions(ControlEvent::EditingDidEndOnExit);
}

std::optional<View::DrawnText> TextField::drawnText() const
{
    const auto area = bounds().size;
    auto style = shownStyle();
    style.numberOfLines = 1;
    style.lineBreakMode = isEditing() ? graphics::LineBreakMode::Clipping : graphics::LineBreakMode::TruncatingTail;
    graphics::TextLayout layout(shownText(), style, area.width);
    graphics::Point topLeft { 0, (area.height - layout.size().height) / 2 };
    if (isEditing() && layout.isTruncated())
        topLeft.x = area.width - layout.cursorRect(text().size()).x() - 2; // scrolled to the cursor
    return DrawnText { shownText(), std::move(layout), topLeft };
}

void TextField::renderContents(graphics::GraphicsContext& context) const
{
    const auto text = drawnText();
    context.saveState();
    context.clipToRect({ {}, bounds().size });
    context.drawText(text->layout, text->origin);
    renderCursor(context, text->layout, text->origin);
    context.restoreState();
}

} // namespace ruvo::ui
