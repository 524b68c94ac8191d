#pragma once

#include "platform/ui/AlertAction.h"
#include "platform/ui/ViewController.h"

namespace ruvo::ui {

// An alert or action sheet: title (the controller's title; empty for none),
// message, ordered actions. Screens may add subviews to its view (a spinner)
// and colour it. tap() is what a user's tap on an action does.
class AlertController : public ViewController {
public:
    enum class Style { Alert, ActionSheet };

    AlertController(std::string title, std::string message, Style style);

    const std::string& message() const { return m_message; }
    void setMessage(std::string message) { m_message = std::move(message); }
    Style preferredStyle() const { return m_style; }

    void addAction(AlertAction action);
    const std::vector<AlertAction>& actions() const { return m_actions; }
    std::vector<std::string> actionTitles() const;

    // Taps the first action with this title: the alert is dismissed (animated),
    // then the action's handler runs once. False, and nothing happens, when the
    // alert is not presented or has no enabled action of that title.
    bool tap(const std::string& actionTitle);

    void describeProperties(std::vector<std::string>& out) const override;

private:
    std::string m_message;
    Style m_style;
    std::vector<AlertAction> m_actions;
};

} // namespace ruvo::ui
