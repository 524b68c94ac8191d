#pragma once

#include <memory>
#include <string_view>

namespace ruvo::graphics {

class Image;

// The decoded bitmaps of pictures still in use, found by the picture's bytes
// (their SHA-256 digest) and scale: views that show the same picture share
// one bitmap, decoded once however many of them show it. An entry goes when
// the last holder lets its bitmap go, so nothing is kept that nothing shows.
// Any thread.
class DecodedImages {
public:
    DecodedImages();

    // The one every download decodes through.
    static DecodedImages& shared();

    // The bitmap of these bytes at this scale: the one still held from an
    // earlier call, else decoded now; nothing when the bytes are no image.
    std::shared_ptr<const Image> decode(std::string_view bytes, double scale = 1);

    // The entries kept: one per picture whose bitmap someone holds.
    std::size_t size() const;

private:
    struct Registry;
    // Shared with every bitmap's deleter, which removes its entry whenever
    // and on whatever thread the bitmap goes, even after this object.
    std::shared_ptr<Registry> m_registry;
};

} // namespace ruvo::graphics
