/*
 * Keeps the shown cells in step with the model and the scroll offset, and holds at most one
 * selected index path. Layout and scrolling both end in update(), which repeats updatePass() until
 * no call made meanwhile has asked for another. A finished touch is matched to a cell by its frame
 * and passed to tapped(), which moves the selection and reports it.
 */
#include <ruvo/platform/ui/ListView.h>

#include <ruvo/platform/ui/ReusableCell.h>
#include <ruvo/platform/ui/Touch.h>

#include <utility>

namespace ruvo::ui {

void ListView::registerCell(std::string className, std::string reuseIdentifier)
{
    m_cells.registerClass(std::move(className), std::move(reuseIdentifier));
}

void ListView::reloadData()
{
    // A reload asked for during an update waits for its end; run at once, it would recycle cells
    // the pass is still using.
    if (m_updating) {
        m_reloadPending = true;
        return;
    }
    auto self = shared_from_this();
    m_selected.reset();
    m_cells.recycleAll();
    m_loaded = true;
    loadModel();
    update();
}

void ListView::update()
{
    if (m_updating) {
        m_passAgain = true;
        return;
    }
    auto self = shared_from_this(); // the data source may let the screen go
    m_updating = true;
    if (!m_loaded) {
        m_loaded = true;
        loadModel();
    }
    do {
        m_passAgain = false;
        updatePass();
    } while (m_passAgain);
    // The cells shown are laid out as they are shown, before a finger can reach them.
    for (auto indexPath : m_cells.indexPaths())
        m_cells.cell(indexPath)->layoutIfNeeded();
    m_updating = false;
    // The flag is cleared first and m_updating is already false, so this reload runs in full
    // instead of being deferred again.
    if (std::exchange(m_reloadPending, false))
        reloadData();
}

bool ListView::select(IndexPath indexPath)
{
    auto cell = m_cells.cell(indexPath);
    return cell && tap(cell);
}

void ListView::touchesEnded(const std::vector<graphics::Point>& points)
{
    if (points.empty())
        return;
    for (auto indexPath : m_cells.indexPaths()) {
        if (m_cells.cell(indexPath)->frame().contains(points.front())) {
            tapped(indexPath);
            return;
        }
    }
}

void ListView::tapped(IndexPath indexPath)
{
    auto self = shared_from_this(); // the delegate may close the screen
    if (m_selected && m_selected != indexPath) {
        // m_selected is emptied before didDeselect() runs, so code called from there finds no
        // selection. Tapping the selected row again skips this block but still reaches
        // didSelect().
        auto previous = *std::exchange(m_selected, std::nullopt);
        if (auto cell = m_cells.cell(previous))
            cell->setSelected(false);
        didDeselect(previous);
    }
    m_selected = indexPath;
    if (auto cell = m_cells.cell(indexPath))
        cell->setSelected(true);
    didSelect(indexPath);
}

void ListView::deselect(IndexPath indexPath)
{
    // Unlike a tap elsewhere, this path does not call didDeselect().
    if (m_selected != indexPath)
        return;
    m_selected.reset();
    if (auto cell = m_cells.cell(indexPath))
        cell->setSelected(false);
}

void ListView::showSelection(const std::vector<IndexPath>& built)
{
    for (auto indexPath : built)
        m_cells.cell(indexPath)->setSelected(m_selected == indexPath);
}

void ListView::layoutSubviews()
{
    update();
}

void ListView::didChangeContentOffset()
{
    update();
}

} // namespace ruvo::ui
