#include <ruvo/platform/settings/Settings.h>

#include <ruvo/platform/json/Parse.h>
#include <ruvo/platform/log/Log.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace ruvo::settings {

Settings& Settings::shared()
{
    static Settings* settings = new Settings;
    return *settings;
}

Settings::Settings()
    : m_values(std::make_unique<nlohmann::json>(nlohmann::json::object()))
{
    if (const char* path = std::getenv("RUVO_SETTINGS"); path && *path) {
        std::string error;
        if (!loadFile(path, &error))
            log::debug("settings: " + error);
    }
}

bool Settings::loadFile(const std::string& path, std::string* error)
{
    std::ifstream file(path);
    if (!file) {
        if (error)
            *error = "cannot read " + path;
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    auto values = json::parse(text.str());
    if (!values || !values->is_object()) {
        if (error)
            *error = path + " is not a JSON object";
        return false;
    }
    std::lock_guard lock(m_mutex);
    *m_values = std::move(*values);
    return true;
}

void Settings::set(const std::string& key, const nlohmann::json& value)
{
    std::lock_guard lock(m_mutex);
    (*m_values)[key] = value;
}

std::string Settings::string(const std::string& key, const std::string& fallback) const
{
    std::lock_guard lock(m_mutex);
    auto it = m_values->find(key);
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
    std::lock_guard lock(m_mutex);
    *m_values = values.is_object() ? values : nlohmann::json::object();
}

} // namespace ruvo::settings
