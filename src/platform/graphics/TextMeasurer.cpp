#include "platform/graphics/TextMeasurer.h"

#include "platform/graphics/TextLayout.h"

#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace ruvo::graphics {

namespace {

// The sizes measured most recently, by everything that changes a size.
class MeasuredSizes {
public:
    static constexpr std::size_t kCapacity = 4096;

    std::optional<Size> find(const std::string& key)
    {
        std::lock_guard lock(m_mutex);
        auto it = m_index.find(key);
        if (it == m_index.end())
            return std::nullopt;
        m_order.splice(m_order.begin(), m_order, it->second);
        return it->second->second;
    }

    void insert(std::string key, Size size)
    {
        std::lock_guard lock(m_mutex);
        if (m_index.contains(key))
            return;
        m_order.emplace_front(std::move(key), size);
        m_index.emplace(m_order.front().first, m_order.begin());
        if (m_index.size() > kCapacity) {
            m_index.erase(m_order.back().first);
            m_order.pop_back();
        }
    }

private:
    std::mutex m_mutex;
    // Most recent first; the index's keys view the list's strings.
    std::list<std::pair<std::string, Size>> m_order;
    std::unordered_map<std::string_view, std::list<std::pair<std::string, Size>>::iterator> m_index;
};

MeasuredSizes& measuredSizes()
{
    static MeasuredSizes sizes;
    return sizes;
}

template <class Value>
void appendBytes(std::string& key, const Value& value)
{
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

void appendFont(std::string& key, const Font& font)
{
    key += font.family;
    key += '\0';
    appendBytes(key, font.size);
    appendBytes(key, font.weight);
}

std::string sizeKey(std::string_view text, const AttributedString* attributed, const TextStyle& style, double maxWidth)
{
    std::string key;
    key.reserve(text.size() + 64);
    appendFont(key, style.font);
    appendBytes(key, style.alignment);
    appendBytes(key, style.numberOfLines);
    appendBytes(key, style.lineBreakMode);
    appendBytes(key, maxWidth);
    if (attributed) {
        for (const auto& run : attributed->runs()) {
            const auto& attributes = run.attributes;
            appendBytes(key, run.location);
            appendBytes(key, run.length);
            key += static_cast<char>(attributes.bold | attributes.italic << 1 | attributes.font.has_value() << 2);
            if (attributes.font)
                appendFont(key, *attributes.font);
        }
    }
    key += '\1';
    key += text;
    return key;
}

template <class Text>
Size measured(const Text& text, std::string_view characters, const AttributedString* attributed, const TextStyle& style, double maxWidth)
{
    if (characters.empty())
        return {};
    auto key = sizeKey(characters, attributed, style, maxWidth);
    if (auto size = measuredSizes().find(key))
        return *size;
    const auto size = TextLayout(text, style, maxWidth).size();
    measuredSizes().insert(std::move(key), size);
    return size;
}

std::mutex& installMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<const TextMeasurer>& installed()
{
    static std::shared_ptr<const TextMeasurer> measurer;
    return measurer;
}

} // namespace

Size TextMeasurer::measure(std::string_view text, const TextStyle& style, double maxWidth) const
{
    return measured(text, text, nullptr, style, maxWidth);
}

Size TextMeasurer::measure(const AttributedString& text, const TextStyle& style, double maxWidth) const
{
    return measured(text, text.text(), &text, style, maxWidth);
}

const TextMeasurer& TextMeasurer::current()
{
    static const TextMeasurer engine;
    std::lock_guard lock(installMutex());
    return installed() ? *installed() : engine;
}

void TextMeasurer::install(std::shared_ptr<const TextMeasurer> measurer)
{
    std::lock_guard lock(installMutex());
    installed() = std::move(measurer);
}

} // namespace ruvo::graphics
