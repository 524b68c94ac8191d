#include "core/widgets/TintedPicture.h"

#include "core/RuvoUtility.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/graphics/GraphicsContext.h>
#include <ruvo/platform/graphics/ImageRenderer.h>
#include <ruvo/platform/ui/ImageView.h>

#include <deque>

namespace ruvo {

namespace {

// Recent tints, newest first. A grid tints the same few pictures in the same
// colours in every cell; sharing the result keeps one bitmap per picture and
// colour rather than one per cell. A picture that is already a result in that
// colour is its own tint.
class TintCache {
public:
    std::shared_ptr<const graphics::Image> tinted(const std::shared_ptr<const graphics::Image>& picture,
        const graphics::Color& color)
    {
        for (const auto& entry : m_entries) {
            if (entry.color == color && (entry.result == picture || sameOwner(entry.source, picture)))
                return entry.result;
        }
        auto result = graphics::tinted(*picture, color);
        m_entries.push_front({ picture, color, result });
        if (m_entries.size() > kCapacity)
            m_entries.pop_back();
        return result;
    }

private:
    static constexpr std::size_t kCapacity = 16;

    struct Entry {
        std::weak_ptr<const graphics::Image> source;
        graphics::Color color;
        std::shared_ptr<const graphics::Image> result;
    };

    // By owner: the weak pointer keeps its control block, so a picture made
    // after the source went never passes for it.
    static bool sameOwner(const std::weak_ptr<const graphics::Image>& source,
        const std::shared_ptr<const graphics::Image>& picture)
    {
        return !source.owner_before(picture) && !picture.owner_before(source);
    }

    std::deque<Entry> m_entries;
};

} // namespace

std::shared_ptr<const graphics::Image> TintedPicture::markPicture()
{
    constexpr double kSide = 24;
    // Never destroyed, as the cache below.
    static const auto* picture = new std::shared_ptr<const graphics::Image>(
        graphics::ImageRenderer({ kSide, kSide }).image([](graphics::GraphicsContext& context) {
            context.setFillColor(graphics::Color::black());
            context.fillRoundedRect({ 0, 0, kSide, kSide }, kSide / 2, graphics::kAllCorners);
        }));
    return *picture;
}

void TintedPicture::tint(ui::ImageView& view, const graphics::Color& color)
{
    // Never destroyed: the main thread may draw while exit() on another
    // thread destroys the statics.
    static auto* cache = new TintCache;
    if (const auto& picture = view.image())
        view.setImage(cache->tinted(picture, color));
}

void TintedPicture::tintPrimary(ui::ImageView& view)
{
    tint(view, RuvoUtility::primaryColor());
}

} // namespace ruvo
