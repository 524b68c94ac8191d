#pragma once

#include <functional>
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
// inside a cell are walked as views, so their cells count too. Requests on
// their way (pictures) land and the window is laid out first.
std::string rowsShown(ui::TableView& table);
std::string itemsShown(ui::CollectionView& collection);

// The same once `refill` has filled the list with other content, or
// scrolled it: some cell then on screen must be one that was on screen
// before (a test failure otherwise), so that what the rows show includes
// what a reused row shows.
std::string rowsShownWhenRefilled(ui::TableView& table, const std::function<void()>& refill);
std::string itemsShownWhenRefilled(ui::CollectionView& collection, const std::function<void()>& refill);

} // namespace ruvo::test
