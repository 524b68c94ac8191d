/*
 * Lists the set attributes in a fixed order, so equal attributes give equal text.
 */
#include "support/TextRuns.h"

namespace ruvo::test {

std::string attributeFlags(const graphics::TextAttributes& attributes)
{
    std::string flags;
    // The comma precedes every flag but the first: bold and underline give "b,u".
    auto add = [&](const std::string& flag) { flags += (flags.empty() ? "" : ",") + flag; };
    if (attributes.bold)
        add("b");
    if (attributes.italic)
        add("i");
    if (attributes.underline)
        add("u");
    if (attributes.link)
        add("link=" + *attributes.link);
    if (attributes.color)
        add("color=" + attributes.color->hex());
    return flags;
}

} // namespace ruvo::test
