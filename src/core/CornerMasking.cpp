#include "core/CornerMasking.h"

#include <ruvo/platform/dispatch/MainQueue.h>
#include <ruvo/platform/ui/View.h>

namespace ruvo {

void maskCorners(ui::View& view, graphics::CornerMask corners, double radius)
{
    // The mask lies over what the view shows: its bounds from their own top-left.
    view.layer().mask = ui::Layer::Mask { { {}, view.bounds().size }, corners, radius };
}

void roundCorners(const std::shared_ptr<ui::View>& view, graphics::CornerMask corners, double radius)
{
    dispatch::MainQueue::async([weak = std::weak_ptr(view), corners, radius] {
        if (auto target = weak.lock())
            maskCorners(*target, corners, radius);
    });
}

} // namespace ruvo
