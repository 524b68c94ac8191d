/*
 * Text input over several lines, with plain or attributed text. The base class holds the
 * characters in both cases; the attributed form lies beside them and is used for layout while it
 * is set and the text is not empty. Setting plain text drops it.
 */
#include <ruvo/platform/ui/TextView.h>

#include <ruvo/platform/graphics/GraphicsContext.h>

#include <algorithm>

namespace ruvo::ui {

void TextView::setText(std::string text)
{
    m_attributedText.reset();
    TextInput::setText(std::move(text));
}

void TextView::setAttributedText(std::optional<graphics::AttributedString> text)
{
    // Calls the base version, as the one above would reset the attributed text, and does so before
    // the move below empties `text`.
    TextInput::setText(text ? text->text() : std::string());
    m_attributedText = std::move(text);
}

void TextView::returnKey()
{
    insert("\n");
}

std::optional<View::DrawnText> TextView::drawnText() const
{
    const graphics::Point topLeft { 5, 8 };
    // Leaves 5 free on each side, so bounds 200 wide give 190. Bounds narrower than 11 still lay
    // out at width 1, not at zero or less.
    const double width = std::max(1.0, bounds().width() - 2 * topLeft.x);
    return DrawnText { shownText(), m_attributedText && !text().empty() ? graphics::TextLayout(*m_attributedText, shownStyle(), width)
                                                           : graphics::TextLayout(shownText(), shownStyle(), width),
        topLeft };
}

void TextView::renderContents(graphics::GraphicsContext& context) const
{
    const auto text = drawnText();
    context.saveState();
    context.clipToRect({ {}, bounds().size });
    context.drawText(text->layout, text->origin);
    renderCursor(context, text->layout, text->origin);
    context.restoreState();
}

void TextView::describeProperties(std::vector<std::string>& out) const
{
    TextInput::describeProperties(out);
    if (!m_editable)
        out.push_back("read-only");
}

} // namespace ruvo::ui
