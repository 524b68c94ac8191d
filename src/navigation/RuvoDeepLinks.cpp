/*
 * Sends deep links and notification payloads through the same router; when RuvoGate refuses, the
 * call does nothing.
 */
#include <ruvo/Ruvo.h>

#include "core/RuvoGate.h"
#include "core/RuvoUtility.h"

namespace ruvo {

void Ruvo::openDeepLink(const std::string& action)
{
    if (RuvoGate::refuses())
        return;
    RuvoUtility::routeDeepLink(action);
}

void Ruvo::handleNotification(const std::string& userInfo)
{
    if (RuvoGate::refuses())
        return;
    RuvoUtility::routeDeepLink(userInfo);
}

} // namespace ruvo
