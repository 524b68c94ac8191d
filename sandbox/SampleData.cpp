/*
 * Loads a folder of sample replies into memory and finds the route or picture for a request. load
 * reads routes.json, turns each route's steps into finished reply texts and files the route under
 * an exact path or a prefix; the pictures come last. A check that fails on the way returns
 * nothing, with the reason in `error`, so no half-filled SampleData gets out. route and picture
 * then answer from these tables without going back to the disk. No position in a sequence is kept
 * here: a Route carries its whole list of replies.
 */
#include "SampleData.h"

#include "ReplyPlaceholders.h"

#include <ruvo/platform/json/Parse.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace ruvo::sandbox {

namespace {

// Binary mode keeps the bytes as they are, which the PNG pictures need. An empty file gives an
// empty string, not nothing.
std::optional<std::string> readFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// `error` may be null, for a caller that does not want the reason.
bool fail(std::string* error, std::string text)
{
    if (error)
        *error = std::move(text);
    return false;
}

// The JSON of a file, or nothing (and why in `error`) when it is missing, not
// JSON or nested deeper than json::kMaxDepth.
std::optional<nlohmann::json> readJson(const std::filesystem::path& path, std::string* error)
{
    auto text = readFile(path);
    if (!text) {
        fail(error, "cannot read " + path.string());
        return std::nullopt;
    }
    std::string why;
    auto value = json::parse(*text, &why);
    if (!value)
        fail(error, path.string() + " is " + why);
    return value;
}

// Compares only the eight-byte PNG signature; the rest of the picture is not examined.
bool isPng(std::string_view bytes)
{
    return bytes.starts_with("\x89PNG\r\n\x1a\n");
}

// The parameters of a key's query, "name=value&…"; nothing when a part has no "=".
std::optional<std::vector<std::pair<std::string, std::string>>> readQuery(std::string_view query)
{
    // Names and values are kept as written, without decoding, and are later compared with a
    // request's decoded ones. An empty query gives an empty list.
    std::vector<std::pair<std::string, std::string>> parameters;
    while (!query.empty()) {
        const auto part = query.substr(0, query.find('&'));
        // Splits at the first "=", so a value may hold further ones.
        const auto equals = part.find('=');
        if (equals == std::string_view::npos)
            return std::nullopt;
        parameters.emplace_back(part.substr(0, equals), part.substr(equals + 1));
        // Drops the part and its "&"; the last part has none, hence the min. "a=1&b=2" loses 4
        // characters, then the remaining 3.
        query.remove_prefix(std::min(query.size(), part.size() + 1));
    }
    return parameters;
}

// True when each wanted pair is among the request's parameters; others in the request do not
// matter. A name given several times matches if one of its values does, and a route without a
// query accepts any request.
bool holds(const SampleData::Route& route, const SampleData::Parameters& parameters)
{
    return std::all_of(route.query.begin(), route.query.end(), [&](const auto& wanted) {
        const auto [first, last] = parameters.equal_range(wanted.first);
        return std::any_of(first, last, [&](const auto& given) { return given.second == wanted.second; });
    });
}

} // namespace

std::optional<SampleData> SampleData::load(const std::string& folder, std::string* error)
{
    auto manifestPath = std::filesystem::path(folder) / "routes.json";
    auto manifest = readJson(manifestPath, error);
    if (!manifest)
        return std::nullopt;
    if (!manifest->is_object()) {
        fail(error, manifestPath.string() + " is not a JSON object");
        return std::nullopt;
    }

    SampleData data;
    for (const auto& [key, value] : manifest->items()) {
        // A single step is wrapped in a list, so that the loop below handles both forms.
        const auto steps = value.is_array() ? value : nlohmann::json::array({ value });
        if (steps.empty() || key.find(' ') == std::string::npos) {
            fail(error, "routes.json: \"" + key + "\" must be \"METHOD /path\" naming a file or a sequence");
            return std::nullopt;
        }
        const auto questionMark = key.find('?');
        auto query = readQuery(questionMark == std::string::npos ? "" : std::string_view(key).substr(questionMark + 1));
        if (!query) {
            fail(error, "routes.json: \"" + key + "\": a query is \"?name=value&...\"");
            return std::nullopt;
        }
        // Without a "?" the position is npos and the whole key is taken. The tables are keyed by
        // this part, while Route::key keeps the query.
        const auto path = key.substr(0, questionMark);
        Route route { key, {}, std::move(*query) };
        nlohmann::json previous;
        for (const auto& step : steps) {
            // contains comes before step["patch"], because operator[] on a const JSON object must
            // not be given a missing key.
            const bool isPatch = step.is_object() && step.size() == 1 && step.contains("patch") && step["patch"].is_string();
            // A patch cannot come first, as it needs an earlier reply to change.
            if (!step.is_string() && !(isPatch && !route.replies.empty())) {
                fail(error, "routes.json: \"" + key + "\": a step is a file, or {\"patch\": file} after one");
                return std::nullopt;
            }
            const auto file = isPatch ? step["patch"].get<std::string>() : step.get<std::string>();
            auto reply = readJson(std::filesystem::path(folder) / file, error);
            if (!reply)
                return std::nullopt;
            if (isPatch) {
                try {
                    // patch returns a changed copy and throws when an operation fails, for
                    // instance on a path that does not exist.
                    reply = previous.patch(*reply);
                } catch (const nlohmann::json::exception& patchError) {
                    fail(error, "routes.json: \"" + key + "\": " + file + " does not apply: " + patchError.what());
                    return std::nullopt;
                }
            }
            // Patches build on each other: a file A, then patches P and Q, gives A, A with P, and
            // A with P and Q. A later plain file starts afresh.
            previous = *reply;
            route.replies.push_back(reply->dump());
            // Checked after patching, so that a placeholder a patch brings in is covered too.
            if (auto fault = ReplyPlaceholders::fault(route.replies.back())) {
                fail(error, file + ": " + *fault);
                return std::nullopt;
            }
        }
        if (path.ends_with('*'))
            data.m_prefixes.emplace_back(path.substr(0, path.size() - 1), std::move(route));
        else
            data.m_exact.emplace(path, std::move(route));
    }
    std::stable_sort(data.m_prefixes.begin(), data.m_prefixes.end(), [](const auto& a, const auto& b) {
        return std::pair(a.first.size(), a.second.query.size()) > std::pair(b.first.size(), b.second.query.size());
    });

    // With the error code, a folder that cannot be opened gives an empty range instead of an
    // exception, so images/ may be missing.
    std::error_code noFolder;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(folder) / "images", noFolder)) {
        if (entry.path().extension() != ".png")
            continue;
        auto bytes = readFile(entry.path());
        if (!bytes || !isPng(*bytes)) {
            fail(error, entry.path().string() + " is not a PNG picture");
            return std::nullopt;
        }
        data.m_pictures.emplace(entry.path().filename().string(), std::move(*bytes));
    }
    return data;
}

// Covers both tables; what `rewrite` returns is stored without being parsed or checked again.
void SampleData::rewriteReplies(const std::function<std::string(const std::string&)>& rewrite)
{
    auto rewriteRoute = [&](Route& route) {
        for (auto& reply : route.replies)
            reply = rewrite(reply);
    };
    for (auto& [key, route] : m_exact)
        rewriteRoute(route);
    for (auto& [prefix, route] : m_prefixes)
        rewriteRoute(route);
}

// Exact paths go first: a prefix is tried only when no exact route holds, even if the prefix asks
// for more parameters. The pointer leads into this object's tables, and is null when nothing
// matches.
const SampleData::Route* SampleData::route(std::string_view method, std::string_view path, const Parameters& parameters) const
{
    std::string key = std::string(method) + " " + std::string(path);
    const Route* found = nullptr;
    for (auto [it, end] = m_exact.equal_range(key); it != end; ++it) {
        // Equal keys are not ordered by query size, so each is looked at and the one asking for
        // the most parameters wins.
        if (holds(it->second, parameters) && (!found || it->second.query.size() > found->query.size()))
            found = &it->second;
    }
    if (found)
        return found;
    for (const auto& [prefix, route] : m_prefixes) {
        if (key.starts_with(prefix) && holds(route, parameters))
            return &route;
    }
    return nullptr;
}

const std::string* SampleData::picture(std::string_view path) const
{
    constexpr std::string_view folder = "/images/";
    if (!path.starts_with(folder))
        return nullptr;
    // The rest of the path is only a lookup key: "/images/x/a.png" looks for "x/a.png" and finds
    // nothing, as the keys are bare file names.
    auto it = m_pictures.find(path.substr(folder.size()));
    return it == m_pictures.end() ? nullptr : &it->second;
}

} // namespace ruvo::sandbox
