/*
 * Ties a registration to a handle. Moving takes the center pointer and leaves the source null, so
 * remove does nothing on a moved-from handle or on a second call.
 */
#include <ruvo/platform/notify/Observation.h>

#include <ruvo/platform/notify/NotificationCenter.h>

#include <utility>

namespace ruvo::notify {

Observation::Observation(Observation&& other) noexcept
    : m_center(std::exchange(other.m_center, nullptr))
    , m_id(other.m_id)
{
}

Observation& Observation::operator=(Observation&& other) noexcept
{
    if (this != &other) {
        // Ends the registration held so far; overwriting m_id first would lose it.
        remove();
        m_center = std::exchange(other.m_center, nullptr);
        m_id = other.m_id;
    }
    return *this;
}

void Observation::remove()
{
    if (auto* center = std::exchange(m_center, nullptr))
        center->remove(m_id);
}

} // namespace ruvo::notify
