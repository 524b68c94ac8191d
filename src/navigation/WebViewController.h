#pragma once

#include "platform/ui/ViewController.h"

namespace ruvo {

// The companion web site's page screen; it loads the page chosen last. Registered for its openers; the screen
// itself is not built yet.
class WebViewController : public ui::ViewController {
};

} // namespace ruvo
