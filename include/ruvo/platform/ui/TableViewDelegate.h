#pragma once

#include <ruvo/platform/ui/IndexPath.h>

#include <memory>
#include <optional>

namespace ruvo::ui {

class TableView;
class View;

// Sizes, section headers and footers, and selection; the screen implements
// what it needs. An answer of nothing leaves the table's own setting. The
// table holds it weakly.
class TableViewDelegate {
public:
    virtual ~TableViewDelegate() = default;

    // Points, or TableView::kAutomaticDimension.
    virtual std::optional<double> heightForRow(TableView&, IndexPath) { return std::nullopt; }
    virtual std::optional<double> heightForHeader(TableView&, int /*section*/) { return std::nullopt; }
    virtual std::optional<double> heightForFooter(TableView&, int /*section*/) { return std::nullopt; }
    // Asked each time the header (footer) of a section comes into view.
    virtual std::shared_ptr<View> viewForHeader(TableView&, int /*section*/) { return nullptr; }
    virtual std::shared_ptr<View> viewForFooter(TableView&, int /*section*/) { return nullptr; }

    virtual void didSelectRow(TableView&, IndexPath) { }
    virtual void didDeselectRow(TableView&, IndexPath) { }
};

} // namespace ruvo::ui
