/*
 * Keeps titles, colours and images by control state and turns the current ones into a size,
 * rectangles and drawing. Title and colour are copied into the title label by stateChanged(),
 * which the title setters and Control's flag setters call; images are looked up when they are
 * needed. contentLayout() is the one source of positions for the rectangle getters and for
 * rendering. The label serves as a store of text and style: the button draws the text itself from
 * drawnText().
 */
#include <ruvo/platform/ui/Button.h>

#include <ruvo/platform/graphics/GraphicsContext.h>
#include <ruvo/platform/graphics/Image.h>
#include <ruvo/platform/ui/Describe.h>
#include <ruvo/platform/ui/Label.h>

#include <algorithm>

namespace ruvo::ui {

namespace {

// No value removes the entry instead of storing an empty one, so that the state falls back to the
// normal value again.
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
    m_titleLabel->setLineBreakMode(Label::LineBreakMode::TruncatingMiddle);
}

// With only a normal title "OK", the highlighted state also gives "OK". The result is empty only
// when the normal state has no value either.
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
    // A stored null pointer would count as a value and hide the normal state's image, so null is
    // turned into "no value".
    store(m_images, state, image ? std::optional(std::move(image)) : std::nullopt);
    invalidateIntrinsicContentSize();
}

std::shared_ptr<const graphics::Image> Button::image(ControlState state) const
{
    return forState(m_images, state).value_or(nullptr);
}

void Button::setBackgroundImage(std::shared_ptr<const graphics::Image> image, ControlState state)
{
    // The natural size does not depend on the background, so it stays valid here.
    store(m_backgroundImages, state, image ? std::optional(std::move(image)) : std::nullopt);
}

std::shared_ptr<const graphics::Image> Button::backgroundImage(ControlState state) const
{
    return forState(m_backgroundImages, state).value_or(nullptr);
}

// Text set directly on the label is overwritten here. Its colour is replaced only if some colour
// applies to the state, so a button without title colours keeps what a screen gave the label. The
// size is marked stale because the new state may have another title or image.
void Button::stateChanged()
{
    m_titleLabel->setText(currentTitle());
    if (auto color = titleColor(state()))
        m_titleLabel->setTextColor(*color);
    invalidateIntrinsicContentSize();
}

void Button::setContentEdgeInsets(graphics::EdgeInsets insets)
{
    m_contentEdgeInsets = insets;
    invalidateIntrinsicContentSize();
}

// Image and title stand side by side: an image of 20 by 20 and a title of 60 by 18 with insets of
// 8 left and right need 96 by 20. The title's own insets are not counted.
graphics::Size Button::intrinsicContentSize() const
{
    const auto title = m_titleLabel->intrinsicContentSize();
    const auto picture = image(state());
    const auto imageSize = picture ? picture->size() : graphics::Size {};
    const auto& insets = m_contentEdgeInsets;
    return { imageSize.width + title.width + insets.left + insets.right,
        std::max(imageSize.height, title.height) + insets.top + insets.bottom };
}

// Places the image first and the title to its right, each centred vertically within the content
// insets. In a centred button 200 wide without insets, an image of 20 and a title of 60 start at
// 60 and 80. A part without width keeps its default rectangle, which the drawing code checks for.
Button::ContentLayout Button::contentLayout() const
{
    const auto& insets = m_contentEdgeInsets;
    const graphics::Rect content(insets.left, insets.top, std::max(0.0, bounds().width() - insets.left - insets.right),
        std::max(0.0, bounds().height() - insets.top - insets.bottom));
    ContentLayout layout;
    graphics::Size imageSize;
    if (const auto picture = image(state())) {
        // Shrunk to fit the content, keeping its shape; never enlarged.
        imageSize = picture->size();
        // The smallest of the ratios wins: a 40 by 40 image in content of 100 by 20 is scaled by
        // 0.5. The tests for zero avoid a division by zero.
        const double fit = std::min({ 1.0, imageSize.width > 0 ? content.width() / imageSize.width : 1.0,
            imageSize.height > 0 ? content.height() / imageSize.height : 1.0 });
        imageSize = { imageSize.width * fit, imageSize.height * fit };
    }
    graphics::Size titleSize;
    const auto& titleInsets = m_titleEdgeInsets;
    if (!m_titleLabel->text().empty()) {
        const auto natural = m_titleLabel->intrinsicContentSize();
        // The image has first claim on the width and the title gets the rest. Fill hands the title
        // all of that room, the other alignments at most its natural width.
        const double room = std::max(0.0, content.width() - imageSize.width - titleInsets.left - titleInsets.right);
        titleSize = { m_contentAlignment == ContentHorizontalAlignment::Fill ? room : std::min(natural.width, room), natural.height };
    }
    const double width = imageSize.width + titleSize.width;
    double x = content.x();
    double titleShift = titleInsets.left;
    switch (m_contentAlignment) {
    case ContentHorizontalAlignment::Center:
        x += (content.width() - width) / 2;
        // Centred content moves by half the difference of the insets, so 10 on the left and 0 on
        // the right shift the title by 5.
        titleShift = (titleInsets.left - titleInsets.right) / 2;
        break;
    case ContentHorizontalAlignment::Right:
        x = content.maxX() - width;
        // Right-aligned content is measured from the right edge, so only the right inset moves the
        // title, towards the left.
        titleShift = -titleInsets.right;
        break;
    case ContentHorizontalAlignment::Left:
    case ContentHorizontalAlignment::Fill:
        break;
    }
    auto centredDown = [&](double height) { return content.y() + (content.height() - height) / 2; };
    if (imageSize.width > 0)
        layout.image = { x, centredDown(imageSize.height), imageSize.width, imageSize.height };
    if (titleSize.width > 0) {
        const double titleTop = centredDown(titleSize.height) + (titleInsets.top - titleInsets.bottom) / 2;
        layout.title = { x + imageSize.width + titleShift, titleTop, titleSize.width, titleSize.height };
    }
    return layout;
}

graphics::Rect Button::imageRect() const
{
    return contentLayout().image;
}

graphics::Rect Button::titleRect() const
{
    return contentLayout().title;
}

void Button::renderContents(graphics::GraphicsContext& context) const
{
    // Drawn first and over the full bounds, ignoring the content insets, so that image and title
    // lie on top.
    if (const auto background = backgroundImage(state()))
        context.drawImage(*background, { {}, bounds().size });
    const auto layout = contentLayout();
    if (const auto picture = image(state()); picture && layout.image.width() > 0) {
        context.setFillColor(effectiveTintColor());
        context.drawImage(*picture, layout.image);
    }
    if (const auto title = drawnText())
        context.drawText(title->layout, title->origin);
}

std::optional<View::DrawnText> Button::drawnText() const
{
    const auto rect = titleRect();
    if (rect.width() <= 0)
        return std::nullopt;
    // Works on a copy of the style, so the label keeps its own line count while the button draws a
    // single line.
    auto style = m_titleLabel->textStyle();
    style.numberOfLines = 1;
    return DrawnText { m_titleLabel->text(), graphics::TextLayout(m_titleLabel->text(), style, rect.width()), rect.origin };
}

void Button::describeProperties(std::vector<std::string>& out) const
{
    out.push_back(quotedText(currentTitle()));
    Control::describeProperties(out);
    if (m_titleLabel->textColor() != graphics::Color::black())
        out.push_back("color=" + m_titleLabel->textColor().hex());
    if (image(state()))
        out.push_back("image");
    // Writes insets in the order top, left, bottom, right, and leaves them out when all are zero.
    auto describeInsets = [&](const char* name, const graphics::EdgeInsets& insets) {
        if (insets != graphics::EdgeInsets {})
            out.push_back(name + shortNumber(insets.top) + "," + shortNumber(insets.left) + "," + shortNumber(insets.bottom) + ","
                + shortNumber(insets.right));
    };
    describeInsets("contentInsets=", m_contentEdgeInsets);
    describeInsets("titleInsets=", m_titleEdgeInsets);
    if (m_contentAlignment == ContentHorizontalAlignment::Left)
        out.push_back("content left");
    else if (m_contentAlignment == ContentHorizontalAlignment::Right)
        out.push_back("content right");
    else if (m_contentAlignment == ContentHorizontalAlignment::Fill)
        out.push_back("content fill");
}

} // namespace ruvo::ui
