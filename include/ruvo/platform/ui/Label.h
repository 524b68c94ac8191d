#pragma once

#include <ruvo/platform/graphics/AttributedString.h>
#include <ruvo/platform/graphics/Font.h>
#include <ruvo/platform/graphics/TextLayout.h>
#include <ruvo/platform/ui/View.h>

namespace ruvo::ui {

// A text, plain or attributed. Its size comes from the text measurer
// (graphics::TextMeasurer::current(): the text engine, unless a test put its
// own), its picture from the engine's layout of the text in its bounds.
// Takes no touches unless told to.
class Label : public View {
public:
    using LineBreakMode = graphics::LineBreakMode;

    Label();

    // Setting the text drops the attributes; setting an attributed text sets the text to its characters.
    const std::string& text() const { return m_text; }
    void setText(std::string text);
    const std::optional<graphics::AttributedString>& attributedText() const { return m_attributedText; }
    void setAttributedText(std::optional<graphics::AttributedString> text);

    const graphics::Font& font() const { return m_font; }
    void setFont(graphics::Font font) { m_font = std::move(font); }
    const graphics::Color& textColor() const { return m_textColor; }
    void setTextColor(graphics::Color color) { m_textColor = color; }
    graphics::TextAlignment textAlignment() const { return m_alignment; }
    void setTextAlignment(graphics::TextAlignment alignment) { m_alignment = alignment; }
    // 0: as many lines as the text needs.
    int numberOfLines() const { return m_numberOfLines; }
    void setNumberOfLines(int lines) { m_numberOfLines = lines; }
    LineBreakMode lineBreakMode() const { return m_lineBreakMode; }
    void setLineBreakMode(LineBreakMode mode) { m_lineBreakMode = mode; }

    // A one-line label measures its text on one line; otherwise the text wraps
    // at the given width.
    graphics::Size sizeThatFits(graphics::Size size) const override;
    graphics::Size intrinsicContentSize() const override;

    graphics::TextStyle textStyle() const;
    // The text laid out in a box of that size (0: unbounded) as the label draws it.
    graphics::TextLayout textLayout(graphics::Size area) const;

    void describeProperties(std::vector<std::string>& out) const override;
    // The text laid out in the bounds, vertically centred.
    std::optional<DrawnText> drawnText() const override;

protected:
    // The drawn text, clipped to the bounds.
    void renderContents(graphics::GraphicsContext& context) const override;

private:
    graphics::Size measure(double maxWidth) const;

    std::string m_text;
    std::optional<graphics::AttributedString> m_attributedText;
    graphics::Font m_font = graphics::Font::system(17);
    graphics::Color m_textColor = graphics::Color::black();
    graphics::TextAlignment m_alignment = graphics::TextAlignment::Natural;
    int m_numberOfLines = 1;
    LineBreakMode m_lineBreakMode = LineBreakMode::TruncatingTail;
};

} // namespace ruvo::ui
