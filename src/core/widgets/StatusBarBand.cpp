/*
 * Finds or creates the strip behind the status bar. add creates one on each call; show looks it up
 * by name among the direct subviews and falls back to add, so the name is what links the two.
 */
#include "core/widgets/StatusBarBand.h"

#include "core/RuvoUtility.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/device/Device.h>
#include <ruvo/platform/ui/View.h>

#include <algorithm>

namespace ruvo {

namespace {

constexpr const char* kBandName = "statusBarBand";

} // namespace

std::shared_ptr<ui::View> StatusBarBand::add(ui::View& view)
{
    const auto facts = device::Device::current().facts();
    auto band = view.add(kBandName, { 0, 0, facts.screenSize.width, facts.statusBarHeight });
    band->setBackgroundColor(RuvoUtility::primaryColor());
    return band;
}

std::shared_ptr<ui::View> StatusBarBand::show(ui::View& view)
{
    const auto& subviews = view.subviews();
    const auto found = std::find_if(subviews.begin(), subviews.end(),
        [](const std::shared_ptr<ui::View>& subview) { return subview->name() == kBandName; });
    if (found == subviews.end())
        return add(view);
    // Copied out before addSubview, which moves the band within the list that `found` points into.
    auto band = *found;
    band->setBackgroundColor(RuvoUtility::primaryColor());
    view.addSubview(band);
    return band;
}

} // namespace ruvo
