#include "platform/graphics/TextEngine.h"

#include <ruvo/platform/log/Log.h>

#include <pango/pangofc-fontmap.h>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace ruvo::graphics {

namespace {

// Where the scans of font folders are kept: the system's caches, which
// installing a font package fills (scanning the Noto folders afresh would
// cost every process a third of a second).
constexpr const char* kCacheFolders = R"(
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
)";

// Slants the letters of a family without italic faces (Manrope) when a run
// asks for italic, as fontconfig's stock configuration does; the private
// configuration has nothing else of the machine's.
constexpr const char* kSyntheticSlant = R"(
  <match target="font">
    <test name="slant" compare="eq"><const>roman</const></test>
    <test target="pattern" name="slant" compare="not_eq"><const>roman</const></test>
    <edit name="matrix" mode="assign">
      <times><name>matrix</name><matrix><double>1</double><double>0.2</double><double>0</double><double>1</double></matrix></times>
    </edit>
    <edit name="slant" mode="assign"><const>oblique</const></edit>
  </match>
)";

// Scales a font of bitmaps (the colour emoji, drawn at 109 pixels) to the
// size asked for, as the stock configuration does.
constexpr const char* kBitmapScaling = R"(
  <match target="font">
    <test name="outline" compare="eq"><bool>false</bool></test>
    <edit name="pixelsizefixupfactor" mode="assign">
      <divide><name target="pattern">pixelsize</name><name target="font">pixelsize</name></divide>
    </edit>
  </match>
  <match target="font">
    <test name="outline" compare="eq"><bool>false</bool></test>
    <test name="pixelsizefixupfactor" compare="not_eq"><double>1</double></test>
    <edit name="matrix" mode="assign">
      <times><name>matrix</name><matrix><name>pixelsizefixupfactor</name><double>0</double><double>0</double><name>pixelsizefixupfactor</name></matrix></times>
    </edit>
    <edit name="size" mode="assign"><divide><name>size</name><name>pixelsizefixupfactor</name></divide></edit>
  </match>
)";

// Every text asks for its own family; the fallback families follow it, bound
// weakly: fontconfig then ranks a font made for the text's language (Pango
// gives each run the language of its script) before the order of this list.
std::string fallbackOrder()
{
    std::string rule = R"(
  <match target="pattern">
    <edit name="family" mode="append_last" binding="weak">)";
    for (const auto& family : FontTable::fallbackFamilies())
        rule += "<string>" + family + "</string>";
    rule += "</edit>\n  </match>\n";
    return rule;
}

FcConfig* privateConfiguration()
{
    auto* config = FcConfigCreate();
    const auto rules = std::string(R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>)") + kCacheFolders + kSyntheticSlant + kBitmapScaling + fallbackOrder() + "</fontconfig>\n";
    if (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(rules.c_str()), FcTrue))
        log::debug("text: the font rules did not load");
    for (const auto& file : FontTable::files()) {
        if (!FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file.c_str())))
            log::debug("text: font file missing, run scripts/setup: " + file);
    }
    for (const auto& folder : FontTable::fallbackFolders()) {
        if (!FcConfigAppFontAddDir(config, reinterpret_cast<const FcChar8*>(folder.c_str())))
            log::debug("text: font folder missing, run scripts/setup: " + folder);
    }
    return config;
}

// The approximate width of a character of the font in the language (of its
// sample text) that Pango gives its metrics when it works it out at the top:
// the sample laid out alone in a context of the font's options and matrix,
// its width by the columns of its characters (none for a mark, two for a
// wide one).
int approximateCharacterWidth(PangoFont* font, PangoLanguage* language)
{
    // A font cairo could not load has no width to give.
    auto* scaled = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font));
    if (!scaled)
        return 0;
    auto* context = pango_font_map_create_context(pango_font_get_font_map(font));
    pango_context_set_language(context, language);
    auto* options = cairo_font_options_create();
    cairo_scaled_font_get_font_options(scaled, options);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    cairo_matrix_t ctm;
    cairo_scaled_font_get_ctm(scaled, &ctm);
    const PangoMatrix matrix { ctm.xx, ctm.xy, ctm.yx, ctm.yy, 0, 0 };
    pango_context_set_matrix(context, &matrix);
    auto* layout = pango_layout_new(context);
    auto* description = pango_font_describe_with_absolute_size(font);
    pango_layout_set_font_description(layout, description);
    pango_font_description_free(description);
    const char* sample = pango_language_get_sample_string(language);
    pango_layout_set_text(layout, sample, -1);
    PangoRectangle extents;
    pango_layout_get_extents(layout, nullptr, &extents);
    g_object_unref(layout);
    g_object_unref(context);
    int columns = 0;
    for (const char* c = sample; *c; c = g_utf8_next_char(c)) {
        const auto character = g_utf8_get_char(c);
        columns += g_unichar_iszerowidth(character) ? 0 : g_unichar_iswide(character) ? 2 : 1;
    }
    return extents.width / std::max(columns, 1);
}

} // namespace

TextEngine& TextEngine::shared()
{
    // Never destroyed: layouts may outlive the statics of other sources.
    static auto* engine = new TextEngine;
    return *engine;
}

TextEngine::TextEngine()
{
    // Pango's font map loads fontconfig's stock configuration on a thread of
    // its own, and fontconfig's lock-free tables are then shared with ours
    // unsynchronised as far as the thread sanitizer can see: loaded here
    // first, it is there already for that thread. (None of its fonts is used.)
    FcInit();
    auto* config = privateConfiguration();
    auto* fontMap = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fontMap), config);
    FcConfigDestroy(config); // the font map holds its own reference
    for (auto* context : { &m_context, &m_rightToLeftContext }) {
        *context = pango_font_map_create_context(fontMap);
        // Unhinted outlines at fractional positions: a text measures the same at
        // every scale it is drawn at, so what was measured in points fits in pixels.
        auto* options = cairo_font_options_create();
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(*context, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(*context, FALSE);
        // Not the machine's locale: it would change line breaking and font choice.
        pango_context_set_language(*context, pango_language_from_string("en"));
    }
    g_object_unref(fontMap); // the contexts hold it
    pango_context_set_base_dir(m_context, PANGO_DIRECTION_LTR);
    pango_context_set_base_dir(m_rightToLeftContext, PANGO_DIRECTION_RTL);
}

const PangoFontDescription* TextEngine::description(const Font& font, bool bold, bool italic)
{
    // A size that is not a finite positive number (or is past any screen) is
    // the default size: a NaN as a key would break the map's ordering, and
    // every later text could get another size's font.
    const double size = std::isfinite(font.size) && font.size > 0 && font.size < 10000 ? font.size : 17;
    DescriptionKey key { font.family, size, font.weight, bold, italic };
    auto it = m_descriptions.find(key);
    if (it != m_descriptions.end())
        return it->second;
    const auto face = FontTable::face(font, bold, italic);
    auto* description = pango_font_description_new();
    pango_font_description_set_family(description, face.family.c_str());
    pango_font_description_set_weight(description, static_cast<PangoWeight>(face.weight));
    pango_font_description_set_style(description, face.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    // Points are the drawing's units: absolute, not scaled by a resolution.
    pango_font_description_set_absolute_size(description, size * PANGO_SCALE);
    m_descriptions.emplace(std::move(key), description);
    return description;
}

void TextEngine::layOut(PangoLayout* layout)
{
    bool remeasured = false;
    PangoFont* font = nullptr;
    PangoLanguage* language = nullptr;
    for (const auto* lines = pango_layout_get_lines_readonly(layout); lines; lines = lines->next) {
        for (const auto* runs = static_cast<const PangoLayoutLine*>(lines->data)->runs; runs; runs = runs->next) {
            const auto& analysis = static_cast<const PangoGlyphItem*>(runs->data)->item->analysis;
            if (!analysis.font || (analysis.font == font && analysis.language == language))
                continue;
            font = analysis.font;
            language = analysis.language;
            // The metrics Pango keeps, which it gives no way to set but this.
            auto* metrics = pango_font_get_metrics(font, language);
            if (metrics->approximate_char_width == 0) {
                metrics->approximate_char_width = approximateCharacterWidth(font, language);
                remeasured = remeasured || metrics->approximate_char_width != 0;
            }
            pango_font_metrics_unref(metrics);
        }
    }
    if (remeasured)
        pango_layout_context_changed(layout);
}

FontFace TextEngine::loadedFace(const Font& font, bool bold, bool italic)
{
    FontFace face;
    auto* loaded = pango_context_load_font(m_context, description(font, bold, italic));
    if (!loaded)
        return face;
    auto* described = pango_font_describe(loaded);
    face.family = pango_font_description_get_family(described) ? pango_font_description_get_family(described) : "";
    face.weight = static_cast<int>(pango_font_description_get_weight(described));
    face.italic = pango_font_description_get_style(described) != PANGO_STYLE_NORMAL;
    pango_font_description_free(described);
    g_object_unref(loaded);
    return face;
}

} // namespace ruvo::graphics
