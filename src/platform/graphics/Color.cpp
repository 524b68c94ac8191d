/*
 * Turns 0 to 255 channels into components from 0 to 1, and components into hex text, with the
 * alpha as a last pair of digits when it is below 1.
 */
#include <ruvo/platform/graphics/Color.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace ruvo::graphics {

Color Color::fromRGB(int red, int green, int blue, double alpha)
{
    return { red / 255.0, green / 255.0, blue / 255.0, alpha };
}

std::string Color::hex() const
{
    auto byte = [](double component) { return static_cast<int>(std::lround(std::clamp(component, 0.0, 1.0) * 255)); };
    // A '#', eight digits and the closing null.
    char text[10];
    if (alpha >= 1)
        std::snprintf(text, sizeof text, "#%02X%02X%02X", byte(red), byte(green), byte(blue));
    else
        std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", byte(red), byte(green), byte(blue), byte(alpha));
    return text;
}

} // namespace ruvo::graphics
