/*
 * Describes a font as text: family, weight and size, such as "Inter Bold 16"; the regular weight
 * goes unnamed, as in "Inter 16".
 */
#include <ruvo/platform/graphics/Font.h>

#include <cmath>
#include <sstream>

namespace ruvo::graphics {

std::string Font::description() const
{
    std::ostringstream text;
    text << family;
    switch (weight) {
    case Weight::Regular:
        break;
    case Weight::Medium:
        text << " Medium";
        break;
    case Weight::Semibold:
        text << " Semibold";
        break;
    case Weight::Bold:
        text << " Bold";
        break;
    }
    text << ' ' << size;
    return text.str();
}

} // namespace ruvo::graphics
