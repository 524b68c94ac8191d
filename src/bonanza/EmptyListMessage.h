#pragma once

#include <memory>
#include <string>

namespace ruvo::ui {
class Label;
class View;
}

namespace ruvo {

// The message a bonanza list shows over its screen when it has no entries.
// A screen keeps one such label for its life: an empty reply after another
// one only changes its text, so labels never pile up.
class EmptyListMessage {
public:
    EmptyListMessage() = delete;

    // `text` in `label` on top of `view`: the label is made on the first call
    // (as wide as the view less 20, 30 high, centred across the view and
    // `centreY` down, "Avenir" 16, centred text) and put back if it was taken off.
    static void show(ui::View& view, std::shared_ptr<ui::Label>& label, const std::string& text, double centreY);
    // Takes the label, if any, off its view.
    static void remove(const std::shared_ptr<ui::Label>& label);
};

} // namespace ruvo
