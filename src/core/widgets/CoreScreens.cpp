/*
 * Ties cell classes to the string names under which the shared screen registry knows them. It has
 * to run before a screen asks for one of these names.
 */
#include "core/widgets/CoreScreens.h"

#include "core/widgets/GameTournamentPrizesCell.h"
#include "core/widgets/GameTournamentRankCell.h"
#include "core/widgets/GameTournamentRules.h"
#include "core/widgets/LeaderboardDataCell.h"
#include "core/widgets/LeaderboardRankTitleCell.h"
#include "core/widgets/LeaderboardShareCell.h"
#include "core/widgets/LeaderboardTitleCell.h"
#include "core/widgets/ReferralWalletCell.h"
#include "core/widgets/RuvoQuizListTableViewCell.h"
#include "core/widgets/TrailingTextCell.h"

#include <ruvo/platform/ui/ScreenRegistry.h>

namespace ruvo {

void registerCoreScreens()
{
    // Kept as a reference: the entries must land in the shared registry, not in a copy.
    auto& registry = ui::ScreenRegistry::shared();
    registry.registerView<ReferralWalletCell>("ReferralWalletCell");
    // The quiz and game cards.
    registry.registerView<RuvoQuizListTableViewCell>("RuvoQuizListTableViewCell");
    // The tournament screens' cells.
    registry.registerView<LeaderboardTitleCell>("LeaderboardTitleCell");
    // The name is a plain string that the compiler does not check against the class; after
    // renaming a class, change it together with the places that ask for it.
    registry.registerView<LeaderboardRankTitleCell>("LeaderboardRankTitleCell");
    registry.registerView<LeaderboardDataCell>("LeaderboardDataCell");
    registry.registerView<LeaderboardShareCell>("LeaderboardShareCell");
    registry.registerView<TrailingTextCell>("TrailingTextCell");
    // This cell and the two below build their labels in awakeFromNib, so an instance needs that
    // call before it is filled.
    registry.registerView<GameTournamentPrizesCell>("GameTournamentPrizesCell");
    registry.registerView<GameTournamentRankCell>("GameTournamentRankCell");
    registry.registerView<GameTournamentRules>("GameTournamentRules");
}

} // namespace ruvo
