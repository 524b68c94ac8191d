/*
 * Turns the sections and rows a data source reports into vertical positions, and keeps section
 * headers and footers just for the part in view. loadModel() asks for counts and heights,
 * placeModel() adds them up into positions, and updatePass() shows the cells in view, measures
 * rows of automatic height and may request a further pass. A negative row height stands for
 * automatic; the measured value is kept apart, in m_measured, until the next load. Searches by
 * position are binary, so they need a placed model.
 */
#include <ruvo/platform/ui/TableView.h>

#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/ui/Describe.h>
#include <ruvo/platform/ui/TableViewCell.h>
#include <ruvo/platform/ui/TableViewDataSource.h>
#include <ruvo/platform/ui/TableViewDelegate.h>

#include <algorithm>
#include <set>
#include <utility>

namespace ruvo::ui {

void TableView::setTableHeaderView(std::shared_ptr<View> view)
{
    if (view == m_tableHeaderView)
        return;
    if (m_tableHeaderView)
        m_tableHeaderView->removeFromSuperview();
    m_tableHeaderView = std::move(view);
    if (m_tableHeaderView)
        addSubview(m_tableHeaderView);
    if (isLoaded())
        update();
}

void TableView::setTableFooterView(std::shared_ptr<View> view)
{
    if (view == m_tableFooterView)
        return;
    if (m_tableFooterView)
        m_tableFooterView->removeFromSuperview();
    m_tableFooterView = std::move(view);
    if (m_tableFooterView)
        addSubview(m_tableFooterView);
    if (isLoaded())
        update();
}

std::shared_ptr<TableViewCell> TableView::dequeueReusableCell(const std::string& reuseIdentifier, IndexPath)
{
    auto cell = cells().dequeue(reuseIdentifier);
    auto tableCell = std::dynamic_pointer_cast<TableViewCell>(cell);
    // A cell of another type is logged and the caller gets null, just as when dequeue() returns
    // nothing.
    if (cell && !tableCell)
        log::debug("ui: " + reuseIdentifier + " is no table cell");
    return tableCell;
}

int TableView::numberOfRows(int section) const
{
    // A section out of range counts as empty, so callers that compare a row with this number need
    // no section check of their own.
    if (section < 0 || section >= numberOfSections())
        return 0;
    return static_cast<int>(m_sections[static_cast<std::size_t>(section)].rows.size());
}

void TableView::loadModel()
{
    // Remembered so that layoutSubviews() can tell when the width is no longer the one the heights
    // were asked for.
    m_loadedWidth = bounds().size.width;
    m_sections.clear();
    // Measured heights are keyed by index path, which may name another row after the load.
    m_measured.clear();
    m_placed = false;
    for (auto* shown : { &m_headerViews, &m_footerViews }) {
        // The exchange empties the member before the first view is removed, so the loop runs over
        // its own map and the table no longer lists views that are leaving.
        for (const auto& [section, view] : std::exchange(*shown, {}))
            view->removeFromSuperview();
    }
    auto source = dataSource();
    if (!source)
        return;
    auto delegate = this->delegate();
    const int sections = std::max(0, source->numberOfSections(*this));
    for (int s = 0; s < sections; ++s) {
        Section section;
        // Without a delegate, or when it answers nullopt, the table's own height applies. Negative
        // results become 0, because sectionsNear() needs positions that do not run backwards.
        section.headerHeight = std::max(0.0, (delegate ? delegate->heightForHeader(*this, s) : std::nullopt).value_or(m_sectionHeaderHeight));
        section.footerHeight = std::max(0.0, (delegate ? delegate->heightForFooter(*this, s) : std::nullopt).value_or(m_sectionFooterHeight));
        const int rows = std::max(0, source->numberOfRows(*this, s));
        for (int r = 0; r < rows; ++r) {
            // Not clamped as the header and footer heights are: a negative value has to survive
            // here, as it marks the row as automatic for resolvedHeight() and isUnmeasured().
            auto height = delegate ? delegate->heightForRow(*this, { s, r }) : std::nullopt;
            section.rows.push_back({ 0, height.value_or(m_rowHeight) });
        }
        m_sections.push_back(std::move(section));
    }
}

// Takes the first height that applies: a fixed one of zero or more, then the measured one, then
// the estimate. The index path must lie within the model, as it is used unchecked.
double TableView::resolvedHeight(IndexPath indexPath) const
{
    const auto& row = m_sections[static_cast<std::size_t>(indexPath.section)].rows[static_cast<std::size_t>(indexPath.row)];
    if (row.height >= 0)
        return row.height;
    auto measured = m_measured.find(indexPath);
    if (measured != m_measured.end())
        return measured->second;
    // An estimate of 0 or less counts as none, and the constant takes its place.
    return m_estimatedRowHeight > 0 ? m_estimatedRowHeight : kAutomaticRowHeightStandIn;
}

void TableView::placeModel()
{
    const double top = m_tableHeaderView ? m_tableHeaderView->frame().height() : 0;
    // Positions are summed again only after a load, a measured height that moves rows, or a change
    // in the table header's height. Otherwise the pass reuses them, which spares a walk over the
    // whole model while scrolling.
    if (!m_placed || top != m_placedTop) {
        double y = top;
        for (std::size_t s = 0; s < m_sections.size(); ++s) {
            auto& section = m_sections[s];
            // With a top of 50, a header of 20, rows of 44 and 60 and a footer of 10, headerY is
            // 50, the rows lie at 70 and 114, footerY is 174 and the next section starts at 184.
            section.headerY = y;
            y += section.headerHeight;
            for (std::size_t r = 0; r < section.rows.size(); ++r) {
                section.rows[r].y = y;
                y += resolvedHeight({ static_cast<int>(s), static_cast<int>(r) });
            }
            section.footerY = y;
            y += section.footerHeight;
        }
        m_placed = true;
        m_placedTop = top;
        m_sectionsEnd = y;
    }
    // The table footer is added outside the kept sum, so a change in its height alters the content
    // size without placing the rows again.
    double y = m_sectionsEnd;
    const double width = bounds().size.width;
    if (m_tableHeaderView)
        m_tableHeaderView->setFrame({ 0, 0, width, m_tableHeaderView->frame().height() });
    if (m_tableFooterView) {
        m_tableFooterView->setFrame({ 0, y, width, m_tableFooterView->frame().height() });
        y += m_tableFooterView->frame().height();
    }
    setContentSize({ width, y });
}

// Returns a half-open range of section indexes that overlap the area vertically; touching edges do
// not count. With sections spanning 50 to 184 and 184 to 300, an area from 184 to 250 gives { 1, 2
// }: the first section ends where the area starts.
std::pair<std::size_t, std::size_t> TableView::sectionsNear(graphics::Rect area) const
{
    // Sections lie top to bottom, and heights are never negative.
    auto first = std::partition_point(m_sections.begin(), m_sections.end(),
        [&](const Section& section) { return section.footerY + section.footerHeight <= area.y(); });
    auto last = std::partition_point(first, m_sections.end(), [&](const Section& section) { return section.headerY < area.maxY(); });
    return { static_cast<std::size_t>(first - m_sections.begin()), static_cast<std::size_t>(last - m_sections.begin()) };
}

std::vector<IndexPath> TableView::rowsMeeting(graphics::Rect area) const
{
    std::vector<IndexPath> out;
    const auto [first, last] = sectionsNear(area);
    for (auto s = first; s < last; ++s) {
        const auto& rows = m_sections[s].rows;
        // A row ends where the next one starts.
        auto row = std::partition_point(rows.begin(), rows.end(), [&](const Row& candidate) {
            // The predicate is handed just the element, so the index is worked out from its
            // address within the vector. The last row has no successor and ends at the section's
            // footer.
            const auto next = static_cast<std::size_t>(&candidate - rows.data()) + 1;
            return (next < rows.size() ? rows[next].y : m_sections[s].footerY) <= area.y();
        });
        for (; row != rows.end() && row->y < area.maxY(); ++row) {
            const IndexPath indexPath { static_cast<int>(s), static_cast<int>(row - rows.begin()) };
            // The search looked at vertical positions alone; the full rectangle, with its width
            // and resolved height, decides in the end.
            if (rectForRow(indexPath).intersects(area))
                out.push_back(indexPath);
        }
    }
    return out;
}

bool TableView::isUnmeasured(IndexPath indexPath) const
{
    if (indexPath.row >= numberOfRows(indexPath.section))
        return false; // the model changed under the pass
    const auto& row = m_sections[static_cast<std::size_t>(indexPath.section)].rows[static_cast<std::size_t>(indexPath.row)];
    // For such a row resolvedHeight() can offer no more than an estimate, so the places of the
    // rows below it are provisional.
    return row.height < 0 && !m_measured.count(indexPath);
}

// Gives an empty rectangle for a row that does not exist. For a row of automatic height the result
// can change once it, or a row above it, has been measured, so callers should not keep it across a
// pass.
graphics::Rect TableView::rectForRow(IndexPath indexPath) const
{
    if (indexPath.row < 0 || indexPath.row >= numberOfRows(indexPath.section))
        return {};
    const auto& row = m_sections[static_cast<std::size_t>(indexPath.section)].rows[static_cast<std::size_t>(indexPath.row)];
    return { 0, row.y, bounds().size.width, resolvedHeight(indexPath) };
}

// One pass: place the model, show the rows that need no measuring, build the others in order, then
// set frames, selection, headers and footers. A height that moves rows ends the building early and
// asks for another pass, which starts from new positions.
void TableView::updatePass()
{
    placeModel();
    auto wanted = rowsMeeting(bounds());
    // Rows of automatic height not built yet come one at a time, each measured
    // before the next: its height moves the rows below it.
    std::vector<IndexPath> unmeasured;
    std::erase_if(wanted, [&](IndexPath indexPath) {
        // An unmeasured row that already has a cell stays with the first group: its cell reported
        // no height when it was built, so building it anew would gain nothing.
        if (!isUnmeasured(indexPath) || cells().cell(indexPath))
            return false;
        unmeasured.push_back(indexPath);
        return true;
    });
    auto source = dataSource();
    auto build = [&](IndexPath indexPath) -> std::shared_ptr<ReusableCell> {
        return source ? source->cellForRow(*this, indexPath) : nullptr;
    };
    auto built = cells().show(wanted, *this, build);
    // After the others, in order. One that reports no height of its own, or
    // the height it was placed at, moves nothing: the next comes in this same
    // pass, not in another pass over every row on screen, which a list of
    // thousands of such rows could not afford.
    for (auto indexPath : unmeasured) {
        // If add() does not take the cell, the row stays unmeasured and the next one gets its
        // turn.
        if (!cells().add(indexPath, build(indexPath), *this))
            continue;
        built.push_back(indexPath);
        auto cell = cells().cell(indexPath);
        // The frame comes before the question for the height, since the height a cell reports may
        // depend on its width.
        cell->setFrame(rectForRow(indexPath));
        const double reported = cell->intrinsicContentSize().height;
        if (reported < 0)
            continue;
        // Compared before m_measured is written, as resolvedHeight() would then return the
        // reported value itself. If 44 was assumed, a report of 44 moves nothing and one of 60
        // does.
        const bool moves = reported != resolvedHeight(indexPath);
        m_measured[indexPath] = reported;
        // The rows below move, and others may come into view or leave it.
        if (moves) {
            // Makes placeModel() sum the positions again in the next pass. The remaining
            // unmeasured rows wait for it, as they may no longer be in view.
            m_placed = false;
            requestAnotherPass();
            break;
        }
    }
    // Covers the cells kept from earlier passes too, whose rows may have moved or changed width
    // since.
    for (auto indexPath : cells().indexPaths())
        cells().cell(indexPath)->setFrame(rectForRow(indexPath));
    showSelection(built);
    showSupplementaryViews(m_headerViews, true);
    showSupplementaryViews(m_footerViews, false);
    orderSubviews();
}

// Brings the headers or the footers in line with what is in view. Views of sections still in sight
// are kept and just moved, missing ones are requested from the delegate, the rest leave the table,
// and `shown` then takes over the new set.
void TableView::showSupplementaryViews(std::map<int, std::shared_ptr<View>>& shown, bool headers)
{
    auto delegate = this->delegate();
    const auto visible = bounds();
    std::map<int, std::shared_ptr<View>> next;
    const auto [first, last] = sectionsNear(visible);
    for (auto index = first; index < last; ++index) {
        const int s = static_cast<int>(index);
        const auto& section = m_sections[index];
        const graphics::Rect area(0, headers ? section.headerY : section.footerY, visible.width(),
            headers ? section.headerHeight : section.footerHeight);
        if (area.height() <= 0 || !area.intersects(visible))
            continue;
        auto kept = shown.find(s);
        auto view = kept != shown.end() ? kept->second : nullptr;
        // Asked only for a section that has no view yet, so scrolling does not request a shown
        // header again. A null answer is not remembered: the question returns on the next pass.
        if (!view && delegate)
            view = headers ? delegate->viewForHeader(*this, s) : delegate->viewForFooter(*this, s);
        if (!view)
            continue;
        view->setFrame(area);
        next[s] = view;
    }
    // Removal has to come before adding. If the delegate hands out a view again for another
    // section, it is taken out under the old section and added anew below; the other way round it
    // would end up outside the table.
    for (const auto& [section, view] : shown) {
        auto kept = next.find(section);
        if (kept == next.end() || kept->second != view)
            view->removeFromSuperview();
    }
    for (const auto& [section, view] : next) {
        if (view->superview().get() != this)
            addSubview(view);
    }
    shown = std::move(next);
}

void TableView::orderSubviews()
{
    // Top to bottom, so that describe() reads as the screen does; other
    // subviews stay above.
    std::vector<std::shared_ptr<View>> order;
    if (m_tableHeaderView)
        order.push_back(m_tableHeaderView);
    const auto visible = cells().indexPaths(); // in index path order
    std::set<int> sections;
    for (const auto* shown : { &m_headerViews, &m_footerViews }) {
        for (const auto& entry : *shown)
            sections.insert(entry.first);
    }
    // The sections of the cells count as well, since a section may show rows while its header and
    // footer are out of view.
    for (auto indexPath : visible)
        sections.insert(indexPath.section);
    // One iterator serves the whole loop: sections and index paths both ascend, and the section of
    // each visible cell is in the set, so no cell is passed over.
    auto cell = visible.begin();
    for (int s : sections) {
        if (auto header = m_headerViews.find(s); header != m_headerViews.end())
            order.push_back(header->second);
        for (; cell != visible.end() && cell->section == s; ++cell)
            order.push_back(cells().cell(*cell));
        if (auto footer = m_footerViews.find(s); footer != m_footerViews.end())
            order.push_back(footer->second);
    }
    if (m_tableFooterView)
        order.push_back(m_tableFooterView);
    reorderSubviews(order);
}

std::shared_ptr<TableViewCell> TableView::cellForRow(IndexPath indexPath) const
{
    // The static cast does no check: it relies on the data source having supplied table cells.
    return std::static_pointer_cast<TableViewCell>(cells().cell(indexPath));
}

std::vector<std::shared_ptr<TableViewCell>> TableView::visibleCells() const
{
    std::vector<std::shared_ptr<TableViewCell>> out;
    for (const auto& cell : cells().cells())
        out.push_back(std::static_pointer_cast<TableViewCell>(cell));
    return out;
}

std::vector<IndexPath> TableView::indexPathsForVisibleRows() const
{
    return cells().indexPaths();
}

std::optional<IndexPath> TableView::indexPath(const TableViewCell& cell) const
{
    return cells().indexPath(cell);
}

// Null also for a section that has a header which is out of view at the moment, as the map holds
// just the shown ones.
std::shared_ptr<View> TableView::headerView(int section) const
{
    auto it = m_headerViews.find(section);
    return it == m_headerViews.end() ? nullptr : it->second;
}

std::shared_ptr<View> TableView::footerView(int section) const
{
    auto it = m_footerViews.find(section);
    return it == m_footerViews.end() ? nullptr : it->second;
}

void TableView::scrollToRow(IndexPath indexPath, ScrollPosition position, bool animated)
{
    // The range check below reads the loaded model, so the model has to be there first.
    if (!isLoaded())
        update();
    if (indexPath.row < 0 || indexPath.row >= numberOfRows(indexPath.section)) {
        log::debug("ui: no such row to scroll to");
        return;
    }
    // Rows of automatic height take their own height once built, moving the
    // rows below them: the scroll aims again until the row stays put. Each
    // pass that moves it has built a row more, so the passes end.
    int rows = 0;
    for (int section = 0; section < numberOfSections(); ++section)
        rows += numberOfRows(section);
    // One try for each row that could still be measured, and one more to find the target at rest.
    for (int pass = 0; pass <= rows; ++pass) {
        const auto row = rectForRow(indexPath);
        const auto offset = contentOffset();
        const double height = bounds().size.height;
        double y = offset.y;
        switch (position) {
        case ScrollPosition::Top:
            y = row.y();
            break;
        case ScrollPosition::Middle:
            // A row of 44 at y = 500 in a view 400 high gives 500 - 178 = 322, which leaves 178
            // free above and below it.
            y = row.y() - (height - row.height()) / 2;
            break;
        case ScrollPosition::Bottom:
            y = row.maxY() - height;
            break;
        case ScrollPosition::None:
            // Moves no farther than it must: up to the row's top if that is above the view, down
            // to its bottom if that is below, and not at all for a row in full view.
            if (row.y() < offset.y)
                y = row.y();
            else if (row.maxY() > offset.y + height)
                y = row.maxY() - height;
            break;
        }
        setContentOffset(clampedOffset({ offset.x, y }), animated);
        // The same rectangle after the scroll means that the offset was aimed at where the row now
        // lies.
        if (rectForRow(indexPath) == row)
            return;
    }
}

void TableView::deselectRow(IndexPath indexPath, bool)
{
    deselect(indexPath);
}

void TableView::didSelect(IndexPath indexPath)
{
    if (auto delegate = this->delegate())
        delegate->didSelectRow(*this, indexPath);
}

void TableView::didDeselect(IndexPath indexPath)
{
    if (auto delegate = this->delegate())
        delegate->didDeselectRow(*this, indexPath);
}

void TableView::describeProperties(std::vector<std::string>& out) const
{
    ListView::describeProperties(out);
    if (m_separatorColor)
        out.push_back("separator=" + m_separatorColor->hex());
}

void TableView::layoutSubviews()
{
    // Heights may depend on the width, so a new width asks for them again and forgets the measured
    // ones; placing the old model anew would keep stale heights. It has to happen before the base
    // class lays out.
    if (isLoaded() && bounds().size.width != m_loadedWidth)
        loadModel();
    ListView::layoutSubviews();
}

} // namespace ruvo::ui
