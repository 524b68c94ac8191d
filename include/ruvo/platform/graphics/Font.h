#pragma once

#include <string>

namespace ruvo::graphics {

// A font as the screens name it: a family ("Avenir", "Avenir Medium", or the
// system font), a point size and a weight.
struct Font {
    enum class Weight { Regular, Medium, Semibold, Bold };

    std::string family;
    double size = 17;
    Weight weight = Weight::Regular;

    static constexpr const char* kSystemFamily = "System";

    static Font named(std::string family, double size) { return { std::move(family), size, Weight::Regular }; }
    static Font system(double size, Weight weight = Weight::Regular) { return { kSystemFamily, size, weight }; }
    static Font boldSystem(double size) { return system(size, Weight::Bold); }

    bool isSystem() const { return family == kSystemFamily; }
    // "Avenir 16", "System Bold 15".
    std::string description() const;

    bool operator==(const Font&) const = default;
};

} // namespace ruvo::graphics
