#pragma once

#include <cstdint>

namespace ruvo::notify {

class NotificationCenter;

// One registered observer; removing it, or destroying it, ends the observation.
// Move-only, so that an observer goes with the object that holds it.
class [[nodiscard]] Observation {
public:
    Observation() = default;
    Observation(NotificationCenter* center, std::uint64_t id)
        : m_center(center)
        , m_id(id)
    {
    }
    Observation(Observation&& other) noexcept;
    Observation& operator=(Observation&& other) noexcept;
    Observation(const Observation&) = delete;
    Observation& operator=(const Observation&) = delete;
    ~Observation() { remove(); }

    void remove();
    bool isActive() const { return m_center != nullptr; }

private:
    NotificationCenter* m_center = nullptr;
    std::uint64_t m_id = 0;
};

} // namespace ruvo::notify
