#pragma once

#include <ruvo/platform/ui/CollectionView.h>

#include <optional>

namespace ruvo {

// A collection view whose natural size is its content: after a layout pass
// whose bounds differ from the content, it invalidates its natural size, so
// that a container that sizes views by it (a stack view) gives it the height
// of its content.
class DynamicHeightCollectionView : public ui::CollectionView {
public:
    graphics::Size intrinsicContentSize() const override { return contentSize(); }

protected:
    void layoutSubviews() override;

private:
    // The bounds and content of the last invalidation: a view that nothing
    // resizes invalidates once, not on every turn of the main loop.
    std::optional<std::pair<graphics::Size, graphics::Size>> m_invalidated;
};

} // namespace ruvo
