#pragma once

#include <cstdint>

namespace ruvo {

// Tells the latest of a screen's requests for one content (a reload at each
// appearance, a refresh, a first page) from those it overtook, so that a slow
// reply cannot replace what a newer one showed. Main thread.
class LatestRequest {
public:
    using Ticket = std::uint64_t;

    // A new request: from now on every earlier ticket is stale.
    Ticket begin() { return ++m_latest; }
    Ticket current() const { return m_latest; }
    bool isLatest(Ticket ticket) const { return ticket == m_latest; }

private:
    Ticket m_latest = 0;
};

} // namespace ruvo
