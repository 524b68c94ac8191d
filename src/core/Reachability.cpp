#include <ruvo/Reachability.h>
#include <ruvo/platform/net/NetworkReachability.h>

namespace ruvo {

bool Reachability::isConnectedToNetwork()
{
    // Reachable set and connection-required clear; flags that cannot be read
    // count as no route.
    return net::NetworkReachability::isReachable();
}

} // namespace ruvo
