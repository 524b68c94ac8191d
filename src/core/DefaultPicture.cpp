/*
 * Builds picture addresses from the setting "image_host", trimming slashes on both sides of the
 * joint: "host//" and "/Reward.png" give "host/Reward.png".
 */
#include "core/DefaultPicture.h"

#include <ruvo/platform/settings/Settings.h>

namespace ruvo {

std::string DefaultPicture::address(std::string_view fileName)
{
    auto host = settings::Settings::shared().string("image_host");
    while (!host.empty() && host.back() == '/')
        host.pop_back();
    while (!fileName.empty() && fileName.front() == '/')
        fileName.remove_prefix(1);
    return host + "/" + std::string(fileName);
}

std::string DefaultPicture::reward()
{
    return address("Reward.png");
}

} // namespace ruvo
