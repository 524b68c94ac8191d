/*
 * Takes the base layout's frames for the asked area and rewrites them from the second on, each
 * placed from the one before.
 */
#include "core/widgets/CollectionViewFlowLayout.h"

namespace ruvo {

namespace {

constexpr double kSpacing = 8;

} // namespace

std::vector<ui::LayoutAttributes> CollectionViewFlowLayout::layoutAttributesForElements(graphics::Rect rect) const
{
    auto attributes = FlowLayout::layoutAttributesForElements(rect);
    const double width = collectionViewContentSize().width;
    for (std::size_t i = 1; i < attributes.size(); ++i) {
        // Already moved by the previous turn, so the loop has to run forwards.
        const auto previous = attributes[i - 1].frame;
        auto& frame = attributes[i].frame;
        // With a content width of 320 the limit is 310: after an item ending at 200, one 100 wide
        // ends at 308 and goes to x 208, while one 102 wide ends at 310 and starts a row.
        if (previous.maxX() + kSpacing + frame.width() < width - leftEdgeInset) {
            frame.origin = { previous.maxX() + kSpacing, previous.y() };
        } else {
            frame.origin.x = leftEdgeInset;
            if (previous.x() != 0)
                frame.origin.y = previous.maxY() + kSpacing;
        }
    }
    return attributes;
}

} // namespace ruvo
