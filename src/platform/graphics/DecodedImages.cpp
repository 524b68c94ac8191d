#include <ruvo/platform/graphics/DecodedImages.h>

#include <ruvo/platform/crypto/Sha256.h>
#include <ruvo/platform/graphics/Image.h>

#include <map>
#include <mutex>
#include <utility>

namespace ruvo::graphics {

struct DecodedImages::Registry {
    using Key = std::pair<crypto::Sha256::Digest, double>;

    std::mutex mutex;
    std::map<Key, std::weak_ptr<const Image>> live;

    // After the last holder let the bitmap of `key` go, unless a later decode
    // of the same picture has taken the entry meanwhile.
    void forget(const Key& key)
    {
        std::lock_guard lock(mutex);
        if (auto entry = live.find(key); entry != live.end() && entry->second.expired())
            live.erase(entry);
    }
};

DecodedImages::DecodedImages()
    : m_registry(std::make_shared<Registry>())
{
}

DecodedImages& DecodedImages::shared()
{
    static auto* images = new DecodedImages; // never destroyed: in use while the process ends
    return *images;
}

std::shared_ptr<const Image> DecodedImages::decode(std::string_view bytes, double scale)
{
    const Registry::Key key { crypto::Sha256::digest(crypto::asBytes(bytes)), scale };
    {
        std::lock_guard lock(m_registry->mutex);
        if (auto entry = m_registry->live.find(key); entry != m_registry->live.end()) {
            if (auto image = entry->second.lock())
                return image;
        }
    }
    // Decoded outside the lock: other pictures need not wait for this one.
    auto decoded = Image::decode(bytes, scale);
    if (!decoded)
        return nullptr;
    // A copy that shares the decoded pixels, owned by a deleter that drops the
    // entry with it; the pixels go with the last holder, not with the last
    // weak reference anyone keeps.
    const std::shared_ptr<const Image> image(new Image(*decoded), [registry = m_registry, key](const Image* gone) {
        registry->forget(key);
        delete gone;
    });
    std::shared_ptr<const Image> kept;
    {
        std::lock_guard lock(m_registry->mutex);
        auto& entry = m_registry->live[key];
        // Another thread may have decoded the same picture meanwhile: its
        // bitmap is the one shared, and this one goes (after the lock, as its
        // deleter takes it).
        kept = entry.lock();
        if (!kept) {
            entry = image;
            kept = image;
        }
    }
    return kept;
}

std::size_t DecodedImages::size() const
{
    std::lock_guard lock(m_registry->mutex);
    return m_registry->live.size();
}

} // namespace ruvo::graphics
