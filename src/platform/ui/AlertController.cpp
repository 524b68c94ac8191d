#include "platform/ui/AlertController.h"

#include "platform/ui/Describe.h"

#include <algorithm>

namespace ruvo::ui {

AlertController::AlertController(std::string title, std::string message, Style style)
    : m_message(std::move(message))
    , m_style(style)
{
    setTitle(std::move(title));
}

void AlertController::addAction(AlertAction action)
{
    m_actions.push_back(std::move(action));
}

std::vector<std::string> AlertController::actionTitles() const
{
    std::vector<std::string> titles;
    for (const auto& action : m_actions)
        titles.push_back(action.title());
    return titles;
}

bool AlertController::tap(const std::string& actionTitle)
{
    auto it = std::find_if(m_actions.begin(), m_actions.end(), [&actionTitle](const auto& action) { return action.title() == actionTitle; });
    if (it == m_actions.end() || !it->isEnabled() || !presentingViewController())
        return false;
    auto self = shared_from_this(); // the presenter lets go of the alert while it is dismissed
    auto action = *it; // the handler may change the list of actions
    dismiss(true);
    if (action.handler())
        action.handler()(action);
    return true;
}

void AlertController::describeProperties(std::vector<std::string>& out) const
{
    ViewController::describeProperties(out);
    if (m_style == Style::ActionSheet)
        out.push_back("sheet");
    if (!m_message.empty())
        out.push_back("message=" + quotedText(m_message));
    for (const auto& action : m_actions)
        out.push_back("[" + action.title() + (action.isEnabled() ? "" : " disabled") + "]");
}

} // namespace ruvo::ui
