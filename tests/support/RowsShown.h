#pragma once

#include <string>

namespace ruvo::ui {
class CollectionView;
class TableView;
} // namespace ruvo::ui

namespace ruvo::test {

// What the cells of a list on screen show, for setting a row reused from
// other content beside a fresh row of the same content: one line per view of
// each cell, in index path order, with its class and outlet name, its frame,
// what describe() prints of it (texts, colours, enabled state, borders) and a
// checksum of the pixels of its picture. A hidden or transparent view is one
// line without its state or subviews: what nobody sees cannot leak. Lists
// inside a cell are walked as views, so their cells count too.
std::string rowsShown(const ui::TableView& table);
std::string itemsShown(const ui::CollectionView& collection);

} // namespace ruvo::test
