#pragma once

#include <memory>
#include <string>

namespace ruvo::ui {
class Label;
class View;
}

namespace ruvo {

// The label a screen shows while its content loads, and the loading state
// around it: while the label shows, the screen's view ignores touches.
class LoaderLabel {
public:
    LoaderLabel() = delete;

    // Adds the label, empty and shown, centred on `view` as it is now and
    // wide enough for one line of loading text.
    static std::shared_ptr<ui::Label> add(ui::View& view, std::string name);

    // Loading: `loader` shown, the screen's root view ignoring touches.
    static void startLoading(ui::View& screenView, ui::View& loader);
    // Loaded: `loader` hidden, touches back.
    static void stopLoading(ui::View& screenView, ui::View& loader);
    // A load that failed or brought nothing to show: as stopLoading, and the
    // back button shown, so that the user is never left on a frozen screen.
    static void recover(ui::View& screenView, ui::View& loader, ui::View& backButton);
};

} // namespace ruvo
