#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ruvo::text {

// Finds the web links in a text: absolute http and https addresses and host
// names that begin with "www.", in any case. A link starts where no letter,
// digit or address character precedes it and runs to the first white space,
// quote or angle bracket (letters beyond ASCII belong to it), less any
// trailing ". , ; : ! ?" and a closing bracket that opens nowhere in it.
class LinkDetector {
public:
    struct Link {
        std::string text;
        // Where the link's bytes lie in the UTF-8 text.
        std::size_t offset = 0;
        std::size_t length = 0;
        bool operator==(const Link&) const = default;
    };

    // In the order they appear.
    static std::vector<Link> links(std::string_view text);
};

} // namespace ruvo::text
