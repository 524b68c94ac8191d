#pragma once

#include <string>

namespace ruvo::ui {
class View;
class Window;
} // namespace ruvo::ui

namespace ruvo::test {

// What a person would see broken on `window` as it is drawn, laid out first:
// one fault a line, "" when it looks right.
std::string windowFaults(ui::Window& window);

// Whether a person sees `view` on `window` as it is drawn: it and its
// superviews shown, and its area holding colours told apart at a glance, so
// that a title drawn in the colour behind it does not count.
bool showsOnWindow(ui::Window& window, const ui::View& view);

} // namespace ruvo::test
