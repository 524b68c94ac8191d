#pragma once

namespace ruvo {

// Whether the network can be reached at all, asked before a request is sent.
class Reachability {
public:
    Reachability() = delete;

    // True when the default route is reachable without a connection having
    // to be set up first. Sends no packet; any thread.
    static bool isConnectedToNetwork();
};

} // namespace ruvo
