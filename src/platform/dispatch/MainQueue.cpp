/*
 * Forwards to the main run loop; a delay passes through seconds(), which turns NaN into zero and
 * limits huge values.
 */
#include <ruvo/platform/dispatch/MainQueue.h>

#include <ruvo/platform/dispatch/RunLoop.h>

namespace ruvo::dispatch {

void MainQueue::async(Task fn)
{
    RunLoop::main().async(std::move(fn));
}

void MainQueue::asyncAfter(double delaySeconds, Task fn)
{
    RunLoop::main().asyncAfter(seconds(delaySeconds), std::move(fn));
}

bool MainQueue::isCurrent()
{
    return RunLoop::isMainThread();
}

} // namespace ruvo::dispatch
