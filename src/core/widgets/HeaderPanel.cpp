/*
 * Gives a header panel its look in two separate steps: the outline through its layer, and the
 * background colour RuvoUtility reports at that call.
 */
#include "core/widgets/HeaderPanel.h"

#include "core/RuvoUtility.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/ui/View.h>

namespace ruvo {

void HeaderPanel::shape(ui::View& panel)
{
    panel.layer().cornerRadius = 10;
    panel.layer().maskedCorners = ui::Layer::kBottomLeft | ui::Layer::kBottomRight;
    panel.setClipsToBounds(true);
}

void HeaderPanel::paint(ui::View& panel)
{
    panel.setBackgroundColor(RuvoUtility::primaryColor());
}

} // namespace ruvo
