#pragma once

namespace ruvo {

// Registers the rewards screens' nibs and storyboard scenes; called by registerScreens().
void registerRewardsScreens();

} // namespace ruvo
