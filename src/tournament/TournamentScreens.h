#pragma once

namespace ruvo {

// Registers the tournament screens' nibs and storyboard scenes; called by registerScreens().
void registerTournamentScreens();

} // namespace ruvo
