#pragma once

#include <memory>
#include <string>

namespace ruvo::ui {
class Label;
class View;
}

namespace ruvo {

// The label a screen shows while its content loads.
class LoaderLabel {
public:
    LoaderLabel() = delete;

    // Adds the label, empty and shown, centred on `view` as it is now and
    // wide enough for one line of loading text.
    static std::shared_ptr<ui::Label> add(ui::View& view, std::string name);
};

} // namespace ruvo
