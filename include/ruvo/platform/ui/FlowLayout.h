#pragma once

#include <ruvo/platform/graphics/Geometry.h>
#include <ruvo/platform/ui/LayoutAttributes.h>

#include <memory>
#include <optional>
#include <vector>

namespace ruvo::ui {

class CollectionView;

// Lays items out in lines, as the phone toolkit's flow layout does. With
// vertical scrolling, a section starts below the one before, at its insets
// (which may be negative); items go left to right, a new line starting where
// the next item no longer fits within the width less the insets; lines are
// the minimum line spacing apart and as high as their highest item, and
// items are centred across their line. The items of a line of several are
// spread out evenly to fill the line's width (never closer than the minimum
// item spacing); a lone item is centred in its line. Horizontal scrolling
// swaps the axes. The content is as wide as the collection view (as high,
// when scrolling horizontally).
//
// Item size, insets and spacings come from the collection view's delegate
// where it answers, else from the layout's own settings. A subclass may
// rewrite the attributes it hands out.
class FlowLayout {
public:
    enum class ScrollDirection { Vertical, Horizontal };

    virtual ~FlowLayout() = default;

    graphics::Size itemSize() const { return m_itemSize; }
    void setItemSize(graphics::Size size);
    graphics::EdgeInsets sectionInset() const { return m_sectionInset; }
    void setSectionInset(graphics::EdgeInsets insets);
    double minimumLineSpacing() const { return m_minimumLineSpacing; }
    void setMinimumLineSpacing(double spacing);
    double minimumInteritemSpacing() const { return m_minimumInteritemSpacing; }
    void setMinimumInteritemSpacing(double spacing);
    ScrollDirection scrollDirection() const { return m_scrollDirection; }
    void setScrollDirection(ScrollDirection direction);

    // The collection view this layout lays out.
    std::shared_ptr<CollectionView> collectionView() const { return m_collectionView.lock(); }

    // Works every item's place out again; the collection view calls it when
    // the layout is invalid (data reloaded, its size or a setting changed).
    virtual void prepare();
    void invalidateLayout();
    bool isValid() const { return m_valid; }

    virtual graphics::Size collectionViewContentSize() const { return m_contentSize; }
    // The attributes of the items whose frames meet the rectangle, in index
    // path order: copies, which the caller may change.
    virtual std::vector<LayoutAttributes> layoutAttributesForElements(graphics::Rect rect) const;
    virtual std::optional<LayoutAttributes> layoutAttributesForItem(IndexPath indexPath) const;

private:
    friend class CollectionView;

    std::weak_ptr<CollectionView> m_collectionView;
    graphics::Size m_itemSize { 50, 50 };
    graphics::EdgeInsets m_sectionInset;
    double m_minimumLineSpacing = 10;
    double m_minimumInteritemSpacing = 10;
    ScrollDirection m_scrollDirection = ScrollDirection::Vertical;
    bool m_valid = false;
    std::vector<LayoutAttributes> m_attributes;
    // Along the scrolling, per item: the furthest end of the items up to it,
    // and the nearest start of the items from it on. Both only grow, so the
    // items a rectangle meets are found by binary search.
    std::vector<double> m_reachedEnd;
    std::vector<double> m_laterStart;
    graphics::Size m_contentSize;
};

} // namespace ruvo::ui
