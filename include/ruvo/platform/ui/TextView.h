#pragma once

#include <ruvo/platform/ui/TextInput.h>

namespace ruvo::ui {

// A text of several lines, plain or attributed, editable or read-only. The
// return key types a line break.
class TextView : public TextInput {
public:
    // Setting the text drops the attributes; setting an attributed text sets the text to its characters.
    void setText(std::string text) override;
    const std::optional<graphics::AttributedString>& attributedText() const { return m_attributedText; }
    void setAttributedText(std::optional<graphics::AttributedString> text);

    bool isEditable() const override { return m_editable; }
    void setEditable(bool editable) { m_editable = editable; }
    bool isSelectable() const { return m_selectable; }
    void setSelectable(bool selectable) { m_selectable = selectable; }

    void describeProperties(std::vector<std::string>& out) const override;

    // The text (else the placeholder) wrapped within the bounds from the
    // top-left, inside the toolkit's margins (8 points above and below, 5
    // at the sides).
    std::optional<DrawnText> drawnText() const override;

protected:
    void returnKey() override;
    // The drawn text clipped to the bounds, and while editing the cursor after it.
    void renderContents(graphics::GraphicsContext& context) const override;

private:
    std::optional<graphics::AttributedString> m_attributedText;
    bool m_editable = true;
    bool m_selectable = true;
};

} // namespace ruvo::ui
