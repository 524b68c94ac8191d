/*
 * Builds and places the buttons and title of a quiz header row. The two add functions create and
 * style a subview of the panel and hand it back; layOut measures the titles the buttons carry at
 * that moment, so it has to run again after a title changes. Nothing is kept here between calls.
 */
#include "quiz/QuizHeaderBar.h"

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

#include <algorithm>

namespace ruvo {

namespace {

constexpr double kBarEdge = 8;
constexpr double kBarButtonHeight = 44;
constexpr double kBarButtonPadding = 8;

// The title's natural width and the room its own insets ask for.
double barButtonWidth(const ui::Button& button)
{
    const auto insets = button.titleEdgeInsets();
    return button.intrinsicContentSize().width + insets.left + insets.right;
}

} // namespace

std::shared_ptr<ui::Button> QuizHeaderBar::addButton(ui::View& panel, std::string name, std::string title)
{
    auto button = panel.add<ui::Button>(std::move(name));
    button->setTitle(std::move(title));
    button->setTitleColor(graphics::Color::white());
    button->titleLabel()->setFont(graphics::Font::named("Avenir Medium", 16));
    button->titleLabel()->setLineBreakMode(ui::Label::LineBreakMode::TruncatingTail);
    button->setContentEdgeInsets({ 0, kBarButtonPadding, 0, kBarButtonPadding });
    return button;
}

std::shared_ptr<ui::Label> QuizHeaderBar::addTitle(ui::View& panel, std::string name)
{
    auto title = panel.add<ui::Label>(std::move(name));
    title->setFont(graphics::Font::named("Avenir Medium", 18));
    title->setTextColor(graphics::Color::white());
    title->setTextAlignment(graphics::TextAlignment::Center);
    return title;
}

void QuizHeaderBar::layOut(ui::View& panel, double top, std::initializer_list<ui::Button*> leading, ui::Label* title,
    std::initializer_list<ui::Button*> trailing)
{
    const double width = panel.bounds().width();
    const double y = top + (kHeight - kBarButtonHeight) / 2;
    double right = width - kBarEdge;
    // The trailing buttons go first because the leading ones are cut against `right`; the first in
    // the list ends up nearest the edge.
    for (auto* button : trailing) {
        const double buttonWidth = barButtonWidth(*button);
        right -= buttonWidth;
        button->setFrame({ right, y, buttonWidth, kBarButtonHeight });
    }
    double left = kBarEdge;
    for (auto* button : leading) {
        // With `left` at 8 and `right` at 252, a button 300 wide is cut to 244. The inner max
        // stops a negative width once no room is left.
        const double buttonWidth = std::min(barButtonWidth(*button), std::max(0.0, right - left));
        button->setFrame({ left, y, buttonWidth, kBarButtonHeight });
        left += buttonWidth;
    }
    if (!title)
        return;
    // The wider end sets the inset on both sides: width 320, `left` 58 and `right` 252 give
    // max(58, 68) + 8 = 76, leaving the title 168 points around the middle.
    const double side = std::max(left, width - right) + kBarEdge;
    title->setFrame({ side, y, std::max(0.0, width - 2 * side), kBarButtonHeight });
}

} // namespace ruvo
