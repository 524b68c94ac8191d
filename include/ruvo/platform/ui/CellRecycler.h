#pragma once

#include <ruvo/platform/ui/IndexPath.h>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo::ui {

class ReusableCell;
class View;

// The cells of a table or collection view: the classes registered per reuse
// identifier, the pool of cells that went off screen, and the cells on screen
// by index path. The pool hands out cells in the order they went into it.
class CellRecycler {
public:
    // The class is made through the screen registry (ScreenRegistry::makeView).
    void registerClass(std::string className, std::string reuseIdentifier);
    // A cell of the pool, after its prepareForReuse(), or a new cell of the
    // registered class. Null, logged, for an identifier without a class or a
    // class that is no cell.
    std::shared_ptr<ReusableCell> dequeue(const std::string& reuseIdentifier);

    // Keeps the cells of `wanted` on screen in `container`: the cells of
    // other index paths go back to the pool first, then `build` makes the
    // missing ones, in the order of `wanted`. Returns the index paths built.
    std::vector<IndexPath> show(const std::vector<IndexPath>& wanted, View& container,
        const std::function<std::shared_ptr<ReusableCell>(IndexPath)>& build);
    // Shows `cell` at `indexPath` too, in `container`. False, logged, for no
    // cell or a cell already on screen.
    bool add(IndexPath indexPath, const std::shared_ptr<ReusableCell>& cell, View& container);
    // Every cell on screen goes back to the pool.
    void recycleAll();

    std::shared_ptr<ReusableCell> cell(IndexPath indexPath) const;
    std::optional<IndexPath> indexPath(const View& cell) const;
    // In index path order.
    std::vector<IndexPath> indexPaths() const;
    std::vector<std::shared_ptr<ReusableCell>> cells() const;

private:
    void recycle(const std::shared_ptr<ReusableCell>& cell);

    std::map<std::string, std::string> m_classes;
    std::map<std::string, std::deque<std::shared_ptr<ReusableCell>>> m_pool;
    std::map<IndexPath, std::shared_ptr<ReusableCell>> m_visible;
    // The same cells by address: a long list asks a cell's row once per cell.
    std::map<const View*, IndexPath> m_rows;
};

} // namespace ruvo::ui
