#pragma once

#include <string>

namespace ruvo {

// Deployment settings of the SDK. They are read from the JSON file named by the
// environment variable RUVO_SETTINGS; a host may also load another file or set
// single values, before it starts the SDK. See settings.example.json.
//
// Keys: "production_api_url", "staging_api_url" (each ending in "/api/"),
// "web_page_host", "image_host", "ip_echo_url", "ip_lookup_timeout" (seconds),
// "app_data_key" (32 characters), "app_data_iv" (16 characters),
// "store_folder", "ca_file". Each is a string but "ip_lookup_timeout", a
// number; other keys are kept and not read.
class Settings {
public:
    // Replaces every setting with those of the file. A file that cannot be
    // read, is no JSON object, or has a key above with a value of another
    // type is refused whole: false, nothing from it applied, and one console
    // line, also in `error`, with the reason (e.g. "staging_api_url" must be
    // a string).
    static bool loadFile(const std::string& path, std::string* error = nullptr);
    // A value of another type for a key above is refused: a console line
    // naming the key, and the old value kept.
    static void set(const std::string& key, const std::string& value);
    static void set(const std::string& key, double value);
};

} // namespace ruvo
