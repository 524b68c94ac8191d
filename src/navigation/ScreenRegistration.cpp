#include "core/ScreenRegistration.h"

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

} // namespace ruvo
