#include "platform/ui/Button.h"

#include "platform/ui/Describe.h"
#include "platform/ui/Label.h"

namespace ruvo::ui {

namespace {

template <class Value>
void store(std::map<ControlState, Value>& values, ControlState state, std::optional<Value> value)
{
    if (value)
        values[state] = std::move(*value);
    else
        values.erase(state);
}

} // namespace

Button::Button()
    : m_titleLabel(std::make_shared<Label>())
{
    m_titleLabel->setFont(graphics::Font::system(15));
}

template <class Value>
std::optional<Value> Button::forState(const std::map<ControlState, Value>& values, ControlState state)
{
    auto it = values.find(state);
    if (it == values.end())
        it = values.find(ControlState::Normal);
    return it == values.end() ? std::nullopt : std::optional(it->second);
}

void Button::setTitle(std::optional<std::string> title, ControlState state)
{
    store(m_titles, state, std::move(title));
    stateChanged();
}

std::optional<std::string> Button::title(ControlState state) const
{
    return forState(m_titles, state);
}

std::string Button::currentTitle() const
{
    return title(state()).value_or("");
}

void Button::setTitleColor(std::optional<graphics::Color> color, ControlState state)
{
    store(m_titleColors, state, color);
    stateChanged();
}

std::optional<graphics::Color> Button::titleColor(ControlState state) const
{
    return forState(m_titleColors, state);
}

void Button::setImage(std::shared_ptr<const graphics::Image> image, ControlState state)
{
    store(m_images, state, image ? std::optional(std::move(image)) : std::nullopt);
}

std::shared_ptr<const graphics::Image> Button::image(ControlState state) const
{
    return forState(m_images, state).value_or(nullptr);
}

void Button::setBackgroundImage(std::shared_ptr<const graphics::Image> image, ControlState state)
{
    store(m_backgroundImages, state, image ? std::optional(std::move(image)) : std::nullopt);
}

std::shared_ptr<const graphics::Image> Button::backgroundImage(ControlState state) const
{
    return forState(m_backgroundImages, state).value_or(nullptr);
}

void Button::stateChanged()
{
    m_titleLabel->setText(currentTitle());
    if (auto color = titleColor(state()))
        m_titleLabel->setTextColor(*color);
    invalidateIntrinsicContentSize();
}

graphics::Size Button::intrinsicContentSize() const
{
    return m_titleLabel->intrinsicContentSize();
}

void Button::describeProperties(std::vector<std::string>& out) const
{
    out.push_back(quotedText(currentTitle()));
    Control::describeProperties(out);
    if (m_titleLabel->textColor() != graphics::Color::black())
        out.push_back("color=" + m_titleLabel->textColor().hex());
    if (image(state()))
        out.push_back("image");
    if (const auto& insets = m_titleEdgeInsets; insets != graphics::EdgeInsets {})
        out.push_back("titleInsets=" + shortNumber(insets.top) + "," + shortNumber(insets.left) + ","
            + shortNumber(insets.bottom) + "," + shortNumber(insets.right));
}

} // namespace ruvo::ui
