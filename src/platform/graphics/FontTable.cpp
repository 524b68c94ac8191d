/*
 * Maps a font's family, weight and style to the face that draws it, and lists the font files,
 * fallback folders and fallback families. face works from the table of names below alone, giving
 * any other family the system one. loadedFace asks the shared text engine instead, under that
 * engine's lock. The lists are built on first use and handed out by reference, which stays valid
 * until the process ends.
 */
#include <ruvo/platform/graphics/FontTable.h>

#include "platform/graphics/TextEngine.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace ruvo::graphics {

namespace {

// A family name a font may ask for, with the family that stands in for it and the least weight
// that name implies.
struct NamedFamily {
    std::string_view name;
    const char* family;
    int weight;
};

// Names match whole and by case, so "avenir" is not found. The weight is part of the name here:
// "Avenir Medium" gives 500 even for a font of regular weight.
constexpr std::array kNamedFamilies {
    NamedFamily { "Avenir", FontTable::kAvenirFamily, 400 },
    NamedFamily { "Avenir Book", FontTable::kAvenirFamily, 400 },
    NamedFamily { "Avenir Roman", FontTable::kAvenirFamily, 400 },
    NamedFamily { "Avenir Medium", FontTable::kAvenirFamily, 500 },
    NamedFamily { "Avenir Heavy", FontTable::kAvenirFamily, 800 },
    NamedFamily { "Avenir Black", FontTable::kAvenirFamily, 800 },
};

// The enum's weights on the CSS scale, where 400 is regular; Regular leaves the switch and takes
// the 400 at the end.
int cssWeight(Font::Weight weight)
{
    switch (weight) {
    case Font::Weight::Regular:
        break;
    case Font::Weight::Medium:
        return 500;
    case Font::Weight::Semibold:
        return 600;
    case Font::Weight::Bold:
        return 700;
    }
    return 400;
}

} // namespace

FontFace FontTable::face(const Font& font, bool bold, bool italic)
{
    // What a family missing from the table keeps: the system family at the font's own weight.
    FontFace face { kSystemFamily, cssWeight(font.weight), italic };
    auto named = std::find_if(kNamedFamilies.begin(), kNamedFamilies.end(), [&](const auto& entry) { return entry.name == font.family; });
    if (named != kNamedFamilies.end()) {
        face.family = named->family;
        // The heavier of the two wins: "Avenir Heavy" stays at 800 for a bold font, while "Avenir
        // Book" goes from 400 to 700.
        face.weight = std::max(face.weight, named->weight);
    }
    // Raises the weight to 700 at least and lowers none: a semibold 600 becomes 700, an 800 stays.
    if (bold)
        face.weight = std::max(face.weight, 700);
    return face;
}

FontFace FontTable::loadedFace(const Font& font, bool bold, bool italic)
{
    auto& engine = TextEngine::shared();
    // Taken before the engine is asked and held until the face is returned.
    std::lock_guard lock(engine.mutex());
    return engine.loadedFace(font, bold, italic);
}

const std::vector<std::string>& FontTable::files()
{
    static const auto* files = new std::vector<std::string> { // never destroyed: in use while the process ends
        "/usr/share/fonts/opentype/inter/Inter-Regular.otf",
        "/usr/share/fonts/opentype/inter/Inter-Italic.otf",
        "/usr/share/fonts/opentype/inter/Inter-Medium.otf",
        "/usr/share/fonts/opentype/inter/Inter-MediumItalic.otf",
        "/usr/share/fonts/opentype/inter/Inter-SemiBold.otf",
        "/usr/share/fonts/opentype/inter/Inter-SemiBoldItalic.otf",
        "/usr/share/fonts/opentype/inter/Inter-Bold.otf",
        "/usr/share/fonts/opentype/inter/Inter-BoldItalic.otf",
        "/usr/share/fonts/truetype/manrope/Manrope-Regular.ttf",
        "/usr/share/fonts/truetype/manrope/Manrope-Medium.ttf",
        "/usr/share/fonts/truetype/manrope/Manrope-SemiBold.ttf",
        "/usr/share/fonts/truetype/manrope/Manrope-Bold.ttf",
        "/usr/share/fonts/truetype/manrope/Manrope-ExtraBold.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    };
    // A local static is initialised once even when several threads make the first call together,
    // so this needs no lock.
    return *files;
}

const std::vector<std::string>& FontTable::fallbackFolders()
{
    // Whole folders, where files() names each file.
    static const auto* folders = new std::vector<std::string> { // never destroyed: in use while the process ends
        "/usr/share/fonts/truetype/noto",
        "/usr/share/fonts/opentype/noto",
    };
    return *folders;
}

const std::vector<std::string>& FontTable::fallbackFamilies()
{
    // The sans-serif faces before the serif ones of the same scripts, the
    // simplified Chinese ones first among the Chinese, Japanese and Korean.
    static const auto* families = new std::vector<std::string> { // never destroyed: in use while the process ends
        kSystemFamily,
        kFallbackFamily,
        "Noto Sans",
        "Noto Sans Devanagari",
        "Noto Sans Bengali",
        "Noto Sans Gurmukhi",
        "Noto Sans Gujarati",
        "Noto Sans Oriya",
        "Noto Sans Tamil",
        "Noto Sans Telugu",
        "Noto Sans Kannada",
        "Noto Sans Malayalam",
        "Noto Sans Sinhala",
        "Noto Sans Arabic",
        "Noto Sans Hebrew",
        "Noto Sans Thai",
        "Noto Sans CJK SC",
        "Noto Sans Symbols",
        "Noto Sans Symbols2",
        "Noto Sans Math",
        "Noto Color Emoji",
    };
    return *families;
}

} // namespace ruvo::graphics
