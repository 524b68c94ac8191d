#pragma once

#include <functional>
#include <string>

namespace ruvo::ui {

// One button of an alert: its title, style and the handler a tap runs.
class AlertAction {
public:
    enum class Style { Default, Cancel, Destructive };
    using Handler = std::function<void(const AlertAction&)>;

    AlertAction(std::string title, Style style, Handler handler = {});

    const std::string& title() const { return m_title; }
    Style style() const { return m_style; }
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    const Handler& handler() const { return m_handler; }

private:
    std::string m_title;
    Style m_style;
    bool m_enabled = true;
    Handler m_handler;
};

} // namespace ruvo::ui
