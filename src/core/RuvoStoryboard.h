#pragma once

namespace ruvo {

// The storyboard that holds the SDK's scenes.
inline constexpr const char* kRuvoStoryboard = "Ruvo";

} // namespace ruvo
