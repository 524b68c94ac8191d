#pragma once

#include <memory>
#include <string>

namespace ruvo::ui {
class AlertController;
class ViewController;
}

namespace ruvo {

// What a screen shows while it waits for the server: an alert with no title,
// the message and no buttons, holding a spinning gray activity indicator at
// (10, 5, 50, 50) that hides when stopped. The screen holds it and dismisses
// it when the wait ends; a screen that goes before that takes its alert
// along, since the alert is presented over the whole stack and would
// otherwise stay there with nothing left to dismiss it. Main thread.
class SpinnerAlert {
public:
    // Holds no alert.
    SpinnerAlert() = default;
    ~SpinnerAlert();
    SpinnerAlert(SpinnerAlert&& other) noexcept;
    // Dismisses the alert held so far.
    SpinnerAlert& operator=(SpinnerAlert&& other) noexcept;
    SpinnerAlert(const SpinnerAlert&) = delete;
    SpinnerAlert& operator=(const SpinnerAlert&) = delete;

    // Presents the alert, animated, on `screen`.
    [[nodiscard]] static SpinnerAlert present(ui::ViewController& screen, const std::string& message);

    // Dismisses the alert without animation while it is still presented
    // (another alert shown in its place stays), and holds none from then on.
    void dismiss();
    // The alert until it is dismissed.
    const std::shared_ptr<ui::AlertController>& alert() const { return m_alert; }

private:
    explicit SpinnerAlert(std::shared_ptr<ui::AlertController> alert);

    std::shared_ptr<ui::AlertController> m_alert;
};

} // namespace ruvo
