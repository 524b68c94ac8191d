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

    auto readReply = [&](const std::string& file) -> std::optional<nlohmann::json> {
        auto filePath = std::filesystem::path(folder) / file;
        auto body = readFile(filePath);
        auto reply = nlohmann::json::parse(body.value_or(""), nullptr, false);
        if (!body || reply.is_discarded()) {
            fail(error, filePath.string() + " is missing or not JSON");
            return std::nullopt;
        }
        return reply;
    };

    SampleData data;
    for (const auto& [key, value] : manifest.items()) {
        const auto steps = value.is_array() ? value : nlohmann::json::array({ value });
        if (steps.empty() || key.find(' ') == std::string::npos) {
            fail(error, "routes.json: \"" + key + "\" must be \"METHOD /path\" naming a file or a sequence");
            return std::nullopt;
        }
        Route route { key, {} };
        nlohmann::json previous;
        for (const auto& step : steps) {
            const bool isPatch = step.is_object() && step.size() == 1 && step.contains("patch") && step["patch"].is_string();
            if (!step.is_string() && !(isPatch && !route.replies.empty())) {
                fail(error, "routes.json: \"" + key + "\": a step is a file, or {\"patch\": file} after one");
                return std::nullopt;
            }
            auto reply = readReply(isPatch ? step["patch"].get<std::string>() : step.get<std::string>());
            if (!reply)
                return std::nullopt;
            if (isPatch) {
                try {
                    reply = previous.patch(*reply);
                } catch (const nlohmann::json::exception& patchError) {
                    fail(error, "routes.json: \"" + key + "\": " + step["patch"].get<std::string>() + " does not apply: " + patchError.what());
                    return std::nullopt;
                }
            }
            previous = *reply;
            route.replies.push_back(reply->dump());
        }
        if (key.ends_with('*'))
            data.m_prefixes.emplace_back(key.substr(0, key.size() - 1), std::move(route));
        else
            data.m_exact.emplace(key, std::move(route));
    }
    std::stable_sort(data.m_prefixes.begin(), data.m_prefixes.end(), [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
    return data;
}

const SampleData::Route* SampleData::route(std::string_view method, std::string_view path) const
{
    std::string key = std::string(method) + " " + std::string(path);
    if (auto it = m_exact.find(key); it != m_exact.end())
        return &it->second;
    for (const auto& [prefix, route] : m_prefixes) {
        if (key.starts_with(prefix))
            return &route;
    }
    return nullptr;
}

} // namespace ruvo::sandbox
