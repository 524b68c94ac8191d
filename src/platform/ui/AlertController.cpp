/*
 * Runs an alert or action sheet: it keeps the list of actions, shows a button for each and runs
 * the handler of the one chosen. Actions can be added before or after the view loads, as loadView
 * makes buttons for those already there and addAction for later ones. A tap on a button and a call
 * of tap by title both end in answer, which dismisses the alert and then calls the handler.
 */
#include <ruvo/platform/ui/AlertController.h>

#include <ruvo/platform/ui/AlertView.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/DimmingView.h>

#include <algorithm>

namespace ruvo::ui {

namespace {

// Around a centred alert, and between a sheet and the window's edges.
constexpr double kAlertMargin = 20;
constexpr double kSheetMargin = 8;

} // namespace

AlertController::AlertController(std::string title, std::string message, Style style)
    : m_message(std::move(message))
    , m_style(style)
{
    setTitle(std::move(title));
}

void AlertController::loadView()
{
    auto card = std::make_shared<AlertView>(m_style);
    card->setTitle(title());
    card->setMessage(m_message);
    // Must come before the loop, as addButton finds the card through the loaded view.
    setView(card);
    for (const auto& action : m_actions)
        addButton(action);
    m_dimmingView = m_style == Style::Alert ? std::make_shared<DimmingView>(DimmingView::Placement::Centre, kAlertMargin)
                                            : std::make_shared<DimmingView>(DimmingView::Placement::Bottom, kSheetMargin);
    m_dimmingView->addSubview(card);
}

std::shared_ptr<View> AlertController::presentationView()
{
    return m_dimmingView;
}

std::shared_ptr<AlertView> AlertController::card() const
{
    // The cast holds because loadView sets an AlertView as the view. Null until the view is
    // loaded.
    return std::static_pointer_cast<AlertView>(viewIfLoaded());
}

void AlertController::setMessage(std::string message)
{
    m_message = std::move(message);
    if (auto card = this->card())
        card->setMessage(m_message);
}

void AlertController::addAction(AlertAction action)
{
    m_actions.push_back(std::move(action));
    // Before loading, the action is only stored; making a button here would find no card.
    if (isViewLoaded())
        addButton(m_actions.back());
}

void AlertController::addButton(const AlertAction& action)
{
    auto self = std::static_pointer_cast<AlertController>(shared_from_this());
    card()->addButton(action)->addTarget(self, &AlertController::buttonTapped, ControlEvent::TouchUpInside);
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
    // With equal titles the first action is taken. An unknown title gives false without reaching
    // answer, which does not check its index.
    auto it = std::find_if(m_actions.begin(), m_actions.end(), [&actionTitle](const auto& action) { return action.title() == actionTitle; });
    return it != m_actions.end() && answer(static_cast<std::size_t>(it - m_actions.begin()));
}

void AlertController::buttonTapped(Button& button)
{
    const auto& buttons = card()->buttons();
    // A button's place among the card's buttons serves as the index of its action, so both lists
    // must keep the same order.
    auto it = std::find_if(buttons.begin(), buttons.end(), [&button](const auto& own) { return own.get() == &button; });
    if (it != buttons.end())
        answer(static_cast<std::size_t>(it - buttons.begin()));
}

bool AlertController::answer(std::size_t index)
{
    // A disabled action, or an alert that nobody presents, is refused without calling the handler.
    if (!m_actions[index].isEnabled() || !presentingViewController())
        return false;
    auto self = shared_from_this(); // the presenter lets go of the alert while it is dismissed
    auto action = m_actions[index]; // the handler may change the list of actions
    // Comes before the handler, so the dismissal has already been asked for when the handler runs.
    dismiss(true);
    // An action without a handler still dismisses the alert and counts as answered.
    if (action.handler())
        action.handler()(action);
    return true;
}

void AlertController::describeProperties(std::vector<std::string>& out) const
{
    if (m_style == Style::ActionSheet)
        out.push_back("sheet");
}

} // namespace ruvo::ui
