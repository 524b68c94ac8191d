/*
 * Gives a control editable text: it takes and gives up the focus, and feeds typed text character
 * by character to the input that has the focus. A typed character goes through insert(), which
 * asks shouldChangeText, sets the text and then tells didChange and the EditingChanged listeners.
 * Characters are added at the end, so the cursor is drawn there too.
 */
#include <ruvo/platform/ui/TextInput.h>

#include <ruvo/platform/graphics/GraphicsContext.h>
#include <ruvo/platform/ui/Describe.h>

namespace ruvo::ui {

namespace {

// Bytes of the UTF-8 character that starts with `lead`.
std::size_t characterLength(unsigned char lead)
{
    // The order of the tests matters, as each also holds for larger bytes: 0xE2 fails the first,
    // passes the second and gives 3. A stray continuation byte such as 0x80 counts as 1, so type()
    // still advances.
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

} // namespace

bool TextInput::becomeFirstResponder()
{
    if (isFirstResponder())
        return true;
    // The callback comes last, so it is asked only when the input could otherwise take the focus.
    if (!canReceiveTouches() || !isEditable() || (shouldBeginEditing && !shouldBeginEditing(*this)))
        return false;
    takeFirstResponder();
    if (didBeginEditing)
        didBeginEditing(*this);
    sendActions(ControlEvent::EditingDidBegin);
    return true;
}

bool TextInput::resignFirstResponder()
{
    // Without the focus there is nothing to give up: this counts as success and sends no
    // callbacks.
    if (!isFirstResponder())
        return true;
    giveUpFirstResponder();
    if (didEndEditing)
        didEndEditing(*this);
    sendActions(ControlEvent::EditingDidEnd);
    return true;
}

void TextInput::touchesEnded(const std::vector<graphics::Point>& points)
{
    // Handling the touch may release the input, whose bounds are read afterwards.
    auto self = shared_from_this();
    Control::touchesEnded(points);
    if (!points.empty() && bounds().contains(points.front()))
        becomeFirstResponder();
}

bool TextInput::type(std::string_view text)
{
    auto self = shared_from_this(); // a callback may drop the screen that holds the input
    if (!becomeFirstResponder())
        return false;
    for (std::size_t at = 0; at < text.size();) {
        // Keys go to whichever input has the focus now; with the keyboard closed the rest is lost.
        auto focused = std::dynamic_pointer_cast<TextInput>(firstResponder());
        if (!focused)
            break;
        // Limited to the bytes left, so that text ending within a character yields a shorter
        // piece.
        auto length = std::min(characterLength(static_cast<unsigned char>(text[at])), text.size() - at);
        auto character = std::string(text.substr(at, length));
        at += length;
        if (character == "\n")
            focused->returnKey();
        else
            focused->insert(character);
    }
    // Tells that the input took the focus, not that the whole text arrived: characters may have
    // been refused or lost on the way.
    return true;
}

void TextInput::insert(const std::string& characters)
{
    if (shouldChangeText && !shouldChangeText(*this, m_text.size(), 0, characters))
        return;
    setText(m_text + characters);
    if (didChange)
        didChange(*this);
    sendActions(ControlEvent::EditingChanged);
}

graphics::TextStyle TextInput::shownStyle() const
{
    return { .font = m_font, .color = m_text.empty() ? placeholderColor() : m_textColor, .alignment = m_alignment };
}

void TextInput::renderCursor(graphics::GraphicsContext& context, const graphics::TextLayout& layout, graphics::Point topLeft) const
{
    if (!isFirstResponder())
        return;
    const auto cursor = layout.cursorRect(m_text.size());
    context.setFillColor(effectiveTintColor());
    context.fillRect({ topLeft.x + cursor.x(), topLeft.y + cursor.y(), 2, cursor.height() });
}

void TextInput::describeProperties(std::vector<std::string>& out) const
{
    out.push_back(quotedText(m_text));
    if (!m_placeholder.empty())
        out.push_back("placeholder=" + quotedText(m_placeholder));
    Control::describeProperties(out);
    if (m_font != graphics::Font::system(17))
        out.push_back("font=" + m_font.description());
    if (m_textColor != graphics::Color::black())
        out.push_back("color=" + m_textColor.hex());
    if (isFirstResponder())
        out.push_back("editing");
}

} // namespace ruvo::ui
