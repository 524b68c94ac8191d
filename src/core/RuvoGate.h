#pragma once

#include <utility>

namespace ruvo {

// The facade's one gate, passed first by every public entry of Ruvo, before
// any lock, allocation or function-local static. Its first pass marks the
// SDK in use. In a child forked while the SDK was in use, which has none of
// its threads and in which a lock a thread of the parent held at the fork
// stays held for ever, it refuses the call: nothing stored or sent, the
// failure result at once, no console line (the console's lock is one).
class RuvoGate {
public:
    RuvoGate() = delete;

    // True when the call is refused.
    static bool refuses();
    // True when the call is refused, after onComplete(failure...) on the
    // caller's thread.
    template <typename Callback, typename... Failure>
    static bool refuses(const Callback& onComplete, Failure&&... failure)
    {
        if (!refuses())
            return false;
        if (onComplete)
            onComplete(std::forward<Failure>(failure)...);
        return true;
    }
};

} // namespace ruvo
