#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ruvo::net {

// HTTP header fields in order; a name may occur more than once.
using HeaderField = std::pair<std::string, std::string>;
using HeaderFields = std::vector<HeaderField>;

// The first value under `name` (compared without case), or "".
std::string headerValue(const HeaderFields& fields, std::string_view name);

} // namespace ruvo::net
