/*
 * Breaks the items of each section into lines and stacks the lines along the scroll direction. One
 * pass computes all frames, the content size and two arrays of running extremes; the queries then
 * read these stored results by binary search, so they depend on that pass having run since the
 * last change. Setters store their value, drop the valid flag and ask the collection view for a
 * layout. The code is written once in terms of "across" and "along", and swaps width and height
 * for horizontal scrolling.
 */
#include <ruvo/platform/ui/FlowLayout.h>

#include <ruvo/platform/ui/CollectionView.h>
#include <ruvo/platform/ui/CollectionViewDelegate.h>

#include <algorithm>
#include <limits>

namespace ruvo::ui {

namespace {

// Sums of fractional sizes must not push the last item of a full line onto the next.
constexpr double kFitTolerance = 1e-9;

// One item's size in line-relative terms, so that filling and placing lines need not know the
// scroll direction.
struct Item {
    IndexPath indexPath;
    double across = 0; // along the line
    double along = 0; // along the scroll direction
};

} // namespace

void FlowLayout::setItemSize(graphics::Size size)
{
    m_itemSize = size;
    invalidateLayout();
}

void FlowLayout::setSectionInset(graphics::EdgeInsets insets)
{
    m_sectionInset = insets;
    invalidateLayout();
}

void FlowLayout::setMinimumLineSpacing(double spacing)
{
    m_minimumLineSpacing = spacing;
    invalidateLayout();
}

void FlowLayout::setMinimumInteritemSpacing(double spacing)
{
    m_minimumInteritemSpacing = spacing;
    invalidateLayout();
}

void FlowLayout::setScrollDirection(ScrollDirection direction)
{
    m_scrollDirection = direction;
    invalidateLayout();
}

// Marks the stored frames stale but keeps them; they are replaced when prepare() next runs.
// Without a collection view only the flag changes.
void FlowLayout::invalidateLayout()
{
    m_valid = false;
    if (auto view = collectionView())
        view->setNeedsLayout();
}

// Rebuilds everything from scratch, section by section: first it gathers items into lines, then it
// places the lines. When the collection view is gone, the layout ends up valid but empty.
void FlowLayout::prepare()
{
    // Set before the delegate is asked for anything, so an invalidateLayout() made during this
    // pass is not overwritten at its end.
    m_valid = true;
    m_attributes.clear();
    m_reachedEnd.clear();
    m_laterStart.clear();
    m_contentSize = {};
    auto view = collectionView();
    if (!view)
        return;
    auto delegate = view->delegate();
    const bool vertical = m_scrollDirection == ScrollDirection::Vertical;
    const auto size = view->bounds().size;
    const double lineLength = vertical ? size.width : size.height;
    // Turns (across the line, along the scrolling) into a frame.
    auto frame = [vertical](double across, double along, const Item& item) {
        return vertical ? graphics::Rect(across, along, item.across, item.along) : graphics::Rect(along, across, item.along, item.across);
    };

    double position = 0;
    for (int s = 0; s < view->numberOfSections(); ++s) {
        // For each metric the delegate's answer wins, and the layout's own value stands in when
        // there is no delegate or it returns nullopt.
        const auto inset = (delegate ? delegate->insetForSection(*view, s) : std::nullopt).value_or(m_sectionInset);
        const double lineSpacing = (delegate ? delegate->minimumLineSpacing(*view, s) : std::nullopt).value_or(m_minimumLineSpacing);
        const double itemSpacing = (delegate ? delegate->minimumInteritemSpacing(*view, s) : std::nullopt).value_or(m_minimumInteritemSpacing);
        const double lineStart = vertical ? inset.left : inset.top;
        const double available = lineLength - lineStart - (vertical ? inset.right : inset.bottom);

        std::vector<std::vector<Item>> lines;
        double used = 0;
        for (int i = 0; i < view->numberOfItems(s); ++i) {
            const auto itemSize = (delegate ? delegate->sizeForItem(*view, { s, i }) : std::nullopt).value_or(m_itemSize);
            const Item item { { s, i }, vertical ? itemSize.width : itemSize.height, vertical ? itemSize.height : itemSize.width };
            // The first item opens a line even when it is wider than the space available, so no
            // line is ever empty. With 330 available, items of 100 and a spacing of 10, the line
            // grows to 100, 210 and 320, and a fourth item would need 430 and wraps.
            if (lines.empty() || used + itemSpacing + item.across > available + kFitTolerance) {
                lines.emplace_back();
                used = item.across;
            } else {
                used += itemSpacing + item.across;
            }
            lines.back().push_back(item);
        }

        position += vertical ? inset.top : inset.left;
        for (std::size_t l = 0; l < lines.size(); ++l) {
            const auto& line = lines[l];
            double thickness = 0;
            double total = 0;
            for (const auto& item : line) {
                thickness = std::max(thickness, item.along);
                total += item.across;
            }
            // The item spacing is just the minimum used for wrapping; here the leftover space is
            // shared out so that the line reaches both edges. Three items of 100 in 330 get gaps
            // of 15. The last line is spread as well: two such items stand 130 apart.
            const double gap = line.size() > 1 ? (available - total) / static_cast<double>(line.size() - 1) : 0;
            // A lone item is centred, or starts at the inset when it is too wide to fit.
            double across = lineStart + (line.size() == 1 ? std::max(0.0, (available - total) / 2) : 0);
            for (const auto& item : line) {
                // Items thinner than their line are centred in its thickness.
                m_attributes.push_back({ item.indexPath, frame(across, position + (thickness - item.along) / 2, item) });
                across += item.across + gap;
            }
            // Line spacing goes between lines and not after the last one. A section without items
            // still takes up its insets.
            position += thickness + (l + 1 < lines.size() ? lineSpacing : 0);
        }
        position += vertical ? inset.bottom : inset.right;
    }
    m_contentSize = vertical ? graphics::Size { size.width, position } : graphics::Size { position, size.height };

    // Negative insets may put a section over the one before: hence running extremes, not the frames themselves.
    m_reachedEnd.resize(m_attributes.size());
    m_laterStart.resize(m_attributes.size());
    // The furthest end among items 0 to i. It never decreases with i, which the binary search in
    // layoutAttributesForElements() requires.
    double end = -std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < m_attributes.size(); ++i) {
        const auto& frame = m_attributes[i].frame;
        end = std::max(end, vertical ? frame.maxY() : frame.maxX());
        m_reachedEnd[i] = end;
    }
    // Filled from the back: the smallest start among items i and later, which also never decreases
    // with i.
    double start = std::numeric_limits<double>::infinity();
    for (std::size_t i = m_attributes.size(); i-- > 0;) {
        const auto& frame = m_attributes[i].frame;
        start = std::min(start, vertical ? frame.y() : frame.x());
        m_laterStart[i] = start;
    }
}

// The two searches narrow the candidates to a range, and the intersection test drops those inside
// it that miss the rectangle. An item that merely touches the rectangle's edge along the scroll
// direction is left out. When nothing qualifies, first may reach or pass last and the loop does
// not run.
std::vector<LayoutAttributes> FlowLayout::layoutAttributesForElements(graphics::Rect rect) const
{
    const bool vertical = m_scrollDirection == ScrollDirection::Vertical;
    const double from = vertical ? rect.y() : rect.x();
    const double to = vertical ? rect.maxY() : rect.maxX();
    // Items before `first` end before the rectangle; those from `last` on start after it.
    const auto first = static_cast<std::size_t>(
        std::partition_point(m_reachedEnd.begin(), m_reachedEnd.end(), [from](double end) { return end <= from; }) - m_reachedEnd.begin());
    const auto last = static_cast<std::size_t>(
        std::partition_point(m_laterStart.begin(), m_laterStart.end(), [to](double start) { return start < to; }) - m_laterStart.begin());
    std::vector<LayoutAttributes> out;
    for (auto i = first; i < last; ++i) {
        if (m_attributes[i].frame.intersects(rect))
            out.push_back(m_attributes[i]);
    }
    return out;
}

// The search relies on prepare() having appended items by rising section and item. An index path
// it did not lay out gives nullopt.
std::optional<LayoutAttributes> FlowLayout::layoutAttributesForItem(IndexPath indexPath) const
{
    // Kept in index path order.
    auto found = std::lower_bound(m_attributes.begin(), m_attributes.end(), indexPath,
        [](const LayoutAttributes& attributes, IndexPath wanted) { return attributes.indexPath < wanted; });
    if (found == m_attributes.end() || found->indexPath != indexPath)
        return std::nullopt;
    return *found;
}

} // namespace ruvo::ui
