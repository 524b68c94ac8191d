#pragma once

#include <ruvo/platform/ui/ListView.h>

namespace ruvo::ui {

class CollectionViewCell;
class CollectionViewDataSource;
class CollectionViewDelegate;
class FlowLayout;

// Items in sections, placed by a flow layout (a FlowLayout of its own until
// another is set). As in a table view, only the items on screen have cells:
// those whose frames, as the layout hands them out for the bounds, meet the
// bounds. They are built in index path order when data is reloaded, when the
// view is laid out and when the content offset changes; cells that go off
// screen return to the reuse pool. The content size is the layout's.
class CollectionView : public ListView {
public:
    CollectionView();
    ~CollectionView() override;

    std::shared_ptr<CollectionViewDataSource> dataSource() const { return m_dataSource.lock(); }
    void setDataSource(const std::shared_ptr<CollectionViewDataSource>& dataSource) { m_dataSource = dataSource; }
    std::shared_ptr<CollectionViewDelegate> delegate() const { return m_delegate.lock(); }
    void setDelegate(const std::shared_ptr<CollectionViewDelegate>& delegate) { m_delegate = delegate; }

    const std::shared_ptr<FlowLayout>& collectionViewLayout() const { return m_layout; }
    // Null keeps the layout there is.
    void setCollectionViewLayout(std::shared_ptr<FlowLayout> layout);

    // A cell from the pool, else a new one; null (logged) for an identifier
    // nobody registered.
    std::shared_ptr<CollectionViewCell> dequeueReusableCell(const std::string& reuseIdentifier, IndexPath indexPath);
    template <class C>
    std::shared_ptr<C> dequeue(const std::string& reuseIdentifier, IndexPath indexPath)
    {
        return std::dynamic_pointer_cast<C>(dequeueReusableCell(reuseIdentifier, indexPath));
    }

    int numberOfSections() const { return static_cast<int>(m_counts.size()); }
    int numberOfItems(int section) const;

    // The cell of an item on screen; null for an item off screen.
    std::shared_ptr<CollectionViewCell> cellForItem(IndexPath indexPath) const;
    std::vector<std::shared_ptr<CollectionViewCell>> visibleCells() const;
    std::vector<IndexPath> indexPathsForVisibleItems() const;
    std::optional<IndexPath> indexPath(const CollectionViewCell& cell) const;

    // Deselects in code: the delegate hears nothing.
    void deselectItem(IndexPath indexPath, bool animated);
    std::vector<IndexPath> indexPathsForSelectedItems() const;

protected:
    void loadModel() override;
    void updatePass() override;
    void didSelect(IndexPath indexPath) override;
    void didDeselect(IndexPath indexPath) override;

private:
    std::weak_ptr<CollectionViewDataSource> m_dataSource;
    std::weak_ptr<CollectionViewDelegate> m_delegate;
    std::shared_ptr<FlowLayout> m_layout;
    std::vector<int> m_counts;
    graphics::Size m_laidOutSize;
};

} // namespace ruvo::ui
