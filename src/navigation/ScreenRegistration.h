#pragma once

namespace ruvo {

// Registers every screen, cell and storyboard scene of the SDK with the screen
// registry, once, also when several threads get there at once. The facade
// calls it when its shared instance is created. It lives with the navigation,
// which knows every subsystem, so that the core includes none.
void registerScreens();

} // namespace ruvo
