/*
 * Adds a coloured view sized from the device facts at the time of the call. Nothing here resizes
 * or recolours it later.
 */
#include "core/StatusBarBand.h"

#include "core/RuvoUtility.h"
#include "platform/device/Device.h"
#include "platform/ui/View.h"

#include <ruvo/Ruvo.h>

namespace ruvo {

std::shared_ptr<ui::View> StatusBarBand::add(ui::View& view)
{
    const auto facts = device::Device::current().facts();
    auto band = view.add("statusBarBand", { 0, 0, facts.screenSize.width, facts.statusBarHeight });
    // A setting that is not six characters long gives gray.
    band->setBackgroundColor(RuvoUtility::colorFromHex(Ruvo::RUVO_COLOR_PRIMARY.get()));
    return band;
}

} // namespace ruvo
