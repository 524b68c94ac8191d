#pragma once

namespace ruvo {

// Registers the stamps screens' nibs and storyboard scenes; called by registerScreens().
void registerStampsScreens();

} // namespace ruvo
