#include "navigation/ScreenRegistration.h"

#include "bonanza/BonanzaScreens.h"
#include "core/RuvoGate.h"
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

namespace {

// Constant-initialised and trivially destroyed: nothing runs to make it or
// to end it.
constinit Ruvo instance;

} // namespace

// Every screen is registered once the facade is first reached: every opener
// goes through it.
Ruvo& Ruvo::sharedInstance()
{
    if (!RuvoGate::refuses())
        registerScreens();
    return instance;
}

} // namespace ruvo
