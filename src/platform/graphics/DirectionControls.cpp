#include "platform/graphics/DirectionControls.h"

#include "platform/graphics/TextPreparation.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstring>

namespace ruvo::graphics {

namespace {

constexpr UChar32 kLRE = 0x202A;
constexpr UChar32 kRLE = 0x202B;
constexpr UChar32 kPDF = 0x202C;
constexpr UChar32 kLRO = 0x202D;
constexpr UChar32 kRLO = 0x202E;
constexpr UChar32 kLRI = 0x2066;
constexpr UChar32 kRLI = 0x2067;
constexpr UChar32 kFSI = 0x2068;
constexpr UChar32 kPDI = 0x2069;
// What stands for a control the algorithm ignores: default ignorable, of no
// direction (removed as the algorithm removes an ignored control), a format
// character that lines break by as they do by a control (a combining mark's
// class) and that takes the font of the characters around it.
constexpr std::string_view kIgnoredControl = "\u206A";

constexpr int kDeepestLevel = 125;

// Every control is three bytes, E2 80 AA to AE and E2 81 A6 to A9.
UChar32 controlAt(std::string_view text, std::size_t at)
{
    if (static_cast<unsigned char>(text[at]) != 0xE2 || at + 3 > text.size())
        return 0;
    const auto c = codePointAt(text, at).first;
    return isDirectionControl(c) ? c : 0;
}

bool opensIsolate(UChar32 c)
{
    return c == kLRI || c == kRLI || c == kFSI;
}

bool opens(UChar32 c)
{
    return c == kLRE || c == kRLE || c == kLRO || c == kRLO || opensIsolate(c);
}

bool runsRightToLeft(UChar32 c)
{
    return c == kRLE || c == kRLO || c == kRLI;
}

// A paragraph past this many initiators may run past the deepest level
// (one more level each at least, two from an even level for an LTR one).
constexpr int kInitiatorsThatMayOverflow = kDeepestLevel / 2 + 1;

// Each FSI as the isolate it opens: by the first strong character between it
// and its matching PDI (the paragraph's end), those of nested isolates not
// counted. The number of initiators.
int resolveFirstStrongIsolates(char* characters, std::size_t length)
{
    const std::string_view paragraph(characters, length);
    // The isolates open, innermost last: the offset of an FSI still looking
    // for its strong character, else none.
    constexpr std::size_t kSettled = std::string::npos;
    std::vector<std::size_t> open;
    std::size_t looking = 0;
    int initiators = 0;
    auto settle = [&](std::size_t& fsi, bool rightToLeft) {
        characters[fsi + 2] = static_cast<char>(rightToLeft ? 0xA7 : 0xA6);
        fsi = kSettled;
        --looking;
    };
    for (std::size_t at = 0; at < paragraph.size();) {
        const auto [c, next] = codePointAt(paragraph, at);
        if (opens(c))
            ++initiators;
        if (opensIsolate(c)) {
            open.push_back(c == kFSI ? at : kSettled);
            looking += c == kFSI ? 1 : 0;
        } else if (c == kPDI && !open.empty()) {
            if (open.back() != kSettled)
                settle(open.back(), false);
            open.pop_back();
        } else if (looking > 0 && !open.empty() && open.back() != kSettled) {
            const auto direction = u_charDirection(c);
            if (direction == U_LEFT_TO_RIGHT || direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC)
                settle(open.back(), direction != U_LEFT_TO_RIGHT);
        }
        at = next;
    }
    for (auto& fsi : open) {
        if (fsi != kSettled)
            settle(fsi, false);
    }
    return initiators;
}

} // namespace

bool isDirectionControl(UChar32 c)
{
    return (c >= kLRE && c <= kRLO) || (c >= kLRI && c <= kPDI);
}

bool hasDirectionControl(std::string_view text)
{
    for (const char* at = text.data(); (at = static_cast<const char*>(std::memchr(at, '\xE2', static_cast<std::size_t>(text.data() + text.size() - at))));) {
        if (controlAt(text, static_cast<std::size_t>(at - text.data())))
            return true;
        ++at;
    }
    return false;
}

void settleDirectionControls(std::string& text, std::size_t start, std::size_t end)
{
    char* characters = text.data() + start;
    if (resolveFirstStrongIsolates(characters, end - start) < kInitiatorsThatMayOverflow)
        return;
    DirectionControls controls(std::string_view(characters, end - start), true);
    for (std::size_t at = 0; at < end - start; ++at) {
        if (controls.take(at))
            kIgnoredControl.copy(characters + at, kIgnoredControl.size());
    }
}

DirectionControls::DirectionControls(std::string_view paragraph, bool rightToLeft)
    : m_paragraph(paragraph)
    , m_base(rightToLeft ? 1 : 0)
{
}

bool DirectionControls::take(std::size_t at)
{
    const auto c = controlAt(m_paragraph, at);
    if (!c)
        return false;
    if (opens(c)) {
        const bool isolate = opensIsolate(c);
        // The least odd or even level above the current one.
        const int next = runsRightToLeft(c) ? (level() + 1) | 1 : (level() + 2) & ~1;
        if (next <= kDeepestLevel && m_overflowIsolates == 0 && m_overflowEmbeddings == 0) {
            m_open.push_back({ next, c });
            m_validIsolates += isolate ? 1 : 0;
            return false;
        }
        if (isolate)
            ++m_overflowIsolates;
        else if (m_overflowIsolates == 0)
            ++m_overflowEmbeddings;
        return true;
    }
    if (c == kPDI) {
        if (m_overflowIsolates > 0) {
            --m_overflowIsolates;
            return true;
        }
        if (m_validIsolates == 0)
            return false;
        m_overflowEmbeddings = 0;
        while (!opensIsolate(m_open.back().opener))
            m_open.pop_back();
        m_open.pop_back();
        --m_validIsolates;
        return false;
    }
    // A PDF.
    if (m_overflowIsolates > 0)
        return true;
    if (m_overflowEmbeddings > 0) {
        --m_overflowEmbeddings;
        return true;
    }
    if (!m_open.empty() && !opensIsolate(m_open.back().opener))
        m_open.pop_back();
    return false;
}

int DirectionControls::level() const
{
    return m_open.empty() ? m_base : m_open.back().level;
}

std::string DirectionControls::openers() const
{
    std::string text;
    for (const auto& entry : m_open) {
        char bytes[4];
        std::size_t length = 0;
        U8_APPEND_UNSAFE(bytes, length, entry.opener);
        text.append(bytes, length);
    }
    return text;
}

std::string DirectionControls::closers(int above) const
{
    std::string text;
    for (auto entry = m_open.rbegin(); entry != m_open.rend() && entry->level > above; ++entry)
        text += opensIsolate(entry->opener) ? "\u2069" : "\u202C";
    return text;
}

int DirectionControls::levelOutside(int above) const
{
    for (auto entry = m_open.rbegin(); entry != m_open.rend(); ++entry) {
        if (entry->level <= above)
            return entry->level;
    }
    return m_base;
}

} // namespace ruvo::graphics
