#pragma once

#include <string>
#include <string_view>

namespace ruvo::net {

// Case rules of protocol text (schemes, hosts, header names): ASCII only.
bool equalsIgnoringCase(std::string_view a, std::string_view b);
std::string lowercased(std::string_view text);

} // namespace ruvo::net
