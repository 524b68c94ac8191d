#pragma once

#include <ruvo/platform/ui/AlertAction.h>
#include <ruvo/platform/ui/ViewController.h>

namespace ruvo::ui {

class AlertView;
class Button;
class DimmingView;

// An alert or action sheet: title (the controller's title, as it is when the
// view loads; empty for none), message, ordered actions. Its view is the card
// (an AlertView): presented, it lies on a dimmed window, centred (an alert)
// or along the bottom (a sheet). Screens may add subviews to the card (a
// spinner) and colour it. tap() is what a user's tap on an action does, and
// what a finger on an action's button does.
class AlertController : public ViewController {
public:
    enum class Style { Alert, ActionSheet };

    AlertController(std::string title, std::string message, Style style);

    const std::string& message() const { return m_message; }
    void setMessage(std::string message);
    Style preferredStyle() const { return m_style; }

    void addAction(AlertAction action);
    const std::vector<AlertAction>& actions() const { return m_actions; }
    std::vector<std::string> actionTitles() const;

    // Taps the first action with this title: the alert is dismissed (animated),
    // then the action's handler runs once. False, and nothing happens, when the
    // alert is not presented or has no enabled action of that title.
    bool tap(const std::string& actionTitle);

    // The card draws the texts; the controller adds the sheet style.
    void describeProperties(std::vector<std::string>& out) const override;

protected:
    void loadView() override;
    std::shared_ptr<View> presentationView() override;

private:
    std::shared_ptr<AlertView> card() const;
    // The action's button on the card, which answers the alert when tapped.
    void addButton(const AlertAction& action);
    bool answer(std::size_t index);
    void buttonTapped(Button& button);

    std::string m_message;
    Style m_style;
    std::vector<AlertAction> m_actions;
    std::shared_ptr<DimmingView> m_dimmingView;
};

} // namespace ruvo::ui
