/*
 * Holds plain or attributed text, measures it and draws it centred vertically in the bounds. The
 * plain string is kept in step with the attributed one, so emptiness checks and descriptions can
 * read it alone, while measuring and layout prefer the attributed text when there is one. Drawing
 * goes through drawnText(), which pairs the layout with its origin.
 */
#include <ruvo/platform/ui/Label.h>

#include <ruvo/platform/graphics/GraphicsContext.h>
#include <ruvo/platform/graphics/TextMeasurer.h>
#include <ruvo/platform/ui/Describe.h>

namespace ruvo::ui {

Label::Label()
{
    setUserInteractionByDefault(false);
}

void Label::setText(std::string text)
{
    m_text = std::move(text);
    // Attributed text takes precedence in layout, so a leftover one would hide the new plain text.
    m_attributedText.reset();
    invalidateIntrinsicContentSize();
}

void Label::setAttributedText(std::optional<graphics::AttributedString> text)
{
    // Must come before the move below, which empties the argument's contents.
    m_text = text ? text->text() : std::string();
    m_attributedText = std::move(text);
    invalidateIntrinsicContentSize();
}

graphics::TextStyle Label::textStyle() const
{
    return { m_font, m_textColor, m_alignment, m_numberOfLines, m_lineBreakMode };
}

graphics::TextLayout Label::textLayout(graphics::Size area) const
{
    if (m_attributedText)
        return graphics::TextLayout(*m_attributedText, textStyle(), area.width, area.height);
    return graphics::TextLayout(m_text, textStyle(), area.width, area.height);
}

graphics::Size Label::measure(double maxWidth) const
{
    const auto& measurer = graphics::TextMeasurer::current();
    if (m_attributedText)
        return measurer.measure(*m_attributedText, textStyle(), maxWidth);
    return measurer.measure(m_text, textStyle(), maxWidth);
}

graphics::Size Label::sizeThatFits(graphics::Size size) const
{
    // A one-line label ignores the width offered and passes 0, just as intrinsicContentSize()
    // does, so both report the same size.
    return measure(m_numberOfLines == 1 ? 0.0 : size.width);
}

graphics::Size Label::intrinsicContentSize() const
{
    return measure(0);
}

std::optional<View::DrawnText> Label::drawnText() const
{
    if (m_text.empty())
        return std::nullopt;
    const auto area = bounds().size;
    auto layout = textLayout(area);
    // Negative when the text is taller than the label: 20 in 16 gives -2, and the text overhangs
    // equally above and below. renderContents() clips that overhang.
    const double top = (area.height - layout.size().height) / 2;
    return DrawnText { m_text, std::move(layout), { 0, top } };
}

void Label::renderContents(graphics::GraphicsContext& context) const
{
    const auto text = drawnText();
    if (!text)
        return;
    context.saveState();
    context.clipToRect({ {}, bounds().size });
    context.drawText(text->layout, text->origin);
    context.restoreState();
}

void Label::describeProperties(std::vector<std::string>& out) const
{
    out.push_back(quotedText(m_text));
    View::describeProperties(out);
    if (m_attributedText && m_attributedText->runs().size() > 1)
        out.push_back("attributed");
    // From here on a property is listed only when it differs from the system font at 17, black, or
    // a single line; of the alignments, just centre and right are named.
    if (m_font != graphics::Font::system(17))
        out.push_back("font=" + m_font.description());
    if (m_textColor != graphics::Color::black())
        out.push_back("color=" + m_textColor.hex());
    if (m_alignment == graphics::TextAlignment::Center)
        out.push_back("centered");
    else if (m_alignment == graphics::TextAlignment::Right)
        out.push_back("right");
    if (m_numberOfLines != 1)
        out.push_back("lines=" + std::to_string(m_numberOfLines));
}

} // namespace ruvo::ui
