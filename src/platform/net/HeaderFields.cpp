#include "platform/net/HeaderFields.h"

#include "platform/net/Ascii.h"

namespace ruvo::net {

std::string headerValue(const HeaderFields& fields, std::string_view name)
{
    for (const auto& [key, value] : fields) {
        if (equalsIgnoringCase(key, name))
            return value;
    }
    return {};
}

} // namespace ruvo::net
