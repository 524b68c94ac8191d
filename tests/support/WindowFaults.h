#pragma once

#include <string>

namespace ruvo::ui {
class Window;
} // namespace ruvo::ui

namespace ruvo::test {

// What a person would see broken on `window` as it is drawn, laid out first:
// one fault a line, "" when it looks right.
std::string windowFaults(ui::Window& window);

} // namespace ruvo::test
