/*
 * Styles a button in place and keeps no reference to it; its title, frame and targets are left to
 * the caller.
 */
#include "referrals/PrizeButton.h"

#include "core/RuvoUtility.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/Label.h>

namespace ruvo {

void PrizeButton::style(ui::Button& prize)
{
    prize.layer().cornerRadius = 10;
    prize.layer().borderWidth = 1;
    prize.layer().borderColor = RuvoUtility::primaryColor();
    prize.setClipsToBounds(true);
    prize.titleLabel()->setFont(graphics::Font::system(15, graphics::Font::Weight::Medium));
}

} // namespace ruvo
