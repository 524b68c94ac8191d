/*
 * Turns HTML into attributed text with styles, links, colours, list markers and line breaks. Text
 * without markup goes straight to a Builder; other input is looked up among recent results and, if
 * not found, parsed by libxml2 into a tree. The Converter walks that tree, keeping stacks of the
 * open elements' attributes and lists, and feeds the Builder, which decides where spaces and
 * breaks really appear. Input that yields no document gives an empty result.
 */
#include <ruvo/platform/text/HtmlText.h>

#include <ruvo/platform/text/RecentByText.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <mutex>
#include <optional>

#include <libxml/HTMLparser.h>

namespace ruvo::text {

using graphics::AttributedString;
using graphics::Color;
using graphics::TextAttributes;

namespace {

std::string_view nameOf(const xmlNode* node)
{
    return reinterpret_cast<const char*>(node->name);
}

bool isOneOf(std::string_view name, std::initializer_list<std::string_view> names)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Both enter and leave of the Converter ask this, so that an element skipped on the way in is not
// popped on the way out.
bool isSkipped(std::string_view element)
{
    return isOneOf(element, { "script", "style", "head", "title", "template" });
}

bool isBlock(std::string_view element)
{
    return isOneOf(element,
        { "p", "div", "h1", "h2", "h3", "h4", "h5", "h6", "ul", "ol", "li", "dl", "dt", "dd", "blockquote", "pre", "table", "tr",
            "hr", "section", "article", "header", "footer", "nav", "aside", "main", "address", "figure", "figcaption", "form",
            "fieldset", "center" });
}

bool isHeading(std::string_view element)
{
    return element.size() == 2 && element[0] == 'h' && element[1] >= '1' && element[1] <= '6';
}

std::optional<std::string> attribute(const xmlNode* node, const char* name)
{
    // xmlGetProp returns a string that the caller must free, so it is copied and released here. A
    // missing attribute gives nothing, an empty one an empty string.
    xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
    if (!value)
        return std::nullopt;
    std::string text(reinterpret_cast<const char*>(value));
    xmlFree(value);
    return text;
}

std::string_view trimmed(std::string_view text)
{
    // The cast matters for UTF-8: a negative char passed to isspace is undefined behaviour.
    const auto isBlank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string lowercased(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

std::optional<int> parseNumber(std::string_view text, int base)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // The number must fill the whole text: "12px", an empty text and a value too large for int all
    // give nothing.
    if (error != std::errc {} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// "#RGB", "#RRGGBB", "rgb(r, g, b)" or one of the sixteen basic colour names.
std::optional<Color> parseColor(std::string_view raw)
{
    const auto text = lowercased(trimmed(raw));
    if (text.starts_with('#') && (text.size() == 4 || text.size() == 7)) {
        const auto value = parseNumber(std::string_view(text).substr(1), 16);
        if (!value)
            return std::nullopt;
        // Two hex digits for each channel: "#ff8000" gives 255, 128, 0.
        if (text.size() == 7)
            return Color::fromRGB((*value >> 16) & 0xFF, (*value >> 8) & 0xFF, *value & 0xFF);
        // Multiplying by 17 doubles a hex digit, as the short form means: "#f80" gives 15 * 17 =
        // 255, 8 * 17 = 136 and 0, the same as "#ff8800".
        return Color::fromRGB(((*value >> 8) & 0xF) * 17, ((*value >> 4) & 0xF) * 17, (*value & 0xF) * 17);
    }
    if (text.starts_with("rgb(") && text.ends_with(')')) {
        int components[3];
        // Cuts the four characters of "rgb(" and the closing bracket: "rgb(1, 2, 3)" has 12
        // characters and leaves the 7 of "1, 2, 3".
        std::string_view rest = std::string_view(text).substr(4, text.size() - 5);
        for (int i = 0; i < 3; ++i) {
            const auto comma = rest.find(',');
            // The first two components need a comma after them and the third must have none, so
            // both two and four components are refused.
            if ((i < 2) == (comma == std::string_view::npos))
                return std::nullopt;
            const auto component = parseNumber(trimmed(rest.substr(0, comma)), 10);
            if (!component || *component < 0 || *component > 255)
                return std::nullopt;
            components[i] = *component;
            rest = i < 2 ? rest.substr(comma + 1) : std::string_view {};
        }
        return Color::fromRGB(components[0], components[1], components[2]);
    }
    static const std::pair<std::string_view, int> named[] = { { "black", 0x000000 }, { "silver", 0xC0C0C0 }, { "gray", 0x808080 },
        { "grey", 0x808080 }, { "white", 0xFFFFFF }, { "maroon", 0x800000 }, { "red", 0xFF0000 }, { "purple", 0x800080 },
        { "fuchsia", 0xFF00FF }, { "green", 0x008000 }, { "lime", 0x00FF00 }, { "olive", 0x808000 }, { "yellow", 0xFFFF00 },
        { "navy", 0x000080 }, { "blue", 0x0000FF }, { "teal", 0x008080 }, { "aqua", 0x00FFFF } };
    for (const auto& [name, value] : named) {
        if (text == name)
            return Color::fromRGB((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
    }
    return std::nullopt;
}

// The "color" declaration of an inline style, if it names a colour.
std::optional<Color> styleColor(std::string_view style)
{
    while (!style.empty()) {
        const auto end = std::min(style.find(';'), style.size());
        const auto declaration = style.substr(0, end);
        // The minimum keeps the step inside the text when the last declaration has no semicolon.
        style.remove_prefix(std::min(end + 1, style.size()));
        const auto colon = declaration.find(':');
        if (colon == std::string_view::npos || lowercased(trimmed(declaration.substr(0, colon))) != "color")
            continue;
        auto value = trimmed(declaration.substr(colon + 1));
        // Cuts off "!important"; parseColor trims the space left in "red ".
        if (const auto important = value.find('!'); important != std::string_view::npos)
            value = value.substr(0, important);
        // The first "color" declaration decides, even when its value cannot be read; later ones
        // are not tried.
        return parseColor(value);
    }
    return std::nullopt;
}

// Collects text with collapsed white space. Spaces and line breaks are held
// back until text follows them, which drops them at line ends and at the end.
class Builder {
public:
    void text(std::string_view text, const TextAttributes& attributes)
    {
        std::size_t start = 0;
        // Runs one step past the end so that the last word is emitted too. For "a  b", "a" goes
        // out at index 1, the two blanks leave one pending space, and "b" goes out at index 4 with
        // that space before it.
        for (std::size_t i = 0; i <= text.size(); ++i) {
            if (i < text.size() && !isCollapsible(text[i]))
                continue;
            if (i > start)
                emit(text.substr(start, i - start), attributes);
            // A run of blanks counts once and takes the attributes of its first blank, even when
            // it goes on in the next text node.
            if (i < text.size() && !m_pendingSpace) {
                m_pendingSpace = true;
                m_spaceAttributes = attributes;
            }
            start = i + 1;
        }
    }

    // Text that ends in a space of its own, such as a list marker.
    void prefix(std::string_view text, const TextAttributes& attributes)
    {
        emit(text, attributes);
        m_pendingSpace = false;
    }

    void lineBreak(const TextAttributes& attributes)
    {
        // Each call adds one to the breaks held back, so "a<br><br>b" gets two newlines and shows
        // an empty line.
        requestBreaks(m_pendingBreaks + 1, attributes);
    }

    // Ends the current line unless it is empty; never adds an empty line.
    void blockBoundary(const TextAttributes& attributes)
    {
        // The maximum lets neighbouring boundaries share one break: the end of one paragraph and
        // the start of the next give a single newline, and breaks already asked for stay as they
        // are. Before the first text nothing is requested.
        if (!m_result.text().empty())
            requestBreaks(std::max(m_pendingBreaks, 1), attributes);
    }

    // Breaks still held back count as content here, although the result has no text yet.
    bool empty() const { return m_result.text().empty() && m_pendingBreaks == 0; }
    AttributedString result() && { return std::move(m_result); }

private:
    static bool isCollapsible(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

    void requestBreaks(int count, const TextAttributes& attributes)
    {
        // The first request sets the attributes for all newlines that are written together.
        if (m_pendingBreaks == 0)
            m_breakAttributes = attributes;
        m_pendingBreaks = count;
        // A space before a break would end the line, so it is dropped.
        m_pendingSpace = false;
    }

    void emit(std::string_view text, const TextAttributes& attributes)
    {
        // Held breaks take the place of a held space. Without breaks, the space is written only
        // after text that does not already end in one, so nothing starts with a blank and a marker
        // such as "1. " is not followed by a second space.
        if (m_pendingBreaks > 0) {
            m_result.append(std::string(static_cast<std::size_t>(m_pendingBreaks), '\n'), m_breakAttributes);
            m_pendingBreaks = 0;
        } else if (m_pendingSpace && !m_result.text().empty() && m_result.text().back() != ' ') {
            m_result.append(" ", m_spaceAttributes);
        }
        m_pendingSpace = false;
        m_result.append(text, attributes);
    }

    AttributedString m_result;
    int m_pendingBreaks = 0;
    TextAttributes m_breakAttributes;
    bool m_pendingSpace = false;
    TextAttributes m_spaceAttributes;
};

// One open list. Nested lists each have their own, so an outer list goes on counting where it was
// after an inner one closes.
struct List {
    bool ordered = false;
    int count = 0;
};

// Walks one tree and is then used up, as convert moves the result out. Every element that enter
// accepts pushes one set of attributes, and leave pops it again; the two must stay matched for
// text to get the style of its own ancestors.
class Converter {
public:
    AttributedString convert(xmlNode* root) &&
    {
        // Depth-first without recursion: nesting depth is the document's to choose.
        xmlNode* node = root;
        while (node) {
            // Goes down while there are children to show. A node that is refused or childless
            // falls through and is left at once.
            if (enter(node) && node->children) {
                node = node->children;
                continue;
            }
            while (node) {
                leave(node);
                // Checked before the sibling, so the walk ends at the root and does not run on to
                // nodes beside it.
                if (node == root) {
                    node = nullptr;
                } else if (node->next) {
                    node = node->next;
                    break;
                } else {
                    // The last child is done, so the next turn of the loop leaves its parent as
                    // well.
                    node = node->parent;
                }
            }
        }
        return std::move(m_builder).result();
    }

private:
    const TextAttributes& current() const { return m_attributes.back(); }

    // Applies what the node starts; false when its content is not shown.
    bool enter(const xmlNode* node)
    {
        if (node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE) {
            if (node->content)
                m_builder.text(reinterpret_cast<const char*>(node->content), current());
            return false;
        }
        if (node->type != XML_ELEMENT_NODE)
            return false;
        const auto name = nameOf(node);
        if (isSkipped(name))
            return false;

        // Starts from a copy of the parent's attributes, so styles add up: italic inside bold is
        // both.
        auto attributes = current();
        if (name == "b" || name == "strong" || isHeading(name))
            attributes.bold = true;
        else if (name == "i" || name == "em")
            attributes.italic = true;
        else if (name == "u")
            attributes.underline = true;
        else if (name == "a") {
            // A blank href makes no link of its own, but a link inherited from an outer element
            // stays.
            if (auto href = attribute(node, "href"); href && !trimmed(*href).empty())
                attributes.link = std::string(trimmed(*href));
        } else if (name == "font") {
            if (auto color = attribute(node, "color")) {
                if (auto parsed = parseColor(*color))
                    attributes.color = parsed;
            }
        }
        // Read after the font element's colour, so an inline style wins over it.
        if (auto style = attribute(node, "style")) {
            if (auto color = styleColor(*style))
                attributes.color = color;
        }
        // Pushed for elements without any style too, because leave pops once for each element. No
        // return of false may come after this line.
        m_attributes.push_back(std::move(attributes));

        if (name == "br")
            m_builder.lineBreak(current());
        if (isBlock(name))
            m_builder.blockBoundary(current());
        // Comes after the boundary and before the children, so that the items find their own list
        // on top.
        if (name == "ul" || name == "ol")
            m_lists.push_back({ name == "ol", 0 });
        if (name == "li") {
            // Counts up before printing, so the first item is "1. ". An item in an unordered list,
            // or in none, gets a bullet.
            if (!m_lists.empty() && m_lists.back().ordered)
                m_builder.prefix(std::to_string(++m_lists.back().count) + ". ", current());
            else
                m_builder.prefix("• ", current());
        }
        // Cells after the first in a row are set apart by a tab, so a row of a and b reads as one
        // line with a tab in between.
        if ((name == "td" || name == "th") && isCellAfterCell(node) && !m_builder.empty())
            m_builder.prefix("\t", current());
        return true;
    }

    void leave(const xmlNode* node)
    {
        if (node->type != XML_ELEMENT_NODE || isSkipped(nameOf(node)))
            return;
        const auto name = nameOf(node);
        // Popped before the boundary, so the break after a block carries the attributes of its
        // parent and not those of the block.
        m_attributes.pop_back();
        if (isBlock(name))
            m_builder.blockBoundary(current());
        if ((name == "ul" || name == "ol") && !m_lists.empty())
            m_lists.pop_back();
    }

    static bool isCellAfterCell(const xmlNode* cell)
    {
        for (auto* sibling = cell->prev; sibling; sibling = sibling->prev) {
            // Passes over white space and comments between the cells; only the nearest element
            // before this one counts.
            if (sibling->type == XML_ELEMENT_NODE)
                return isOneOf(nameOf(sibling), { "td", "th" });
        }
        return false;
    }

    Builder m_builder;
    // The first entry stands for plain text and is not popped, so current() has a value even
    // outside the root.
    std::vector<TextAttributes> m_attributes { TextAttributes {} };
    std::vector<List> m_lists;
};

// Printable ASCII and white space without markup or entities: the document
// would be this text alone, so the parser has nothing to add.
bool isPlainText(std::string_view html)
{
    // Bytes of 0x80 and above fail the range check whether char is signed or not, so text outside
    // ASCII goes to the parser.
    return std::ranges::all_of(html, [](char c) {
        return c == '\t' || c == '\n' || c == '\r' || c == '\f' || (c >= ' ' && c <= '~' && c != '<' && c != '&');
    });
}

AttributedString parsedHtml(std::string_view html)
{
    static std::once_flag initialised;
    std::call_once(initialised, xmlInitParser);
    // libxml2 takes the length as an int; longer input gives an empty result.
    if (html.size() > static_cast<std::size_t>(INT_MAX))
        return {};
    // The input is UTF-8 whatever a <meta> in it claims.
    constexpr int options = HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_IGNORE_ENC;
    htmlDocPtr document = htmlReadMemory(html.data(), static_cast<int>(html.size()), nullptr, "UTF-8", options);
    if (!document)
        return {};
    auto* root = xmlDocGetRootElement(document);
    // A document may have no root element, which gives empty text.
    auto result = root ? Converter().convert(root) : AttributedString {};
    xmlFreeDoc(document);
    return result;
}

} // namespace

AttributedString HtmlText::attributedString(std::string_view html)
{
    // Most server texts hold no markup at all.
    if (isPlainText(html)) {
        // Uses the same Builder as the tree walk, so white space collapses by the same rules on
        // both paths.
        Builder builder;
        builder.text(html, {});
        return std::move(builder).result();
    }
    // The same markup comes again with every reload of a list: read once.
    static auto* read = new RecentByText<AttributedString>(4 << 20); // never destroyed: in use while the process ends
    if (auto known = read->find(html))
        return std::move(*known);
    auto result = parsedHtml(html);
    // The size given counts the runs as well as the text, since short text with many styles can
    // take more room in its runs than in its characters.
    read->insert(html, result, result.length() + result.runs().size() * sizeof(AttributedString::Run));
    return result;
}

} // namespace ruvo::text
