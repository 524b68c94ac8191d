/*
 * Forwards the public settings calls unchanged to the one shared platform instance, so loaded and
 * set values meet there.
 */
#include <ruvo/Settings.h>
#include <ruvo/platform/settings/Settings.h>

#include <nlohmann/json.hpp>

namespace ruvo {

bool Settings::loadFile(const std::string& path, std::string* error)
{
    return settings::Settings::shared().loadFile(path, error);
}

void Settings::set(const std::string& key, const std::string& value)
{
    settings::Settings::shared().set(key, value);
}

// Integers land here too: set(key, 3) passes 3.0.
void Settings::set(const std::string& key, double value)
{
    settings::Settings::shared().set(key, value);
}

} // namespace ruvo
