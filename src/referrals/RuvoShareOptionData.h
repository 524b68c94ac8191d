#pragma once

#include <ruvo/platform/json/Decoder.h>

#include <optional>
#include <string>

namespace ruvo {

// One share channel of an offer-details reply: its name, icon and tile colour.
// `color_icon` and `package` are carried but nothing reads them.
struct RuvoShareOptionData {
    std::optional<std::string> text;
    std::optional<std::string> icon;
    std::optional<std::string> color_icon;
    // A hex colour.
    std::optional<std::string> color;
    std::optional<std::string> package;

    static void fields(json::Fields<RuvoShareOptionData>& f)
    {
        f.optional("text", &RuvoShareOptionData::text);
        f.optional("icon", &RuvoShareOptionData::icon);
        f.optional("color_icon", &RuvoShareOptionData::color_icon);
        f.optional("color", &RuvoShareOptionData::color);
        f.optional("package", &RuvoShareOptionData::package);
    }
};

} // namespace ruvo
