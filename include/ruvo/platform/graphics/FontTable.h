#pragma once

#include <ruvo/platform/graphics/Font.h>

#include <string>
#include <vector>

namespace ruvo::graphics {

// The installed face a font is drawn in: a family of the fonts the project
// installs, a weight on the CSS scale (400 regular, 700 bold) and a slant.
struct FontFace {
    std::string family;
    int weight = 400;
    bool italic = false;

    bool operator==(const FontFace&) const = default;
};

// The one table from the fonts the screens name to the font files the
// project installs (scripts/setup) and the text engine loads, and nothing
// else, so that a text measures the same on every machine:
//
//   font the screens name                 family     weight
//   system font, regular / medium         Inter      400 / 500
//   system font, semibold / bold          Inter      600 / 700
//   "Avenir", "Avenir Book", "Avenir Roman" Manrope  400
//   "Avenir Medium"                       Manrope    500
//   "Avenir Heavy", "Avenir Black"        Manrope    800
//   any other name                        Inter      (as the system font)
//
// A font's own weight (Font::weight) or a bold run raises the weight (bold:
// at least 700). Italic runs take Inter's italic faces; Manrope has none, so
// its letters are slanted. A character the family lacks comes from the first
// of the fallback families that has it: Inter (for Manrope), DejaVu Sans (✕
// and other symbols, Greek, Cyrillic, Arabic), then the installed Noto fonts
// (Indian scripts, Chinese, Japanese, Korean, and the rest), emoji from Noto
// Color Emoji.
class FontTable {
public:
    FontTable() = delete;

    static constexpr const char* kSystemFamily = "Inter";
    static constexpr const char* kAvenirFamily = "Manrope";
    static constexpr const char* kFallbackFamily = "DejaVu Sans";

    static FontFace face(const Font& font, bool bold = false, bool italic = false);
    // The face the text engine loads for it: the table's, when the files are
    // installed (a font the engine lacks falls back to another family).
    static FontFace loadedFace(const Font& font, bool bold = false, bool italic = false);
    // The font files the engine loads, from the Debian packages fonts-inter,
    // fonts-manrope and fonts-dejavu-core.
    static const std::vector<std::string>& files();
    // The folders of the Noto fonts the engine also loads, from the Debian
    // packages fonts-noto-core, fonts-noto-cjk and fonts-noto-color-emoji
    // (any of them, or none, may be installed).
    static const std::vector<std::string>& fallbackFolders();
    // In the order they are tried; among fonts that have a character, one
    // made for the language of its script comes first (Noto Sans Devanagari
    // for Hindi), and a family listed here before one that is not.
    static const std::vector<std::string>& fallbackFamilies();
};

} // namespace ruvo::graphics
