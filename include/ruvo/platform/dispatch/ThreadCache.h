#pragma once

#include <utility>

namespace ruvo::dispatch {

// A value each thread keeps for itself, such as a cache of work it may need
// again: made on the thread's first use, destroyed when the thread ends. A
// plain thread_local would be read after it was destroyed: a thread's
// thread_locals go before the process's statics (the main thread's as the
// process ends), and a host's global whose destructor calls the SDK runs
// after them, as may another thread_local's destructor. Once the thread's
// value is gone, get() hands back the caller's own instead, and no value is
// made again. T is a type of the caller's own: one value per thread and type.
template <typename T>
class ThreadCache {
public:
    static T& get(T& fallback)
    {
        if (ended)
            return fallback;
        if (!value) {
            value = new T();
            // Made here, after the value: its destructor runs with the
            // thread's other thread_locals.
            thread_local Owner owner;
        }
        return *value;
    }

private:
    struct Owner {
        ~Owner()
        {
            delete std::exchange(value, nullptr);
            ended = true;
        }
    };

    // Trivially destructible: readable for as long as the thread runs.
    static inline thread_local T* value = nullptr;
    static inline thread_local bool ended = false;
};

} // namespace ruvo::dispatch
