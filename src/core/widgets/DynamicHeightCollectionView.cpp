/*
 * Compares bounds with content after each layout pass and asks for a new size once per differing
 * pair, which keeps layout and invalidation from chasing each other.
 */
#include "core/widgets/DynamicHeightCollectionView.h"

namespace ruvo {

void DynamicHeightCollectionView::layoutSubviews()
{
    CollectionView::layoutSubviews();
    const auto sizes = std::pair(bounds().size, intrinsicContentSize());
    if (sizes.first == sizes.second) {
        // Forgets the last mismatch, so that the same pair invalidates again if it comes back
        // later.
        m_invalidated.reset();
        return;
    }
    if (sizes == m_invalidated)
        return;
    m_invalidated = sizes;
    invalidateIntrinsicContentSize();
}

} // namespace ruvo
