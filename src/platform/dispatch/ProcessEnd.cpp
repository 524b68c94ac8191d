#include "platform/dispatch/ProcessEnd.h"

#include <atomic>
#include <cstdlib>

namespace ruvo::dispatch::processEnd {

namespace {

constinit std::atomic<bool> begun = false;

void mark()
{
    begun = true;
}

// Registered as the library is loaded: exit handlers run in the reverse
// order of registration, so this one runs before the destructors of the
// statics constructed earlier.
[[maybe_unused]] const bool registered = std::atexit(mark) == 0;

} // namespace

bool hasBegun()
{
    return begun.load();
}

} // namespace ruvo::dispatch::processEnd
