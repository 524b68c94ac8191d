/*
 * Checks how DefaultPicture builds an address from the image_host setting and a file name,
 * whatever slashes either brings: a host ending in two and a file starting with one still join
 * with one.
 */
#include "core/DefaultPicture.h"

#include <ruvo/platform/settings/Settings.h>

#include <gtest/gtest.h>

using namespace ruvo;

TEST(DefaultPicture, TheHostAndTheFileJoinedByExactlyOneSlash)
{
    auto& settings = settings::Settings::shared();
    // The settings object is shared by the whole process, so the old host is kept here and put
    // back at the end.
    const auto kept = settings.string("image_host");
    const struct {
        const char* host;
        const char* file;
        const char* address;
    } cases[] = {
        { "https://cdn.example/images/", "Won.png", "https://cdn.example/images/Won.png" },
        { "https://cdn.example", "Won.png", "https://cdn.example/Won.png" },
        { "https://cdn.example//", "/Won.png", "https://cdn.example/Won.png" },
        { "https://cdn.example/images", "Reward.png", "https://cdn.example/images/Reward.png" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.host);
        settings.set("image_host", c.host);
        EXPECT_EQ(DefaultPicture::address(c.file), c.address);
    }
    settings.set("image_host", "https://cdn.example");
    EXPECT_EQ(DefaultPicture::reward(), "https://cdn.example/Reward.png");
    settings.set("image_host", kept);
}
