#pragma once

namespace ruvo {

// Registers the core's own cells; called by registerScreens().
void registerCoreScreens();

} // namespace ruvo
