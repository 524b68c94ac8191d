#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ruvo::sandbox {

// The sample replies: routes.json maps "METHOD /path" to a reply file of the
// folder; a path ending in "*" covers every path that starts with the text
// before it (the endpoints that end in a caller's value). Request paths never
// become file names.
class SampleData {
public:
    // Reads and checks every reply file: each must hold JSON.
    static std::optional<SampleData> load(const std::string& folder, std::string* error);

    const std::string* reply(std::string_view method, std::string_view path) const;

private:
    std::map<std::string, std::string, std::less<>> m_exact;
    // Longest prefix first.
    std::vector<std::pair<std::string, std::string>> m_prefixes;
};

} // namespace ruvo::sandbox
