/*
 * Turns the visible cells of a table or collection into indented text by walking each cell's view
 * tree. Both list kinds go through the same templates, which let requests land and lay out before
 * reading. The refill variants also compare the cells on screen before and after by identity, to
 * prove that reuse took place.
 */
#include "support/RowsShown.h"

#include "support/MainLoop.h"

#include <ruvo/platform/graphics/Image.h>
#include <ruvo/platform/ui/CollectionView.h>
#include <ruvo/platform/ui/CollectionViewCell.h>
#include <ruvo/platform/ui/Describe.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/TableView.h>
#include <ruvo/platform/ui/TableViewCell.h>
#include <ruvo/platform/ui/Window.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace ruvo::test {

namespace {

// FNV-1a over the pixels: two pictures of other colours or shapes differ.
std::string pictureChecksum(const graphics::Image& image)
{
    std::uint64_t hash = 1469598103934665603ull;
    for (const auto pixel : image.pixels()) {
        hash ^= pixel;
        hash *= 1099511628211ull;
    }
    // The size is part of the text because the hash sees only a run of pixels: a 2x3 and a 3x2
    // picture of one colour would hash alike.
    return std::to_string(image.pixelWidth()) + "x" + std::to_string(image.pixelHeight()) + "#" + std::to_string(hash);
}

void viewShown(const ui::View& view, std::size_t depth, std::string& out)
{
    // Two spaces a level, so a view two levels below its cell starts after four.
    auto line = std::string(depth * 2, ' ') + view.className();
    if (!view.name().empty())
        line += " " + view.name();
    // Returning here skips the whole branch, so a difference below a hidden view does not show in
    // the text.
    if (view.isHidden() || view.alpha() <= 0) {
        out += line + " hidden\n";
        return;
    }
    const auto frame = view.frame();
    line += " (" + ui::shortNumber(frame.x()) + "," + ui::shortNumber(frame.y()) + " " + ui::shortNumber(frame.width())
        + "x" + ui::shortNumber(frame.height()) + ")";
    std::vector<std::string> parts;
    view.describeProperties(parts);
    for (const auto& part : parts)
        line += " " + part;
    if (const auto* picture = dynamic_cast<const ui::ImageView*>(&view); picture && picture->image())
        line += " " + pictureChecksum(*picture->image());
    out += line + "\n";
    for (const auto& subview : view.subviews())
        viewShown(*subview, depth + 1, out);
}

template <class List>
std::string cellsShown(List& list)
{
    // Requests settle before the layout, so that what they change in the cells is laid out too.
    settleRequests();
    // A list in a window is laid out together with the views around it; one outside a window lays
    // out on its own.
    if (auto window = list.window())
        window->layoutIfNeeded();
    else
        list.layoutIfNeeded();
    std::string out;
    for (const auto& cell : list.visibleCells())
        viewShown(*cell, 0, out);
    return out;
}

template <class List>
std::string cellsShownWhenRefilled(List& list, const std::function<void()>& refill)
{
    // Must be read before the refill, which may change which cells are on screen.
    const auto before = list.visibleCells();
    refill();
    list.layoutIfNeeded();
    const auto after = list.visibleCells();
    // One shared cell is enough. A list left empty by the refill fails as well, and the text is
    // still returned after a failure.
    if (std::ranges::none_of(after, [&](const auto& cell) { return std::ranges::find(before, cell) != before.end(); }))
        ADD_FAILURE() << "no cell on screen was on screen before: nothing was reused";
    return cellsShown(list);
}

} // namespace

std::string rowsShown(ui::TableView& table)
{
    return cellsShown(table);
}

std::string itemsShown(ui::CollectionView& collection)
{
    return cellsShown(collection);
}

std::string rowsShownWhenRefilled(ui::TableView& table, const std::function<void()>& refill)
{
    return cellsShownWhenRefilled(table, refill);
}

std::string itemsShownWhenRefilled(ui::CollectionView& collection, const std::function<void()>& refill)
{
    return cellsShownWhenRefilled(collection, refill);
}

} // namespace ruvo::test
