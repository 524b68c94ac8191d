#pragma once

#include <ruvo/platform/graphics/AttributedString.h>
#include <ruvo/platform/graphics/Font.h>
#include <ruvo/platform/graphics/TextLayout.h>
#include <ruvo/platform/ui/Control.h>

#include <string_view>

namespace ruvo::ui {

// What text fields and text views share: text, placeholder, looks, focus and
// the editing callbacks, and type(), the driver that types as a user would.
// Setting the text in code runs no callback.
class TextInput : public Control {
public:
    enum class KeyboardType { Default, ASCIICapable, NumberPad, DecimalPad, PhonePad, EmailAddress, URL };

    const std::string& text() const { return m_text; }
    virtual void setText(std::string text) { m_text = std::move(text); }
    const std::string& placeholder() const { return m_placeholder; }
    void setPlaceholder(std::string placeholder) { m_placeholder = std::move(placeholder); }
    const graphics::Font& font() const { return m_font; }
    void setFont(graphics::Font font) { m_font = std::move(font); }
    const graphics::Color& textColor() const { return m_textColor; }
    void setTextColor(graphics::Color color) { m_textColor = color; }
    graphics::TextAlignment textAlignment() const { return m_alignment; }
    void setTextAlignment(graphics::TextAlignment alignment) { m_alignment = alignment; }
    KeyboardType keyboardType() const { return m_keyboardType; }
    void setKeyboardType(KeyboardType type) { m_keyboardType = type; }

    // The editing callbacks; the screen is the delegate.
    std::function<bool(TextInput&)> shouldBeginEditing;
    std::function<void(TextInput&)> didBeginEditing;
    // Asked before each typed change: `length` bytes at byte offset `location` become `replacement`.
    std::function<bool(TextInput&, std::size_t location, std::size_t length, const std::string& replacement)> shouldChangeText;
    std::function<void(TextInput&)> didChange;
    std::function<void(TextInput&)> didEndEditing;

    // Focus: refused when the input cannot be touched or edited, or shouldBeginEditing says no.
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    bool isEditing() const { return isFirstResponder(); }
    // A tap focuses the input.
    void touchesEnded(const std::vector<graphics::Point>& points) override;

    // Focuses the input, then types as on a keyboard: each character goes to
    // the input that has the focus at that moment (a return key may move it on
    // or close the keyboard, which drops the rest), asking shouldChangeText;
    // "\n" is the return key. False when this input would not take the focus.
    bool type(std::string_view text);

    void describeProperties(std::vector<std::string>& out) const override;

    virtual bool isEditable() const { return true; }

protected:
    // The toolkit's placeholder grey.
    static graphics::Color placeholderColor() { return graphics::Color::fromRGB(60, 60, 67, 0.3); }
    // The text in its look, else the placeholder in the placeholder colour.
    const std::string& shownText() const { return m_text.empty() ? m_placeholder : m_text; }
    graphics::TextStyle shownStyle() const;
    // While editing, the cursor after the text: two points wide in the tint colour.
    void renderCursor(graphics::GraphicsContext& context, const graphics::TextLayout& layout, graphics::Point topLeft) const;

    virtual void returnKey() = 0;
    // A typed change at the end of the text, after asking shouldChangeText.
    void insert(const std::string& characters);

private:
    std::string m_text;
    std::string m_placeholder;
    graphics::Font m_font = graphics::Font::system(17);
    graphics::Color m_textColor = graphics::Color::black();
    graphics::TextAlignment m_alignment = graphics::TextAlignment::Natural;
    KeyboardType m_keyboardType = KeyboardType::Default;
};

} // namespace ruvo::ui
