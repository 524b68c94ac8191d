#pragma once

#include <ruvo/platform/graphics/AttributedString.h>

#include <string_view>

namespace ruvo::text {

// Reads HTML as styled text, the way a label shows it: no network access, no
// scripts, no external entities. Blocks (paragraphs, headings, list items,
// table rows) and <br> end lines; a list item starts with "• " or its number
// ("1. "); table cells are separated by a tab. White space collapses as a
// browser collapses it. Bold (<b>, <strong>, headings), italic (<i>, <em>),
// underline (<u>), links (<a href>) and inline colours (style="color: …",
// <font color>) become runs. Line breaks at the very end are dropped, so a
// last paragraph adds no empty line. Malformed HTML gives its best text;
// what cannot be read at all gives empty text.
class HtmlText {
public:
    static graphics::AttributedString attributedString(std::string_view html);
};

} // namespace ruvo::text
