/*
 * Posts a segment's title and key as JSON to add_segment and reports the outcome through the
 * completion.
 */
#include "core/RuvoFacadeRequest.h"
#include "core/RuvoGate.h"

#include <ruvo/Ruvo.h>

namespace ruvo {

void Ruvo::addUserToSegment(const std::string& segmentTitle, const std::string& segmentKey, Completion onComplete)
{
    if (RuvoGate::refuses(onComplete, false))
        return;
    // A call with either text empty ends here: nothing is sent and onComplete does not run.
    if (segmentKey.empty() || segmentTitle.empty())
        return;
    if (!RuvoFacadeRequest::connected(onComplete))
        return;
    RuvoNetworkCalls::sendJSONRequest(MAIN_URL.get() + "add_segment",
        { { "segment_title", segmentTitle }, { "segment_key", segmentKey } }, "POST",
        [onComplete](bool success, std::string data) {
            // A refusal in the body is no success, whatever the status.
            if (onComplete)
                onComplete(success && RuvoFacadeRequest::successFlag(data) != false);
        });
}

} // namespace ruvo
