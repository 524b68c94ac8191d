/*
 * Presents a spinner alert and ties its time on screen to one owning object. Explicit dismissal,
 * destruction and move assignment all go through dismiss, while a move passes the alert on without
 * closing it.
 */
#include "core/widgets/SpinnerAlert.h"

#include <ruvo/platform/ui/ActivityIndicator.h>
#include <ruvo/platform/ui/AlertController.h>

#include <utility>

namespace ruvo {

SpinnerAlert::SpinnerAlert(std::shared_ptr<ui::AlertController> alert)
    : m_alert(std::move(alert))
{
}

SpinnerAlert::~SpinnerAlert()
{
    dismiss();
}

// The source is left empty, so its destructor dismisses nothing and the alert stays up under its
// new holder.
SpinnerAlert::SpinnerAlert(SpinnerAlert&& other) noexcept
    : m_alert(std::exchange(other.m_alert, nullptr))
{
}

SpinnerAlert& SpinnerAlert::operator=(SpinnerAlert&& other) noexcept
{
    if (this != &other) {
        dismiss();
        m_alert = std::exchange(other.m_alert, nullptr);
    }
    return *this;
}

SpinnerAlert SpinnerAlert::present(ui::ViewController& screen, const std::string& message)
{
    auto alert = std::make_shared<ui::AlertController>("", message, ui::AlertController::Style::Alert);
    auto spinner = alert->view()->add<ui::ActivityIndicator>("loadingIndicator", { 10, 5, 50, 50 });
    spinner->setHidesWhenStopped(true);
    spinner->setStyle(ui::ActivityIndicator::Style::Gray);
    spinner->startAnimating();
    screen.present(alert, true);
    return SpinnerAlert(std::move(alert));
}

void SpinnerAlert::dismiss()
{
    // Emptied first, so a second call, such as the destructor's after an explicit dismiss, returns
    // at once.
    auto alert = std::exchange(m_alert, nullptr);
    if (!alert)
        return;
    // Through the controller that presents it, so that only this alert goes.
    auto presenter = alert->presentingViewController();
    if (presenter && presenter->presentedViewController() == alert)
        presenter->dismiss(false);
}

} // namespace ruvo
