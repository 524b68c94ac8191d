#pragma once

#include <string>
#include <string_view>

namespace ruvo {

// The pictures a screen shows where the server named none, kept under the
// setting "image_host". Any thread.
class DefaultPicture {
public:
    DefaultPicture() = delete;

    // The setting "image_host" and `fileName` joined by exactly one "/",
    // whether or not the host ends in one.
    static std::string address(std::string_view fileName);
    // A reward without a logo of its own: "Reward.png".
    static std::string reward();
};

} // namespace ruvo
