/*
 * Builds the card of an alert or action sheet and works out where its texts and buttons go. The
 * setters create, change or drop labels and buttons and mark the natural size stale. arrange()
 * does the geometry for both sizeThatFits(), which gives it unlimited height, and
 * layoutSubviews(), which gives it the real bounds, so measuring and placing follow the same
 * rules. renderContents() draws its separators from the button frames that layout has set.
 * Subviews the card did not make itself count as a screen's additions and can make it taller.
 */
#include <ruvo/platform/ui/AlertView.h>

#include <ruvo/platform/graphics/GraphicsContext.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/Label.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace ruvo::ui {

namespace {

using graphics::Color;
using graphics::Font;
using graphics::Rect;

constexpr double kAlertWidth = 270;
constexpr double kAlertInset = 16;
constexpr double kAlertTitleGap = 4;
constexpr double kAlertHairline = 0.5;
constexpr double kAlertButtonInset = 8;
constexpr double kAlertCornerRadius = 14;

const Color kAlertCardColor = Color::fromRGB(242, 242, 242);
const Color kAlertHairlineColor = Color::fromRGB(60, 60, 67, 0.29);
const Color kAlertSheetTextColor = Color::fromRGB(142, 142, 147);
const Color kAlertActionColor = Color::fromRGB(0, 122, 255);
const Color kAlertDestructiveColor = Color::fromRGB(255, 59, 48);
const Color kAlertDisabledColor = Color::fromRGB(142, 142, 147);

// Weighs the channels by how bright they look, so pure green (0.587) counts as light and pure red
// (0.299) as dark. A card without a colour, or one less than half opaque, counts as light.
bool isDarkCard(const std::optional<Color>& color)
{
    return color && color->alpha >= 0.5 && 0.299 * color->red + 0.587 * color->green + 0.114 * color->blue < 0.5;
}

} // namespace

AlertView::AlertView(AlertController::Style style)
    : m_style(style)
{
    setBackgroundColor(kAlertCardColor);
    layer().cornerRadius = kAlertCornerRadius;
}

void AlertView::setTitle(const std::string& title)
{
    const auto font = m_style == AlertController::Style::Alert ? Font::system(17, Font::Weight::Semibold) : Font::system(13, Font::Weight::Semibold);
    // The label is null exactly when there is no title, and the rest of the class tests the
    // pointer for that.
    m_titleLabel = setText(std::move(m_titleLabel), title, "titleLabel", font, 0);
}

void AlertView::setMessage(const std::string& message)
{
    // Index 1 keeps the message after an existing title. If the title is set later, it goes in at
    // 0 and pushes the message down, so the two setters may be called in either order.
    m_messageLabel = setText(std::move(m_messageLabel), message, "messageLabel", Font::system(13), m_titleLabel ? 1 : 0);
}

// Takes over the old label and returns the one to keep: null for empty text, a new one if there
// was none, otherwise the same label with new text. Font, name and index matter only when the
// label is created.
std::shared_ptr<Label> AlertView::setText(std::shared_ptr<Label> label, const std::string& text, const char* name, Font font, std::size_t index)
{
    if (text.empty()) {
        if (label)
            label->removeFromSuperview();
        return nullptr;
    }
    if (!label) {
        label = std::make_shared<Label>();
        label->setName(name);
        label->setFont(std::move(font));
        label->setTextAlignment(graphics::TextAlignment::Center);
        label->setNumberOfLines(0);
        insertSubview(label, index); // the title over the message, under what a screen adds
    }
    label->setText(text);
    invalidateIntrinsicContentSize();
    return label;
}

// Copies the action's title, style and enabled state as they are now; a later change to the action
// does not reach the button. No tap handling is attached here, so the caller gets the button back.
std::shared_ptr<Button> AlertView::addButton(const AlertAction& action)
{
    const bool sheet = m_style == AlertController::Style::ActionSheet;
    auto button = std::make_shared<Button>();
    button->setName("actionButton");
    const bool cancel = action.style() == AlertAction::Style::Cancel;
    button->titleLabel()->setFont(Font::system(sheet ? 20 : 17, cancel ? Font::Weight::Semibold : Font::Weight::Regular));
    button->setContentEdgeInsets({ 0, kAlertButtonInset, 0, kAlertButtonInset });
    button->setTitle(action.title());
    button->setTitleColor(action.style() == AlertAction::Style::Destructive ? kAlertDestructiveColor : kAlertActionColor);
    button->setTitleColor(kAlertDisabledColor, ControlState::Disabled);
    button->setEnabled(action.isEnabled());
    // Recorded before it becomes a subview, so that isOwn() never takes it for something a screen
    // added.
    m_buttons.push_back(button);
    addSubview(button);
    invalidateIntrinsicContentSize();
    return button;
}

bool AlertView::isOwn(const View& view) const
{
    return &view == m_titleLabel.get() || &view == m_messageLabel.get()
        || std::any_of(m_buttons.begin(), m_buttons.end(), [&view](const auto& button) { return button.get() == &view; });
}

// Changes nothing in the view; all rectangles are in the card's own coordinates. An alert 270 wide
// gives its texts 238. With a title 20 high and a message 16 high the texts take 20 + 4 + 16 + 2 *
// 20 = 80, so two short buttons in one row make the card 124 high, and three stacked ones make it
// 212.
AlertView::Arrangement AlertView::arrange(double width, double height) const
{
    const bool sheet = m_style == AlertController::Style::ActionSheet;
    const double textWidth = std::max(0.0, width - 2 * kAlertInset);
    const double padding = sheet ? 14 : 20;
    auto heightOf = [textWidth](const std::shared_ptr<Label>& label) { return label ? label->sizeThatFits({ textWidth, 0 }).height : 0.0; };
    double titleHeight = heightOf(m_titleLabel);
    double messageHeight = heightOf(m_messageLabel);
    const double buttonHeight = sheet ? 57 : 44;
    const double half = width / 2;
    // Only an alert with exactly two buttons puts them in one row, and only if each fits its half
    // with its insets: at most 135 of 270. One long title is enough to stack both.
    const bool sideBySide = !sheet && m_buttons.size() == 2
        && std::all_of(m_buttons.begin(), m_buttons.end(), [half](const auto& button) { return button->intrinsicContentSize().width <= half; });
    const double buttons = sideBySide ? buttonHeight : static_cast<double>(m_buttons.size()) * buttonHeight;
    // What a screen put on the card keeps as much room below it as above.
    double added = 0;
    for (const auto& view : subviews()) {
        if (!isOwn(*view))
            added = std::max(added, view->frame().maxY() + std::max(0.0, view->frame().y()));
    }
    // Reads the heights by reference, because it is called again after they have been cut. The gap
    // counts only while both texts have some height.
    auto textsHeight = [&] {
        const double texts = titleHeight + messageHeight + (titleHeight > 0 && messageHeight > 0 ? kAlertTitleGap : 0);
        return texts > 0 ? texts + 2 * padding : 0.0;
    };
    // Texts taller than the card may be cut (message first, then title, each
    // ending with "…"), so that the buttons stay on the card, within reach.
    if (const double over = std::max(textsHeight(), added) + buttons - height; over > 0 && textsHeight() > added) {
        // Cutting the texts below what the added views need would not make the card any shorter,
        // so the cut stops there. For example, a title of 20 and a message of 176 take 240; with
        // 44 for buttons and a height of 200 the excess is 84, and the message shrinks to 92. An
        // infinite height never cuts.
        const double cut = std::min(over, textsHeight() - added);
        const double fromMessage = std::min(cut, messageHeight);
        messageHeight -= fromMessage;
        titleHeight = std::max(0.0, titleHeight - (cut - fromMessage));
    }
    const double texts = textsHeight();
    const double content = std::max(texts, added);
    Arrangement arrangement;
    // When added views need more room than the texts, the texts are centred in it: content 120 and
    // texts 80 start at 20 + 20 = 40 in an alert.
    double y = std::floor((content - texts) / 2) + padding;
    if (m_titleLabel) {
        arrangement.title = { kAlertInset, y, textWidth, titleHeight };
        y += titleHeight + kAlertTitleGap;
    }
    if (m_messageLabel)
        arrangement.message = { kAlertInset, y, textWidth, messageHeight };

    for (std::size_t index = 0; index < m_buttons.size(); ++index) {
        if (sideBySide)
            arrangement.buttons.emplace_back(index * half, content, half, buttonHeight);
        else
            arrangement.buttons.emplace_back(0, content + index * buttonHeight, width, buttonHeight);
    }
    arrangement.height = content + buttons;
    return arrangement;
}

graphics::Size AlertView::sizeThatFits(graphics::Size size) const
{
    // An alert is at most 270 wide and narrower if offered less; a sheet takes the whole width it
    // is offered.
    const double width = m_style == AlertController::Style::Alert ? std::min(kAlertWidth, size.width) : size.width;
    return { width, arrange(width, std::numeric_limits<double>::infinity()).height };
}

void AlertView::layoutSubviews()
{
    const auto arrangement = arrange(bounds().width(), bounds().height());
    // Chosen at each layout, since a screen may have recoloured the card after the texts were set.
    const auto textColor = isDarkCard(backgroundColor()) ? Color::white()
        : m_style == AlertController::Style::Alert ? Color::black() : kAlertSheetTextColor;
    if (m_titleLabel) {
        m_titleLabel->setFrame(arrangement.title);
        m_titleLabel->setTextColor(textColor);
    }
    if (m_messageLabel) {
        m_messageLabel->setFrame(arrangement.message);
        m_messageLabel->setTextColor(textColor);
    }
    // arrange() returns one rectangle for each button, in the order of m_buttons.
    for (std::size_t index = 0; index < m_buttons.size(); ++index)
        m_buttons[index]->setFrame(arrangement.buttons[index]);
}

void AlertView::renderContents(graphics::GraphicsContext& context) const
{
    View::renderContents(context);
    context.setFillColor(kAlertHairlineColor);
    for (const auto& button : m_buttons) {
        const auto frame = button->frame();
        // No line at the card's top edge, which is where the first button sits when there is
        // nothing above it. The upright line below is for the right button of a pair, the only one
        // with x above 0.
        if (frame.y() > 0)
            context.fillRect({ frame.x(), frame.y(), frame.width(), kAlertHairline });
        if (frame.x() > 0)
            context.fillRect({ frame.x(), frame.y(), kAlertHairline, frame.height() });
    }
}

void AlertView::didAddSubview(View&)
{
    invalidateIntrinsicContentSize(); // a screen's spinner may need a taller card
}

void AlertView::willRemoveSubview(View&)
{
    invalidateIntrinsicContentSize();
}

} // namespace ruvo::ui
