/*
 * Makes the offers screens and their cells available by name. Controllers and cell views go into
 * the shared registry first; then two of the controllers also become scenes of the storyboard,
 * which a segue leaves by name.
 */
#include "offers/OffersScreens.h"

#include "core/RuvoStoryboard.h"
#include "offers/CheckinCollectionViewCell.h"
#include "offers/CheckinOfferCell.h"
#include "offers/DailyOffersCell.h"
#include "offers/OffersQuizCell.h"
#include "offers/RuvoDailyOffersDetailCell.h"
#include "offers/RuvoDailyOffersDetailVC.h"
#include "offers/RuvoOffersDetailCell.h"
#include "offers/RuvoOffersDetailVC.h"
#include "offers/RuvoOffersVC.h"

#include <ruvo/platform/ui/ScreenRegistry.h>
#include <ruvo/platform/ui/Storyboard.h>

namespace ruvo {

void registerOffersScreens()
{
    auto& registry = ui::ScreenRegistry::shared();
    registry.registerController<RuvoOffersVC>("RuvoOffersVC");
    registry.registerController<RuvoDailyOffersDetailVC>("RuvoDailyOffersDetailVC");
    registry.registerView<OffersQuizCell>("OffersQuizCell");
    registry.registerView<DailyOffersCell>("DailyOffersCell");
    registry.registerView<CheckinOfferCell>("CheckinOfferCell");
    registry.registerView<CheckinCollectionViewCell>("CheckinCollectionViewCell");
    // The name has to stay equal to kDailyOffersDetailCell, with which the daily-offer detail
    // screen registers and dequeues its row.
    registry.registerView<RuvoDailyOffersDetailCell>("RuvoDailyOffersDetailCell");
    registry.registerController<RuvoOffersDetailVC>("RuvoOffersDetailVC");
    registry.registerView<RuvoOffersDetailCell>("RuvoOffersDetailCell");
    auto storyboard = registry.storyboard(kRuvoStoryboard);
    storyboard->addScene<RuvoOffersVC>("RuvoOffersVC");
    storyboard->addScene<RuvoDailyOffersDetailVC>("RuvoDailyOffersDetailVC");
    // The segue starts at a scene added above; its target is known here by name alone, without its
    // class.
    storyboard->addSegue("RuvoOffersVC", "showBonanza", "RuvoBonanzaVC");
}

} // namespace ruvo
