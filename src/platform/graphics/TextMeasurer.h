#pragma once

#include "platform/graphics/Font.h"
#include "platform/graphics/Geometry.h"

#include <memory>
#include <string_view>

namespace ruvo::graphics {

// Measures text for layout. Row heights of the screens depend on it, so the
// model is deterministic and documented: every character (code point) is
// 0.5 × the font size wide, a line is ceil(1.2 × size) high, and words wrap
// greedily at blanks (a word wider than the line breaks by characters;
// "\n" always breaks). Tests compute expectations from the same model, or
// install their own measurer.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;

    // The size of `text` laid out within `maxWidth` (0: unbounded) in at most
    // `maxLines` lines (0: unlimited).
    virtual Size measure(std::string_view text, const Font& font, double maxWidth, int maxLines) const;

    static double glyphWidth(const Font& font);
    static double lineHeight(const Font& font);

    static const TextMeasurer& current();
    // Replaces the measurer in use; null restores the standard model.
    static void install(std::shared_ptr<const TextMeasurer> measurer);
};

} // namespace ruvo::graphics
