#pragma once

#include <ruvo/platform/ui/IndexPath.h>

#include <memory>

namespace ruvo::ui {

class TableView;
class TableViewCell;

// What a table shows; the screen implements it. The table holds it weakly.
class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;

    virtual int numberOfSections(TableView&) { return 1; }
    virtual int numberOfRows(TableView& tableView, int section) = 0;
    // A cell dequeued from the table (TableView::dequeue) and filled.
    virtual std::shared_ptr<TableViewCell> cellForRow(TableView& tableView, IndexPath indexPath) = 0;
};

} // namespace ruvo::ui
