#pragma once

#include <ruvo/platform/net/URLError.h>
#include <ruvo/platform/net/URLResponse.h>

#include <optional>
#include <string>

namespace ruvo::net {

// How a transfer ended: on success the body (present, possibly empty) and the
// response; on failure the error, and no data.
struct TransferResult {
    std::optional<std::string> data;
    std::optional<URLResponse> response;
    std::optional<URLError> error;
};

} // namespace ruvo::net
