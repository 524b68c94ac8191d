#pragma once

namespace ruvo {

// The storyboard that holds the SDK's scenes.
inline constexpr const char* kRuvoStoryboard = "Ruvo";

// Registers every screen, cell and storyboard scene of the SDK with the screen
// registry, once, also when several threads get there at once. The facade
// calls it when its shared instance is created; it is defined with the
// navigation, which knows every subsystem, so that the core includes none.
void registerScreens();

} // namespace ruvo
