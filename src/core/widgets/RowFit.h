#pragma once

#include <ruvo/platform/graphics/Geometry.h>

#include <algorithm>
#include <cstddef>
#include <span>

namespace ruvo {

// How a row gives its width to what shows a server's text or figure (a prize
// range, a rank, an amount, a button title): as wide as its text where the
// row has room, cut with "…" where it has not. Widths in points.
class RowFit {
public:
    RowFit() = delete;

    // A text's width: what it `needs`, at least the design's `least`, at most
    // the row's `most`.
    static double width(double needs, double least, double most)
    {
        return std::max(0.0, std::min(std::max(needs, least), most));
    }

    struct Split {
        double leading = 0;
        double trailing = 0;
    };

    // A leading and a trailing text sharing `room`, `gap` apart. Each is
    // whole where both fit; otherwise the one that needs more than half the
    // room takes what the other leaves, and two that both need more take
    // half each. The leading text is left-aligned and the trailing one
    // right-aligned in their widths.
    static Split split(double room, double gap, double leadingNeeds, double trailingNeeds)
    {
        const double shared = std::max(0.0, room - gap);
        const double trailing = std::min(trailingNeeds, std::max(shared / 2, shared - leadingNeeds));
        return { shared - trailing, trailing };
    }

    // A row of columns, left to right, whose column `flexible` (a name) takes
    // the room the others leave: a column whose text `needs` more than its
    // frame grows into the flexible one (those before it rightwards, those
    // after it leftwards), as far as the flexible column has room. A column
    // that does not grow keeps its frame. `needs` has one width a column.
    static void widen(std::span<graphics::Rect> frames, std::span<const double> needs, std::size_t flexible)
    {
        double wanted = 0;
        for (std::size_t column = 0; column < frames.size(); ++column) {
            if (column != flexible)
                wanted += std::max(0.0, needs[column] - frames[column].width());
        }
        if (wanted <= 0)
            return;
        const double share = std::min(1.0, frames[flexible].width() / wanted);
        auto growth = [&](std::size_t column) { return std::max(0.0, needs[column] - frames[column].width()) * share; };
        double before = 0;
        for (std::size_t column = 0; column < flexible; ++column) {
            const double grows = growth(column);
            frames[column] = { frames[column].x() + before, frames[column].y(), frames[column].width() + grows,
                frames[column].height() };
            before += grows;
        }
        double after = 0;
        for (std::size_t column = frames.size(); column-- > flexible + 1;) {
            const double grows = growth(column);
            after += grows;
            frames[column] = { frames[column].x() - after, frames[column].y(), frames[column].width() + grows,
                frames[column].height() };
        }
        auto& room = frames[flexible];
        room = { room.x() + before, room.y(), std::max(0.0, room.width() - before - after), room.height() };
    }
};

} // namespace ruvo
