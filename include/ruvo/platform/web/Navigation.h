#pragma once

#include <ruvo/platform/net/URLRequest.h>

namespace ruvo::web {

// One navigation of a web view: what it loads.
struct Navigation {
    net::URLRequest request;
};

} // namespace ruvo::web
