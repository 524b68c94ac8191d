#pragma once

#include <memory>
#include <string>

namespace ruvo::ui {

class ViewController;

// What prepare() receives before a segue pushes its destination.
struct StoryboardSegue {
    std::string identifier;
    std::shared_ptr<ViewController> source;
    std::shared_ptr<ViewController> destination;
};

} // namespace ruvo::ui
