#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <mutex>
#include <string>

namespace ruvo::settings {

// Deployment settings: a JSON object read once from the file named by the
// environment variable RUVO_SETTINGS, and changeable by the host at run time.
// Nothing a deployment decides (addresses, keys) is built into the code.
class Settings {
public:
    static Settings& shared();

    // Replaces every setting with those of the file. A file that cannot be
    // read, is no JSON object, or gives a known key a value of another type
    // (the addresses, hosts, keys and folders are strings, "ip_lookup_timeout"
    // a number) is refused whole: false, the old settings kept, and the
    // reason in `error` and on the console, naming each such key.
    bool loadFile(const std::string& path, std::string* error = nullptr);
    // A value of another type for a known key is refused the same way: a
    // console line naming the key, and the old value kept.
    void set(const std::string& key, const nlohmann::json& value);

    // The value under `key` when it is present and of the asked type, else `fallback`.
    std::string string(const std::string& key, const std::string& fallback = {}) const;
    double number(const std::string& key, double fallback) const;

    // Every setting as one JSON object, and every setting replaced by such an
    // object (a test puts back what it found).
    nlohmann::json values() const;
    void setValues(const nlohmann::json& values);

private:
    Settings();

    mutable std::mutex m_mutex;
    std::unique_ptr<nlohmann::json> m_values;
};

} // namespace ruvo::settings
