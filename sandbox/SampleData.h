#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ruvo::sandbox {

// The sample replies: routes.json maps "METHOD /path" to a reply file of the
// folder; a path ending in "*" covers every path that starts with the text
// before it (the endpoints that end in a caller's value). Request paths never
// become file names. A key may end in a query, "?name=value&…": its route
// answers only a request whose query holds those values (decoded), and comes
// before the routes of the same path that ask for fewer.
//
// A route may instead name a sequence, a list whose steps answer one request
// each, in order, the last one staying: a step is a reply file, or
// {"patch": file} for the step before it changed by that JSON Patch (a
// server's state after an action, without copying the whole reply).
//
// The PNG files of the folder's images/ are the pictures served under
// /images/, by file name.
class SampleData {
public:
    // A request's query parameters, decoded.
    using Parameters = std::multimap<std::string, std::string>;

    struct Route {
        // "METHOD /path", with its query, as routes.json writes it.
        std::string key;
        std::vector<std::string> replies;
        // The parameters of the key's query.
        std::vector<std::pair<std::string, std::string>> query {};
    };

    // Reads and checks every reply file: each must hold JSON nested at most
    // json::kMaxDepth deep whose date placeholders read (ReplyPlaceholders),
    // and each patch must apply; every picture must be a PNG.
    static std::optional<SampleData> load(const std::string& folder, std::string* error);

    // Every reply becomes what `rewrite` makes of it.
    void rewriteReplies(const std::function<std::string(const std::string&)>& rewrite);

    const Route* route(std::string_view method, std::string_view path, const Parameters& parameters) const;
    // The PNG bytes of a path "/images/NAME", if there is such a picture.
    const std::string* picture(std::string_view path) const;

private:
    // By "METHOD /path": one per query the path's keys ask for.
    std::multimap<std::string, Route, std::less<>> m_exact;
    // Longest prefix first, then the longest query.
    std::vector<std::pair<std::string, Route>> m_prefixes;
    std::map<std::string, std::string, std::less<>> m_pictures;
};

} // namespace ruvo::sandbox
