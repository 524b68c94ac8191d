#pragma once

namespace ruvo {

// Registers the games screens' nibs and storyboard scenes; called by registerScreens().
void registerGamesScreens();

} // namespace ruvo
