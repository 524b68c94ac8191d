#include <ruvo/platform/ui/TextField.h>

#include <ruvo/platform/graphics/GraphicsContext.h>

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
    // Text being edited runs on, scrolled to the cursor at its end; the
    // placeholder of an empty field stays put, cut with "…", focused or not.
    const bool scrolls = isEditing() && !text().empty();
    style.lineBreakMode = scrolls ? graphics::LineBreakMode::Clipping : graphics::LineBreakMode::TruncatingTail;
    graphics::TextLayout layout(shownText(), style, area.width);
    graphics::Point topLeft { 0, (area.height - layout.size().height) / 2 };
    if (scrolls && layout.isTruncated())
        topLeft.x = area.width - layout.cursorRect(text().size()).x() - 2;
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
