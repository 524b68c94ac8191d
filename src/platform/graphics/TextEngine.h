#pragma once

// Internal to the graphics sources: includes Pango, so no public header may include it.

#include <ruvo/platform/graphics/FontTable.h>

#include <pango/pangocairo.h>

#include <map>
#include <mutex>
#include <tuple>

namespace ruvo::graphics {

// The process's one Pango font map and context, over a fontconfig
// configuration that holds the files of the font table and no other font.
// Pango's objects are not thread-safe: every Pango call of the process runs
// under mutex(). Made on first use; kept for the life of the process.
class TextEngine {
public:
    static TextEngine& shared();

    std::mutex& mutex() { return m_mutex; }

    // The members below are called with the mutex held.
    PangoContext* context() const { return m_context; }
    // The same, but for its base direction: right to left, which a
    // paragraph without a strong character then takes.
    PangoContext* rightToLeftContext() const { return m_rightToLeftContext; }
    // The description of the font's face (the font table's) at its size in
    // points, kept for the life of the engine.
    const PangoFontDescription* description(const Font& font, bool bold, bool italic);
    // The face fontconfig gives for that description.
    FontFace loadedFace(const Font& font, bool bold, bool italic);
    // Lays the layout out as it would be whatever the process laid out
    // before. Pango measures exactly only the places to break a line near its
    // end ("near": three times the approximate width of a character of the
    // run's font and language), a width it works out when first asked for
    // and keeps; asked for while it works out another font's (for the fonts
    // its sample text falls back to), it keeps 0 for good, and every later
    // text in that font and language breaks its lines otherwise. The widths
    // of the layout's runs are worked out again where they are 0, and the
    // layout laid out again with them.
    void layOut(PangoLayout* layout);

private:
    TextEngine();

    std::mutex m_mutex;
    PangoContext* m_context = nullptr;
    PangoContext* m_rightToLeftContext = nullptr;
    using DescriptionKey = std::tuple<std::string, double, Font::Weight, bool, bool>;
    std::map<DescriptionKey, PangoFontDescription*> m_descriptions;
};

} // namespace ruvo::graphics
