/*
 * Holds the settings as one JSON object behind a mutex. It starts empty, is filled from the file
 * that RUVO_SETTINGS names, and is changed by loadFile, set and setValues. The first two check
 * known keys against a table of types before they store anything. The getters return the fallback
 * for an absent key or a value of another type.
 */
#include <ruvo/platform/settings/Settings.h>

#include "platform/dispatch/ProcessEnd.h"
#include "platform/store/FileReading.h"

#include <ruvo/platform/json/Parse.h>
#include <ruvo/platform/log/Log.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <string_view>

namespace ruvo::settings {

namespace {

// The type each key the SDK reads must have. A value of another type would
// be read as missing, and an API address missing that way only shows later
// as requests failing without a word; other keys are kept unread.
struct KnownKey {
    std::string_view key;
    bool number;
    std::string_view expected;
};
constexpr KnownKey knownKeys[] = {
    { "production_api_url", false, "a string" },
    { "staging_api_url", false, "a string" },
    { "web_page_host", false, "a string" },
    { "image_host", false, "a string" },
    { "ip_echo_url", false, "a string" },
    { "ip_lookup_timeout", true, "a number of seconds" },
    { "app_data_key", false, "a string" },
    { "app_data_iv", false, "a string" },
    { "store_folder", false, "a string" },
    { "ca_file", false, "a string" },
};

// What is wrong with `value` as the setting `key`, naming the key and never
// the value (some are secrets); empty when nothing is.
std::string typeError(std::string_view key, const nlohmann::json& value)
{
    for (const auto& known : knownKeys) {
        // With "ip_lookup_timeout" given as the string "5", the text is "ip_lookup_timeout" must
        // be a number of seconds. A key outside the table matches no row and passes with any type.
        if (known.key == key && !(known.number ? value.is_number() : value.is_string()))
            return "\"" + std::string(key) + "\" must be " + std::string(known.expected);
    }
    return {};
}

} // namespace

Settings& Settings::shared()
{
    dispatch::processEnd::markStarted();
    static Settings* settings = new Settings;
    return *settings;
}

Settings::Settings()
    : m_values(std::make_unique<nlohmann::json>(nlohmann::json::object()))
{
    // A refused file is only logged here; the settings then stay empty and the getters give their
    // fallbacks.
    if (const char* path = std::getenv("RUVO_SETTINGS"); path && *path)
        loadFile(path);
}

bool Settings::loadFile(const std::string& path, std::string* error)
{
    // All refusals happen before m_values is touched, so a failed load leaves the earlier settings
    // in force.
    auto refuse = [&](const std::string& why) {
        log::debug("settings: " + why);
        if (error)
            *error = why;
        return false;
    };
    const auto text = store::readFile(path);
    if (!text)
        return refuse("cannot read " + path);
    auto values = json::parse(*text);
    if (!values || !values->is_object())
        return refuse(path + " is not a JSON object");
    // Gathers every wrong key, so that one message names them all.
    std::string wrongTypes;
    for (const auto& item : values->items()) {
        if (auto wrong = typeError(item.key(), item.value()); !wrong.empty())
            wrongTypes += (wrongTypes.empty() ? "" : ", ") + wrong;
    }
    if (!wrongTypes.empty())
        return refuse(path + ": " + wrongTypes);
    // Locked only now, so readers do not wait for the file to be read and parsed. The object is
    // replaced, not merged: a key set earlier that the file lacks is gone.
    std::lock_guard lock(m_mutex);
    *m_values = std::move(*values);
    return true;
}

void Settings::set(const std::string& key, const nlohmann::json& value)
{
    if (auto wrong = typeError(key, value); !wrong.empty()) {
        log::debug("settings: " + wrong + "; the value is not set");
        return;
    }
    std::lock_guard lock(m_mutex);
    (*m_values)[key] = value;
}

std::string Settings::string(const std::string& key, const std::string& fallback) const
{
    std::lock_guard lock(m_mutex);
    auto it = m_values->find(key);
    // No conversion takes place: a stored number 5 gives the fallback here, not "5".
    return it != m_values->end() && it->is_string() ? it->get<std::string>() : fallback;
}

double Settings::number(const std::string& key, double fallback) const
{
    std::lock_guard lock(m_mutex);
    auto it = m_values->find(key);
    return it != m_values->end() && it->is_number() ? it->get<double>() : fallback;
}

nlohmann::json Settings::values() const
{
    std::lock_guard lock(m_mutex);
    return *m_values;
}

void Settings::setValues(const nlohmann::json& values)
{
    // Anything but an object becomes an empty one, because storing by key in an array, for
    // example, makes nlohmann::json throw.
    std::lock_guard lock(m_mutex);
    *m_values = values.is_object() ? values : nlohmann::json::object();
}

} // namespace ruvo::settings
