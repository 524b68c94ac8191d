#pragma once

namespace ruvo {

// Registers the quiz screens' nibs and storyboard scenes; called by registerScreens().
void registerQuizScreens();

} // namespace ruvo
