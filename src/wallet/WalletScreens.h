#pragma once

namespace ruvo {

// Registers the wallet screens' nibs and storyboard scenes; called by registerScreens().
void registerWalletScreens();

} // namespace ruvo
