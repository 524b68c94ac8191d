/*
 * Gives a view's layer a dark gray shadow of the caller's strength, offset and blur, and turns
 * clipping off.
 */
#include "bonanza/BonanzaShadow.h"

#include <ruvo/platform/ui/View.h>

namespace ruvo {

void BonanzaShadow::apply(ui::View& view, double opacity, graphics::Size offset, double radius)
{
    auto& layer = view.layer();
    layer.shadowOpacity = opacity;
    layer.shadowOffset = offset;
    layer.shadowRadius = radius;
    layer.shadowColor = graphics::Color::darkGray();
    view.setClipsToBounds(false);
}

} // namespace ruvo
