#pragma once

#include <ruvo/platform/graphics/Geometry.h>
#include <ruvo/platform/ui/IndexPath.h>

#include <optional>

namespace ruvo::ui {

class CollectionView;

// Selection, and the flow layout's sizes per item and section; the screen
// implements what it needs. An answer of nothing leaves the layout's own
// setting. The collection view holds it weakly.
class CollectionViewDelegate {
public:
    virtual ~CollectionViewDelegate() = default;

    virtual void didSelectItem(CollectionView&, IndexPath) { }
    virtual void didDeselectItem(CollectionView&, IndexPath) { }

    virtual std::optional<graphics::Size> sizeForItem(CollectionView&, IndexPath) { return std::nullopt; }
    virtual std::optional<graphics::EdgeInsets> insetForSection(CollectionView&, int /*section*/) { return std::nullopt; }
    virtual std::optional<double> minimumLineSpacing(CollectionView&, int /*section*/) { return std::nullopt; }
    virtual std::optional<double> minimumInteritemSpacing(CollectionView&, int /*section*/) { return std::nullopt; }
};

} // namespace ruvo::ui
