#pragma once

#include "core/widgets/LegacyWebScreen.h"

namespace ruvo {

// A spin-the-wheel page: the address in urlToOpen, without a header or a back
// control of its own. Nothing in the SDK opens it; a host creates it from its
// nib and sets urlToOpen first.
class RuvoSpinTheWheelVC : public LegacyWebScreen {
};

} // namespace ruvo
