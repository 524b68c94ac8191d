#pragma once

#include <compare>

namespace ruvo::ui {

// A row of a table or an item of a collection, within its section.
struct IndexPath {
    int section = 0;
    int row = 0;

    int item() const { return row; }
    auto operator<=>(const IndexPath&) const = default;
};

} // namespace ruvo::ui
