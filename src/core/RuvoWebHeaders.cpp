/*
 * Hands a web page its settings as JSON: empty while RuvoGate refuses, and with SEGMENT_ID
 * standing in for an empty segmentId.
 */
#include <ruvo/Ruvo.h>

#include "core/RuvoGate.h"
#include "core/RuvoUtility.h"

namespace ruvo {

std::string Ruvo::getHeadersDataForWebView(const std::string& segmentId) const
{
    if (RuvoGate::refuses())
        return {};
    return RuvoUtility::webSettingsJSON(segmentId.empty() ? SEGMENT_ID.get() : segmentId);
}

} // namespace ruvo
