/*
 * Marks the SDK started, then refuses calls in a forked child.
 */
#include "core/RuvoGate.h"

#include "platform/dispatch/ProcessEnd.h"

namespace ruvo {

bool RuvoGate::refuses()
{
    dispatch::processEnd::markStarted();
    return dispatch::processEnd::isForkedChild();
}

} // namespace ruvo
