/*
 * Lists the web message by its selector-style name, with its parameter and a lambda that forwards
 * to Ruvo::getHeadersDataForWebView.
 */
#include "core/RuvoMessageEntry.h"

namespace ruvo {

using messages::message;

std::vector<RuvoMessageTable::Entry> RuvoMessageTable::webMessages()
{
    return {
        message("getHeadersDataForWebViewWithSegmentId:", "getHeadersDataForWebView", { "segmentId" },
            [](Ruvo& ruvo, const std::string& segmentId) { return ruvo.getHeadersDataForWebView(segmentId); }),
    };
}

} // namespace ruvo
