#pragma once

#include <ruvo/platform/ui/FlowLayout.h>

namespace ruvo {

// A flow layout that lines items up from the left: each item after the first
// goes 8 points right of the one before while it ends short of the content
// width less leftEdgeInset, else starts a row at leftEdgeInset, 8 points
// below the item before (whose top it keeps when that item sits at x 0).
// Sizes and the first item's place are the base layout's.
class CollectionViewFlowLayout : public ui::FlowLayout {
public:
    static constexpr double leftEdgeInset = 10;

    std::vector<ui::LayoutAttributes> layoutAttributesForElements(graphics::Rect rect) const override;
};

} // namespace ruvo
