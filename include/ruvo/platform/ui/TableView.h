#pragma once

#include <ruvo/platform/ui/ListView.h>

namespace ruvo::ui {

class TableViewCell;
class TableViewDataSource;
class TableViewDelegate;

// A list of rows in sections, scrolled vertically. Only the rows on screen
// (whose frame meets the bounds: frame and content offset) have cells: the
// data source builds them, in order, when data is reloaded, when the table is
// laid out and when the content offset changes (before didScroll). Cells that
// go off screen return to the reuse pool, and dequeue() hands them out again
// as they are, stale state included. The content is, from the top: the table
// header view, then per section its header, rows and footer, then the table
// footer view. Section headers scroll with their section.
//
// Heights: the delegate's answer, else rowHeight (sectionHeaderHeight,
// sectionFooterHeight). A row of automatic height is estimatedRowHeight high,
// or kAutomaticRowHeightStandIn without an estimate, until its cell is built
// and reports a height of its own (TableViewCell); that height then stays
// until the data is reloaded. Counts and heights are asked when data is
// reloaded and when the table's width changes; the offsets worked out from
// them are kept until then or until a height changes, so that a pass looks
// only at the rows on screen.
class TableView : public ListView {
public:
    static constexpr double kAutomaticDimension = -1;
    static constexpr double kAutomaticRowHeightStandIn = 44;
    enum class ScrollPosition { None, Top, Middle, Bottom };

    std::shared_ptr<TableViewDataSource> dataSource() const { return m_dataSource.lock(); }
    void setDataSource(const std::shared_ptr<TableViewDataSource>& dataSource) { m_dataSource = dataSource; }
    std::shared_ptr<TableViewDelegate> delegate() const { return m_delegate.lock(); }
    void setDelegate(const std::shared_ptr<TableViewDelegate>& delegate) { m_delegate = delegate; }

    double rowHeight() const { return m_rowHeight; }
    void setRowHeight(double height) { m_rowHeight = height; }
    double estimatedRowHeight() const { return m_estimatedRowHeight; }
    void setEstimatedRowHeight(double height) { m_estimatedRowHeight = height; }
    double sectionHeaderHeight() const { return m_sectionHeaderHeight; }
    void setSectionHeaderHeight(double height) { m_sectionHeaderHeight = height; }
    double sectionFooterHeight() const { return m_sectionFooterHeight; }
    void setSectionFooterHeight(double height) { m_sectionFooterHeight = height; }
    // Views above and below all sections, as high as their frames.
    const std::shared_ptr<View>& tableHeaderView() const { return m_tableHeaderView; }
    void setTableHeaderView(std::shared_ptr<View> view);
    const std::shared_ptr<View>& tableFooterView() const { return m_tableFooterView; }
    void setTableFooterView(std::shared_ptr<View> view);
    // The lines between rows; none set: the toolkit's default. Recorded only:
    // the headless table draws no separators.
    const std::optional<graphics::Color>& separatorColor() const { return m_separatorColor; }
    void setSeparatorColor(std::optional<graphics::Color> color) { m_separatorColor = color; }

    // A cell from the pool, else a new one; null (logged) for an identifier
    // nobody registered.
    std::shared_ptr<TableViewCell> dequeueReusableCell(const std::string& reuseIdentifier, IndexPath indexPath);
    template <class C>
    std::shared_ptr<C> dequeue(const std::string& reuseIdentifier, IndexPath indexPath)
    {
        return std::dynamic_pointer_cast<C>(dequeueReusableCell(reuseIdentifier, indexPath));
    }

    int numberOfSections() const { return static_cast<int>(m_sections.size()); }
    int numberOfRows(int section) const;

    // The cell of a row on screen; null for a row off screen.
    std::shared_ptr<TableViewCell> cellForRow(IndexPath indexPath) const;
    std::vector<std::shared_ptr<TableViewCell>> visibleCells() const;
    std::vector<IndexPath> indexPathsForVisibleRows() const;
    std::optional<IndexPath> indexPath(const TableViewCell& cell) const;
    // The header (footer) view of a section on screen.
    std::shared_ptr<View> headerView(int section) const;
    std::shared_ptr<View> footerView(int section) const;
    // In content coordinates; empty for a row that does not exist.
    graphics::Rect rectForRow(IndexPath indexPath) const;

    // Scrolls, within the content, so that the row is at the top, middle or
    // bottom; None scrolls the least that shows the whole row.
    void scrollToRow(IndexPath indexPath, ScrollPosition position, bool animated);

    void describeProperties(std::vector<std::string>& out) const override;

    // Deselects in code: the delegate hears nothing.
    void deselectRow(IndexPath indexPath, bool animated);
    std::optional<IndexPath> indexPathForSelectedRow() const { return selection(); }

protected:
    void loadModel() override;
    void updatePass() override;
    void didSelect(IndexPath indexPath) override;
    void didDeselect(IndexPath indexPath) override;
    void layoutSubviews() override;

private:
    struct Row {
        double y = 0;
        double height = 0; // as asked; kAutomaticDimension or below zero: automatic
    };
    struct Section {
        double headerY = 0;
        double headerHeight = 0;
        std::vector<Row> rows;
        double footerY = 0;
        double footerHeight = 0;
    };

    double resolvedHeight(IndexPath indexPath) const;
    // A row of automatic height whose cell has not reported a height.
    bool isUnmeasured(IndexPath indexPath) const;
    // Works the offsets out again when a height changed since; sets the
    // header and footer views' frames and the content size.
    void placeModel();
    // The sections [first, last) that may meet the area: the others lie wholly above or below it.
    std::pair<std::size_t, std::size_t> sectionsNear(graphics::Rect area) const;
    std::vector<IndexPath> rowsMeeting(graphics::Rect area) const;
    void showSupplementaryViews(std::map<int, std::shared_ptr<View>>& shown, bool headers);
    void orderSubviews();

    std::weak_ptr<TableViewDataSource> m_dataSource;
    std::weak_ptr<TableViewDelegate> m_delegate;
    double m_rowHeight = 44;
    double m_estimatedRowHeight = 0;
    double m_sectionHeaderHeight = 0;
    double m_sectionFooterHeight = 0;
    std::shared_ptr<View> m_tableHeaderView;
    std::shared_ptr<View> m_tableFooterView;
    std::optional<graphics::Color> m_separatorColor;

    std::vector<Section> m_sections;
    std::map<IndexPath, double> m_measured;
    // The offsets in m_sections hold for this header height; where the sections end.
    bool m_placed = false;
    double m_placedTop = 0;
    double m_sectionsEnd = 0;
    std::map<int, std::shared_ptr<View>> m_headerViews;
    std::map<int, std::shared_ptr<View>> m_footerViews;
    double m_loadedWidth = 0;
};

} // namespace ruvo::ui
