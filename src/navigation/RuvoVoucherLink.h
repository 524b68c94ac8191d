#pragma once

#include "platform/ui/ViewController.h"

#include <string>

namespace ruvo {

// The voucher-link web page screen. Holds what its openers hand it; the screen itself is not built yet.
class RuvoVoucherLink : public ui::ViewController {
public:
    std::string urlToOpen;
};

} // namespace ruvo
