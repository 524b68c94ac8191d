#pragma once

#include <ruvo/platform/graphics/Color.h>
#include <ruvo/platform/graphics/Font.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ruvo::graphics {

enum class TextAlignment { Natural, Left, Center, Right, Justified };

// What a run of text looks like; an unset attribute falls back to the label's own.
struct TextAttributes {
    std::optional<Font> font {};
    std::optional<Color> color {};
    std::optional<std::string> link {};
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::optional<TextAlignment> alignment {};

    bool operator==(const TextAttributes&) const = default;
};

// Text with attribute runs. Ranges are byte offsets into the UTF-8 text; runs
// are kept sorted, non-overlapping and covering the whole text.
class AttributedString {
public:
    struct Run {
        std::size_t location = 0;
        std::size_t length = 0;
        TextAttributes attributes;
        bool operator==(const Run&) const = default;
    };

    AttributedString() = default;
    explicit AttributedString(std::string text, TextAttributes attributes = {});

    const std::string& text() const { return m_text; }
    const std::vector<Run>& runs() const { return m_runs; }
    std::size_t length() const { return m_text.size(); }

    void append(std::string_view text, const TextAttributes& attributes = {});
    // Changes one attribute over a range, splitting runs at its ends.
    void setFont(std::size_t location, std::size_t length, const Font& font);
    void setColor(std::size_t location, std::size_t length, const Color& color);
    void setLink(std::size_t location, std::size_t length, const std::string& link);
    void setAlignment(std::size_t location, std::size_t length, TextAlignment alignment);

    // The attributes in effect at a byte offset.
    TextAttributes attributesAt(std::size_t location) const;

    bool operator==(const AttributedString&) const = default;

private:
    template <class Change>
    void modify(std::size_t location, std::size_t length, Change change);
    void splitAt(std::size_t location);
    void mergeNeighbours();

    std::string m_text;
    std::vector<Run> m_runs;
};

} // namespace ruvo::graphics
