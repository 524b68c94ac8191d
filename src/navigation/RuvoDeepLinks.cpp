#include <ruvo/Ruvo.h>

#include "core/RuvoUtility.h"

namespace ruvo {

void Ruvo::openDeepLink(const std::string& action)
{
    RuvoUtility::routeDeepLink(action);
}

void Ruvo::handleNotification(const std::string& userInfo)
{
    RuvoUtility::routeDeepLink(userInfo);
}

} // namespace ruvo
