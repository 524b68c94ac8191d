#pragma once

#include <ruvo/platform/graphics/TextMeasurer.h>

namespace ruvo::graphics {

// A fixed model of text, for tests that compute expected sizes by hand:
// every character (code point) is 0.5 × the font size wide, a line is
// ceil(1.2 × size) high, and words wrap greedily at blanks (a word wider
// than the line breaks by characters; a line break always breaks), up to the
// style's number of lines; the line break mode changes nothing. An
// attributed text is measured in its largest font.
class FixedTextMeasurer : public TextMeasurer {
public:
    Size measure(std::string_view text, const TextStyle& style, double maxWidth) const override;
    Size measure(const AttributedString& text, const TextStyle& style, double maxWidth) const override;

    static double glyphWidth(const Font& font);
    static double lineHeight(const Font& font);
};

} // namespace ruvo::graphics
