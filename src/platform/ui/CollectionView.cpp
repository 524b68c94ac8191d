/*
 * Shows a data source's items as recycled cells at the places a flow layout gives them.
 * loadModel() caches the item counts and marks the layout stale. updatePass() prepares the layout
 * if needed, asks it what lies within the bounds, has the recycler build the missing cells, and
 * then sets frames, selection and subview order. Selection changes are passed on to the delegate.
 */
#include <ruvo/platform/ui/CollectionView.h>

#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/ui/CollectionViewCell.h>
#include <ruvo/platform/ui/CollectionViewDataSource.h>
#include <ruvo/platform/ui/CollectionViewDelegate.h>
#include <ruvo/platform/ui/FlowLayout.h>

#include <algorithm>

namespace ruvo::ui {

CollectionView::CollectionView()
    : m_layout(std::make_shared<FlowLayout>())
{
}

CollectionView::~CollectionView() = default;

void CollectionView::setCollectionViewLayout(std::shared_ptr<FlowLayout> layout)
{
    // Ignoring null keeps m_layout set at all times; the other methods use it without a test.
    if (!layout || layout == m_layout)
        return;
    m_layout->m_collectionView.reset();
    m_layout = std::move(layout);
    m_layout->invalidateLayout();
    if (isLoaded())
        update();
}

std::shared_ptr<CollectionViewCell> CollectionView::dequeueReusableCell(const std::string& reuseIdentifier, IndexPath)
{
    // The index path is not used. A registered class that is no collection cell gives null here.
    auto cell = cells().dequeue(reuseIdentifier);
    auto collectionCell = std::dynamic_pointer_cast<CollectionViewCell>(cell);
    if (cell && !collectionCell)
        log::debug("ui: " + reuseIdentifier + " is no collection cell");
    return collectionCell;
}

int CollectionView::numberOfItems(int section) const
{
    if (section < 0 || section >= numberOfSections())
        return 0;
    // Answers from the counts of the last loadModel(), not from the data source, so it stays in
    // step with what was loaded.
    return m_counts[static_cast<std::size_t>(section)];
}

void CollectionView::loadModel()
{
    m_counts.clear();
    if (auto source = dataSource()) {
        // Negative counts are treated as 0. Without a data source the list stays empty, meaning no
        // sections.
        const int sections = std::max(0, source->numberOfSections(*this));
        for (int s = 0; s < sections; ++s)
            m_counts.push_back(std::max(0, source->numberOfItems(*this, s)));
    }
    m_layout->invalidateLayout();
}

void CollectionView::updatePass()
{
    auto layout = m_layout; // the data source may set another
    // shared_from_this() needs a view already owned by a shared_ptr, so this link cannot be made
    // in the constructor.
    layout->m_collectionView = std::static_pointer_cast<CollectionView>(shared_from_this());
    const auto visible = bounds();
    // When only the origin of the bounds moves, the prepared layout is used again; a new size or
    // an invalidated layout prepares it afresh.
    if (!layout->isValid() || visible.size != m_laidOutSize) {
        m_laidOutSize = visible.size;
        layout->prepare();
    }
    setContentSize(layout->collectionViewContentSize());

    // The map sorts the paths and keeps the first frame if the layout names an item twice.
    std::map<IndexPath, graphics::Rect> frames;
    for (const auto& attributes : layout->layoutAttributesForElements(visible)) {
        const auto indexPath = attributes.indexPath;
        // Items beyond the cached counts are dropped, so the data source is not asked for rows it
        // did not report.
        if (indexPath.row >= 0 && indexPath.row < numberOfItems(indexPath.section))
            frames.emplace(indexPath, attributes.frame);
    }
    std::vector<IndexPath> wanted;
    for (const auto& entry : frames)
        wanted.push_back(entry.first);
    auto source = dataSource();
    auto built = cells().show(wanted, *this, [&](IndexPath indexPath) -> std::shared_ptr<ReusableCell> {
        return source ? source->cellForItem(*this, indexPath) : nullptr;
    });
    // show() leaves no path on screen that was not wanted, so each lookup finds a frame and
    // inserts none.
    for (auto indexPath : cells().indexPaths())
        cells().cell(indexPath)->setFrame(frames[indexPath]);
    showSelection(built);
    // A cell that has just come in would otherwise stay behind the older ones in the subview list,
    // whatever its path.
    std::vector<std::shared_ptr<View>> order;
    for (const auto& cell : cells().cells())
        order.push_back(cell);
    reorderSubviews(order);
}

std::shared_ptr<CollectionViewCell> CollectionView::cellForItem(IndexPath indexPath) const
{
    // The cast is unchecked and relies on the recycler holding nothing but collection cells.
    return std::static_pointer_cast<CollectionViewCell>(cells().cell(indexPath));
}

std::vector<std::shared_ptr<CollectionViewCell>> CollectionView::visibleCells() const
{
    std::vector<std::shared_ptr<CollectionViewCell>> out;
    for (const auto& cell : cells().cells())
        out.push_back(std::static_pointer_cast<CollectionViewCell>(cell));
    return out;
}

std::vector<IndexPath> CollectionView::indexPathsForVisibleItems() const
{
    return cells().indexPaths();
}

std::optional<IndexPath> CollectionView::indexPath(const CollectionViewCell& cell) const
{
    return cells().indexPath(cell);
}

void CollectionView::deselectItem(IndexPath indexPath, bool)
{
    deselect(indexPath);
}

std::vector<IndexPath> CollectionView::indexPathsForSelectedItems() const
{
    auto selected = selection();
    // At most one item is selected, so the list has one entry or none.
    return selected ? std::vector<IndexPath> { *selected } : std::vector<IndexPath> {};
}

void CollectionView::didSelect(IndexPath indexPath)
{
    if (auto delegate = this->delegate())
        delegate->didSelectItem(*this, indexPath);
}

void CollectionView::didDeselect(IndexPath indexPath)
{
    if (auto delegate = this->delegate())
        delegate->didDeselectItem(*this, indexPath);
}

} // namespace ruvo::ui
