#include "SampleData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace ruvo::sandbox {

namespace {

std::optional<std::string> readFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

bool fail(std::string* error, std::string text)
{
    if (error)
        *error = std::move(text);
    return false;
}

} // namespace

std::optional<SampleData> SampleData::load(const std::string& folder, std::string* error)
{
    auto manifestPath = std::filesystem::path(folder) / "routes.json";
    auto manifestText = readFile(manifestPath);
    if (!manifestText) {
        fail(error, "cannot read " + manifestPath.string());
        return std::nullopt;
    }
    auto manifest = nlohmann::json::parse(*manifestText, nullptr, false);
    if (!manifest.is_object()) {
        fail(error, manifestPath.string() + " is not a JSON object");
        return std::nullopt;
    }

    SampleData data;
    for (const auto& [route, file] : manifest.items()) {
        if (!file.is_string() || route.find(' ') == std::string::npos) {
            fail(error, "routes.json: \"" + route + "\" must be \"METHOD /path\" naming a file");
            return std::nullopt;
        }
        auto filePath = std::filesystem::path(folder) / file.get<std::string>();
        auto body = readFile(filePath);
        if (!body || !nlohmann::json::accept(*body)) {
            fail(error, filePath.string() + " is missing or not JSON");
            return std::nullopt;
        }
        if (route.ends_with('*'))
            data.m_prefixes.emplace_back(route.substr(0, route.size() - 1), std::move(*body));
        else
            data.m_exact.emplace(route, std::move(*body));
    }
    std::stable_sort(data.m_prefixes.begin(), data.m_prefixes.end(), [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
    return data;
}

const std::string* SampleData::reply(std::string_view method, std::string_view path) const
{
    std::string key = std::string(method) + " " + std::string(path);
    if (auto it = m_exact.find(key); it != m_exact.end())
        return &it->second;
    for (const auto& [prefix, body] : m_prefixes) {
        if (key.starts_with(prefix))
            return &body;
    }
    return nullptr;
}

} // namespace ruvo::sandbox
