#include "support/MainLoop.h"

#include "platform/dispatch/RunLoop.h"

namespace ruvo::test {

bool pumpUntil(const std::function<bool()>& done, double limitSeconds)
{
    return dispatch::RunLoop::main().runUntil(done, limitSeconds);
}

void pump()
{
    dispatch::RunLoop::main().runUntilIdle();
}

} // namespace ruvo::test
