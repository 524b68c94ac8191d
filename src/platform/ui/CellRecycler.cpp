/*
 * Supplies cells by reuse identifier and tracks which cell shows which index path. show() brings
 * the cells on screen in line with a wanted list, and cells that leave go to a pool from which
 * dequeue() takes before making new ones. m_visible (path to cell) and m_rows (cell to path)
 * mirror each other and must change together.
 */
#include <ruvo/platform/ui/CellRecycler.h>

#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/ui/ReusableCell.h>
#include <ruvo/platform/ui/ScreenRegistry.h>

#include <set>
#include <utility>

namespace ruvo::ui {

void CellRecycler::registerClass(std::string className, std::string reuseIdentifier)
{
    // Registering an identifier again replaces the class for new cells; cells already in the pool
    // are still handed out.
    m_classes[std::move(reuseIdentifier)] = std::move(className);
}

std::shared_ptr<ReusableCell> CellRecycler::dequeue(const std::string& reuseIdentifier)
{
    auto& pool = m_pool[reuseIdentifier];
    if (!pool.empty()) {
        auto cell = pool.front();
        pool.pop_front();
        // Only a reused cell is reset; a newly made one is returned as it is.
        cell->prepareForReuse();
        // Filled with other content, it lays out again, inner views included.
        cell->setNeedsLayout();
        return cell;
    }
    auto registered = m_classes.find(reuseIdentifier);
    if (registered == m_classes.end()) {
        log::debug("ui: no cell class registered for " + reuseIdentifier);
        return nullptr;
    }
    auto cell = ScreenRegistry::shared().makeView<ReusableCell>(registered->second);
    if (!cell) {
        log::debug("ui: " + registered->second + " makes no cell");
        return nullptr;
    }
    // recycle() files the cell under this identifier, so it must match the one it was asked for
    // by.
    cell->m_reuseIdentifier = reuseIdentifier;
    return cell;
}

// Returns only the paths that got a new cell. With rows 0 to 3 on screen and 1 to 4 wanted, row 0
// is recycled, rows 1 to 3 keep their cells, and build runs for row 4 alone. Recycling comes first
// so that build can dequeue the cells just freed.
std::vector<IndexPath> CellRecycler::show(const std::vector<IndexPath>& wanted, View& container,
    const std::function<std::shared_ptr<ReusableCell>(IndexPath)>& build)
{
    const std::set<IndexPath> kept(wanted.begin(), wanted.end());
    for (auto it = m_visible.begin(); it != m_visible.end();) {
        if (!kept.contains(it->first)) {
            // This copy keeps the cell alive after its map entry is erased.
            auto cell = it->second;
            it = m_visible.erase(it);
            m_rows.erase(cell.get());
            recycle(cell);
        } else {
            ++it;
        }
    }
    std::vector<IndexPath> built;
    for (auto path : wanted) {
        if (!m_visible.count(path) && add(path, build(path), container))
            built.push_back(path);
    }
    return built;
}

bool CellRecycler::add(IndexPath path, const std::shared_ptr<ReusableCell>& cell, View& container)
{
    // One view cannot stand for two rows: a second entry would overwrite its path in m_rows and
    // break the mirror.
    if (!cell || indexPath(*cell)) {
        log::debug("ui: no cell, or a cell already on screen, for a row");
        return false;
    }
    container.addSubview(cell);
    m_visible[path] = cell;
    m_rows[cell.get()] = path;
    return true;
}

void CellRecycler::recycleAll()
{
    // Both maps are emptied before any cell leaves its superview, so code that runs during removal
    // finds no cell listed as visible.
    auto visible = std::exchange(m_visible, {});
    m_rows.clear();
    for (const auto& [indexPath, cell] : visible)
        recycle(cell);
}

void CellRecycler::recycle(const std::shared_ptr<ReusableCell>& cell)
{
    cell->removeFromSuperview();
    // A cell without an identifier could not be asked for again, so it is let go instead of
    // pooled.
    if (!cell->reuseIdentifier().empty())
        m_pool[cell->reuseIdentifier()].push_back(cell);
}

std::shared_ptr<ReusableCell> CellRecycler::cell(IndexPath indexPath) const
{
    auto it = m_visible.find(indexPath);
    return it == m_visible.end() ? nullptr : it->second;
}

std::optional<IndexPath> CellRecycler::indexPath(const View& cell) const
{
    auto it = m_rows.find(&cell);
    return it == m_rows.end() ? std::nullopt : std::optional(it->second);
}

std::vector<IndexPath> CellRecycler::indexPaths() const
{
    std::vector<IndexPath> out;
    for (const auto& entry : m_visible)
        out.push_back(entry.first);
    return out;
}

std::vector<std::shared_ptr<ReusableCell>> CellRecycler::cells() const
{
    std::vector<std::shared_ptr<ReusableCell>> out;
    for (const auto& entry : m_visible)
        out.push_back(entry.second);
    return out;
}

} // namespace ruvo::ui
