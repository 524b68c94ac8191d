#include "platform/ui/Label.h"

#include "platform/graphics/GraphicsContext.h"
#include "platform/graphics/TextMeasurer.h"
#include "platform/ui/Describe.h"

namespace ruvo::ui {

Label::Label()
{
    setUserInteractionByDefault(false);
}

void Label::setText(std::string text)
{
    m_text = std::move(text);
    m_attributedText.reset();
    invalidateIntrinsicContentSize();
}

void Label::setAttributedText(std::optional<graphics::AttributedString> text)
{
    m_text = text ? text->text() : std::string();
    m_attributedText = std::move(text);
    invalidateIntrinsicContentSize();
}

graphics::Font Label::measuringFont() const
{
    if (!m_attributedText)
        return m_font;
    auto font = m_font;
    auto first = true;
    for (const auto& run : m_attributedText->runs()) {
        auto runFont = run.attributes.font.value_or(m_font);
        if (first || runFont.size > font.size)
            font = runFont;
        first = false;
    }
    return font;
}

graphics::Size Label::sizeThatFits(graphics::Size size) const
{
    auto maxWidth = m_numberOfLines == 1 ? 0.0 : size.width;
    return graphics::TextMeasurer::current().measure(m_text, measuringFont(), maxWidth, m_numberOfLines);
}

graphics::Size Label::intrinsicContentSize() const
{
    return graphics::TextMeasurer::current().measure(m_text, measuringFont(), 0, m_numberOfLines);
}

void Label::renderContents(graphics::GraphicsContext& context) const
{
    if (m_text.empty())
        return;
    const auto area = bounds().size;
    const auto font = measuringFont();
    const auto measured = graphics::TextMeasurer::current().measure(m_text, font, area.width, m_numberOfLines);
    double x = 0;
    if (m_alignment == graphics::TextAlignment::Center)
        x = (area.width - measured.width) / 2;
    else if (m_alignment == graphics::TextAlignment::Right)
        x = area.width - measured.width;
    context.saveState();
    context.clipToRect({ {}, area });
    context.setFillColor(m_textColor);
    context.drawText(m_text, { x, (area.height - measured.height) / 2 }, font);
    context.restoreState();
}

void Label::describeProperties(std::vector<std::string>& out) const
{
    out.push_back(quotedText(m_text));
    View::describeProperties(out);
    if (m_attributedText && m_attributedText->runs().size() > 1)
        out.push_back("attributed");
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
