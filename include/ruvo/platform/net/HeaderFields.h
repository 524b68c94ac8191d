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

// A header line is written as given: a line break in a name or value would
// end the header and start another of the sender's choosing, and a NUL would
// cut the value short. Such text cannot be sent as a header.
bool breaksHeaderLine(std::string_view text);

} // namespace ruvo::net
