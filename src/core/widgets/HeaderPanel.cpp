#include "core/widgets/HeaderPanel.h"

#include "core/RuvoUtility.h"
#include "platform/ui/View.h"

#include <ruvo/Ruvo.h>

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
