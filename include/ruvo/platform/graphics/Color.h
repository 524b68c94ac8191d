#pragma once

#include <string>

namespace ruvo::graphics {

// An sRGB colour with components from 0 to 1.
struct Color {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    static Color fromRGB(int red, int green, int blue, double alpha = 1);
    static Color white() { return { 1, 1, 1, 1 }; }
    static Color black() { return { 0, 0, 0, 1 }; }
    static Color clear() { return { 0, 0, 0, 0 }; }
    static Color gray() { return { 0.5, 0.5, 0.5, 1 }; }
    // White at one third, the toolkit's shadow colour.
    static Color darkGray() { return { 1.0 / 3, 1.0 / 3, 1.0 / 3, 1 }; }

    Color withAlpha(double value) const { return { red, green, blue, value }; }
    // "#RRGGBB", or "#RRGGBBAA" when not opaque.
    std::string hex() const;

    bool operator==(const Color&) const = default;
};

} // namespace ruvo::graphics
