#include "platform/ui/TextView.h"

namespace ruvo::ui {

void TextView::setText(std::string text)
{
    m_attributedText.reset();
    TextInput::setText(std::move(text));
}

void TextView::setAttributedText(std::optional<graphics::AttributedString> text)
{
    TextInput::setText(text ? text->text() : std::string());
    m_attributedText = std::move(text);
}

void TextView::returnKey()
{
    insert("\n");
}

void TextView::describeProperties(std::vector<std::string>& out) const
{
    TextInput::describeProperties(out);
    if (!m_editable)
        out.push_back("read-only");
}

} // namespace ruvo::ui
