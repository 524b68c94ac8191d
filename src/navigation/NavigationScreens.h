#pragma once

namespace ruvo {

// Registers the navigation screens' nibs and storyboard scenes; called by registerScreens().
void registerNavigationScreens();

} // namespace ruvo
