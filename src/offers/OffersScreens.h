#pragma once

namespace ruvo {

// Registers the offers screens' nibs and storyboard scenes; called by registerScreens().
void registerOffersScreens();

} // namespace ruvo
