#pragma once

namespace ruvo {

// Registers the bonanza screens' nibs and storyboard scenes; called by registerScreens().
void registerBonanzaScreens();

} // namespace ruvo
