#pragma once

#include <ruvo/platform/graphics/AttributedString.h>
#include <ruvo/platform/graphics/Geometry.h>
#include <ruvo/platform/graphics/TextStyle.h>

#include <memory>
#include <string_view>

namespace ruvo::graphics {

// Measures text for layout: the size a text takes in a style within a
// width (0: unbounded), as a label lays it out. The standard measurer is the
// text engine: a TextLayout of the text, the one that draws it, so what is
// measured to fit is drawn whole. Sizes are kept by text, runs, font,
// alignment, lines, line break mode and width (the most recent, as many as
// the texts of lists of many thousand rows), as every layout pass and every
// reload of a list measures its rows again. Any thread.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;

    virtual Size measure(std::string_view text, const TextStyle& style, double maxWidth) const;
    virtual Size measure(const AttributedString& text, const TextStyle& style, double maxWidth) const;

    static const TextMeasurer& current();
    // Replaces the measurer in use (a test's fixture installs FixedTextMeasurer);
    // null restores the text engine.
    static void install(std::shared_ptr<const TextMeasurer> measurer);
};

} // namespace ruvo::graphics
