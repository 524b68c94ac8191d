#pragma once

#include <functional>
#include <mutex>
#include <type_traits>
#include <utility>

namespace ruvo {

// A value shared between threads: the main thread and the URL session's queue
// both read and write the facade's configuration. Every access takes the lock,
// so no reader ever sees a half-written value.
template <typename T>
class Guarded {
public:
    constexpr Guarded() = default;
    Guarded(T value)
        : m_value(std::move(value))
    {
    }

    Guarded(const Guarded&) = delete;
    Guarded& operator=(const Guarded&) = delete;

    T get() const
    {
        std::lock_guard lock(m_mutex);
        return m_value;
    }

    void set(T value)
    {
        {
            std::lock_guard lock(m_mutex);
            std::swap(m_value, value);
        }
        // The old value dies here, outside the lock: releasing the last
        // reference to a listener or a controller may run code that reads
        // this very value.
    }

    // Runs `fn` on the value under the lock and returns its result. `fn` must
    // not touch this value through get, set or modify.
    template <typename F>
    auto modify(F&& fn)
    {
        static_assert(!std::is_reference_v<std::invoke_result_t<F, T&>>, "a reference would escape the lock");
        std::lock_guard lock(m_mutex);
        return std::invoke(std::forward<F>(fn), m_value);
    }

private:
    mutable std::mutex m_mutex;
    T m_value {};
};

} // namespace ruvo
