#pragma once

#include <ruvo/platform/graphics/AttributedString.h>

#include <optional>
#include <string_view>

namespace ruvo::ui {
class Label;
}

namespace ruvo {

// Server HTML in a label, in one font over the whole text, as a label's own
// font covers its attributed text in the toolkit. Main thread.
class HtmlLabel {
public:
    HtmlLabel() = delete;

    // Without an alignment the label keeps its own; without a colour the
    // text keeps the colours the HTML gives it. A given alignment or colour
    // covers the whole text and becomes the label's own too.
    static void fill(ui::Label& label, std::string_view html, const graphics::Font& font,
        std::optional<graphics::TextAlignment> alignment = std::nullopt,
        std::optional<graphics::Color> color = std::nullopt);
};

} // namespace ruvo
