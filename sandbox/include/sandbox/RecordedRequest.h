#pragma once

#include <ruvo/platform/net/HeaderFields.h>

#include <chrono>
#include <optional>
#include <string>

namespace ruvo::sandbox {

// One request as the sandbox received it. The server library keeps headers
// sorted by name, drops empty ones and percent-decodes values: the exact header
// text is checked on the client's side (net::HeaderBlockCapture), not here.
struct RecordedRequest {
    std::string method;
    std::string path;   // percent-decoded, without the query
    std::string target; // the request target as sent: path and query
    net::HeaderFields headers;
    std::string body;
    std::chrono::steady_clock::time_point arrival;
    // The decrypted X-App-Data header, when the sandbox knows the key and the
    // header decrypted to a JSON object.
    std::optional<std::string> appData;

    std::string header(std::string_view name) const { return net::headerValue(headers, name); }
};

} // namespace ruvo::sandbox
