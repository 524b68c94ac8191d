#pragma once

namespace ruvo {

// Registers the referrals screens' nibs and storyboard scenes; called by registerScreens().
void registerReferralsScreens();

} // namespace ruvo
