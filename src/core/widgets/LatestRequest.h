#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

namespace ruvo {

// Orders a screen's requests for one content (a reload at each appearance, a
// refresh, a first page; requests of different kinds whose replies bring the
// same content share one) so that a slow reply cannot replace what a newer
// one showed, while a newer request that fails leaves the earlier reply to
// show. The reply to a request is dropped when the reply to a later request
// was shown already, or when the content changed after the request began.
// Main thread.
class LatestRequest {
public:
    using Ticket = std::uint64_t;

    // A request for the content asked for now.
    Ticket begin() { return ++m_begun; }

    // The content asked for from now on (a currency, an offer): when it is
    // another than before, the replies to every request begun so far are
    // dropped.
    void askFor(const std::string& content)
    {
        if (content == m_content)
            return;
        m_content = content;
        dropEarlier();
    }

    // What was asked for so far is no longer wanted (the cards it would
    // extend were replaced, the pictures of a reply replaced since): the
    // replies to every request begun so far are dropped.
    void dropEarlier() { m_firstWanted = m_begun + 1; }

    // Whether the reply to `ticket` is to be handed on: no reply to a later
    // request was shown, and the content did not change since it began.
    bool wants(Ticket ticket) const { return ticket >= m_firstWanted && ticket >= m_shown; }

    // The reply to `ticket` became the content: replies to earlier requests
    // are dropped from now on. A reply kept out of the content (a failure, a
    // refusal) is not marked, so that a reply to an earlier request still on
    // its way is shown when it lands.
    void shown(Ticket ticket) { m_shown = std::max(m_shown, ticket); }

private:
    Ticket m_begun = 0;
    Ticket m_firstWanted = 1;
    Ticket m_shown = 0;
    std::string m_content;
};

} // namespace ruvo
