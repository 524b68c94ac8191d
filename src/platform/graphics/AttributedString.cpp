/*
 * Keeps a text with its attributes as runs of bytes that follow one another without gaps from 0 to
 * the end of the text. Appending extends the last run or adds one. A change to a range goes
 * through modify, which splits the runs at both ends of the range, changes those inside and merges
 * equal neighbours again.
 */
#include <ruvo/platform/graphics/AttributedString.h>

#include <algorithm>

namespace ruvo::graphics {

AttributedString::AttributedString(std::string text, TextAttributes attributes)
    : m_text(std::move(text))
{
    if (!m_text.empty())
        m_runs.push_back({ 0, m_text.size(), std::move(attributes) });
}

void AttributedString::append(std::string_view text, const TextAttributes& attributes)
{
    if (text.empty())
        return;
    // The runs before are merged already: only the last can take the text.
    if (!m_runs.empty() && m_runs.back().attributes == attributes)
        m_runs.back().length += text.size();
    else
        m_runs.push_back({ m_text.size(), text.size(), attributes });
    m_text += text;
}

void AttributedString::splitAt(std::size_t location)
{
    // Splitting the run { 0, 10 } at 4 gives { 0, 4 } and { 4, 6 }. A location on a border between
    // runs, at 0 or at the end of the text lies inside no run, so nothing changes.
    for (std::size_t i = 0; i < m_runs.size(); ++i) {
        auto& run = m_runs[i];
        if (location > run.location && location < run.location + run.length) {
            // Built before the run is shortened, as it needs the old length. The insertion below
            // may move the runs in memory, so `run` must not be used after it.
            Run tail { location, run.location + run.length - location, run.attributes };
            run.length = location - run.location;
            m_runs.insert(m_runs.begin() + static_cast<std::ptrdiff_t>(i) + 1, std::move(tail));
            return;
        }
    }
}

void AttributedString::mergeNeighbours()
{
    std::vector<Run> merged;
    for (auto& run : m_runs) {
        if (!merged.empty() && merged.back().attributes == run.attributes)
            merged.back().length += run.length;
        else
            merged.push_back(std::move(run));
    }
    m_runs = std::move(merged);
}

template <class Change>
void AttributedString::modify(std::size_t location, std::size_t length, Change change)
{
    location = std::min(location, m_text.size());
    // A range that reaches past the text is cut: 5 bytes from 8 in a text of 10 become 8 to 10.
    const auto end = std::min(location + length, m_text.size());
    if (location == end)
        return;
    splitAt(location);
    splitAt(end);
    for (auto& run : m_runs) {
        // After the two splits no run crosses an end of the range: each lies wholly inside or
        // wholly outside.
        if (run.location >= location && run.location + run.length <= end)
            change(run.attributes);
    }
    mergeNeighbours();
}

void AttributedString::setFont(std::size_t location, std::size_t length, const Font& font)
{
    modify(location, length, [&](TextAttributes& attributes) { attributes.font = font; });
}

void AttributedString::setColor(std::size_t location, std::size_t length, const Color& color)
{
    modify(location, length, [&](TextAttributes& attributes) { attributes.color = color; });
}

void AttributedString::setLink(std::size_t location, std::size_t length, const std::string& link)
{
    modify(location, length, [&](TextAttributes& attributes) { attributes.link = link; });
}

void AttributedString::setAlignment(std::size_t location, std::size_t length, TextAlignment alignment)
{
    modify(location, length, [&](TextAttributes& attributes) { attributes.alignment = alignment; });
}

TextAttributes AttributedString::attributesAt(std::size_t location) const
{
    for (const auto& run : m_runs) {
        if (location >= run.location && location < run.location + run.length)
            return run.attributes;
    }
    return {};
}

} // namespace ruvo::graphics
