#pragma once

#include <functional>
#include <mutex>
#include <new>
#include <type_traits>
#include <utility>

namespace ruvo {

// A value shared between threads: the main thread and the URL session's queue
// both read and write the facade's configuration. Every access takes the lock,
// so no reader ever sees a half-written value.
//
// It lives as long as the process: a reply landing while the process ends, or
// a host's global whose destructor calls the facade, still reads the
// configuration, so the value is made on first use and never destroyed. An
// empty Guarded is constant-initialised (no constructor runs before main, with
// any compiler and standard library) and trivially destructible.
template <typename T>
class Guarded {
public:
    constexpr Guarded() = default;
    Guarded(T value)
    {
        new (m_storage) T(std::move(value));
        m_made = true;
    }

    Guarded(const Guarded&) = delete;
    Guarded& operator=(const Guarded&) = delete;

    T get() const
    {
        std::lock_guard lock(m_mutex);
        return value();
    }

    void set(T value)
    {
        {
            std::lock_guard lock(m_mutex);
            std::swap(this->value(), value);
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
        return std::invoke(std::forward<F>(fn), value());
    }

private:
    // Called under the lock.
    T& value() const
    {
        if (!m_made) {
            new (m_storage) T();
            m_made = true;
        }
        return *std::launder(reinterpret_cast<T*>(m_storage));
    }

    mutable std::mutex m_mutex;
    alignas(T) mutable unsigned char m_storage[sizeof(T)] {};
    mutable bool m_made = false;
};

} // namespace ruvo
