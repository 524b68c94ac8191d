#include <ruvo/platform/graphics/TextMeasurer.h>

#include <ruvo/platform/dispatch/ThreadCache.h>
#include <ruvo/platform/graphics/TextLayout.h>
#include <ruvo/platform/text/RecentByText.h>

#include <mutex>
#include <string>
#include <string_view>

namespace ruvo::graphics {

namespace {

// The sizes measured most recently, by everything that changes a size, as
// many as the texts of lists of many thousand rows: a list that measures more
// texts than are kept would shape every one of them again on every reload.
text::RecentByText<Size>& measuredSizes()
{
    static auto* sizes = new text::RecentByText<Size>(16 << 20); // never destroyed: in use while the process ends
    return *sizes;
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

// Each thread writes its keys into one buffer: a measuring that finds its
// size allocates nothing.
struct SizeKeyBuffer {
    std::string key;
};

std::string_view sizeKey(std::string& key, std::string_view text, const AttributedString* attributed, const TextStyle& style, double maxWidth)
{
    key.clear();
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
    SizeKeyBuffer once; // for a call made after the thread's own is gone
    auto& key = dispatch::ThreadCache<SizeKeyBuffer>::get(once).key;
    if (auto size = measuredSizes().find(sizeKey(key, characters, attributed, style, maxWidth)))
        return *size;
    const auto size = TextLayout(text, style, maxWidth).size();
    measuredSizes().insert(sizeKey(key, characters, attributed, style, maxWidth), size);
    return size;
}

std::mutex& installMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<const TextMeasurer>& installed()
{
    static auto* measurer = new std::shared_ptr<const TextMeasurer>; // never destroyed: in use while the process ends
    return *measurer;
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
    static const auto* engine = new TextMeasurer; // never destroyed: in use while the process ends
    std::lock_guard lock(installMutex());
    return installed() ? *installed() : *engine;
}

void TextMeasurer::install(std::shared_ptr<const TextMeasurer> measurer)
{
    std::lock_guard lock(installMutex());
    installed() = std::move(measurer);
}

} // namespace ruvo::graphics
