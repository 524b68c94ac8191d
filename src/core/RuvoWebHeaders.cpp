#include <ruvo/Ruvo.h>

#include "core/RuvoUtility.h"

namespace ruvo {

std::string Ruvo::getHeadersDataForWebView(const std::string& segmentId) const
{
    return RuvoUtility::webSettingsJSON(segmentId.empty() ? SEGMENT_ID.get() : segmentId);
}

} // namespace ruvo
