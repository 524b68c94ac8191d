#pragma once

#include <ruvo/platform/ui/IndexPath.h>

#include <memory>

namespace ruvo::ui {

class CollectionView;
class CollectionViewCell;

// What a collection shows; the screen implements it. The collection view
// holds it weakly.
class CollectionViewDataSource {
public:
    virtual ~CollectionViewDataSource() = default;

    virtual int numberOfSections(CollectionView&) { return 1; }
    virtual int numberOfItems(CollectionView& collectionView, int section) = 0;
    // A cell dequeued from the collection view (CollectionView::dequeue) and filled.
    virtual std::shared_ptr<CollectionViewCell> cellForItem(CollectionView& collectionView, IndexPath indexPath) = 0;
};

} // namespace ruvo::ui
