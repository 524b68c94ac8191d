#pragma once

#include "platform/ui/ViewController.h"

namespace ruvo {

// The referral history screen. Registered for its openers; the screen itself is not built yet.
class ReferralHistoryVC : public ui::ViewController {
};

} // namespace ruvo
