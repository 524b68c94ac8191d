#include "support/WindowFaults.h"

#include <ruvo/platform/ui/LayoutFaults.h>
#include <ruvo/platform/ui/Window.h>

namespace ruvo::test {

std::string windowFaults(ui::Window& window)
{
    window.layoutIfNeeded();
    std::string lines;
    for (const auto& fault : ui::layoutFaults(window))
        lines += fault + "\n";
    return lines;
}

} // namespace ruvo::test
