#pragma once

#include <ruvo/platform/ui/AlertController.h>
#include <ruvo/platform/ui/View.h>

namespace ruvo::ui {

class Button;
class Label;

// The card of an alert or an action sheet, as the toolkit draws it: the title
// (bold) and the message, wrapped and centred, over the actions' buttons with
// hairlines between them, two side by side when their titles fit, else
// stacked. An alert's card is 270 points wide; a sheet's takes the width it is
// given. A subview a screen adds (a spinner) stays where it was put, with as
// much room below it as above, and the texts sit centred beside it. The texts
// turn white on a dark card (a screen may colour it). On a card lower than
// all that (the window's room), the texts are cut with "…", the message
// first: the buttons stay on the card, where a finger reaches them.
class AlertView : public View {
public:
    explicit AlertView(AlertController::Style style);

    // An empty text takes no room.
    void setTitle(const std::string& title);
    void setMessage(const std::string& message);
    // The button of the next action: its title, in the colour of its style.
    std::shared_ptr<Button> addButton(const AlertAction& action);
    const std::vector<std::shared_ptr<Button>>& buttons() const { return m_buttons; }

    // The card's size for the width offered.
    graphics::Size sizeThatFits(graphics::Size size) const override;

protected:
    void layoutSubviews() override;
    // The hairlines along the top of each button, and between two side by side.
    void renderContents(graphics::GraphicsContext& context) const override;
    void didAddSubview(View& view) override;
    void willRemoveSubview(View& view) override;

private:
    struct Arrangement {
        graphics::Rect title;
        graphics::Rect message;
        std::vector<graphics::Rect> buttons;
        double height = 0;
    };
    // Where everything goes on a card of that size; the card's natural
    // height for an unbounded one.
    Arrangement arrange(double width, double height) const;
    std::shared_ptr<Label> setText(std::shared_ptr<Label> label, const std::string& text, const char* name, graphics::Font font,
        std::size_t index);
    bool isOwn(const View& view) const;

    AlertController::Style m_style;
    std::shared_ptr<Label> m_titleLabel;
    std::shared_ptr<Label> m_messageLabel;
    std::vector<std::shared_ptr<Button>> m_buttons;
};

} // namespace ruvo::ui
