#include "navigation/ScreenRegistration.h"

#include "bonanza/BonanzaScreens.h"
#include "core/widgets/CoreScreens.h"
#include "games/GamesScreens.h"
#include "navigation/NavigationScreens.h"
#include "offers/OffersScreens.h"
#include "quiz/QuizScreens.h"
#include "referrals/ReferralsScreens.h"
#include "rewards/RewardsScreens.h"
#include "stamps/StampsScreens.h"
#include "tournament/TournamentScreens.h"
#include "wallet/WalletScreens.h"

#include <ruvo/Ruvo.h>

#include <mutex>

namespace ruvo {

void registerScreens()
{
    static std::once_flag once;
    std::call_once(once, [] {
        registerCoreScreens();
        registerNavigationScreens();
        registerOffersScreens();
        registerRewardsScreens();
        registerWalletScreens();
        registerReferralsScreens();
        registerQuizScreens();
        registerGamesScreens();
        registerTournamentScreens();
        registerBonanzaScreens();
        registerStampsScreens();
    });
}

// The facade's one instance, made once every screen is registered: every
// opener goes through it.
Ruvo& Ruvo::sharedInstance()
{
    static Ruvo* instance = [] {
        registerScreens();
        return new Ruvo;
    }();
    return *instance;
}

} // namespace ruvo
