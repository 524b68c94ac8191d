/*
 * Holds one optional text for the whole process, with a mutex around reads and writes.
 */
#include <ruvo/platform/ui/Pasteboard.h>

namespace ruvo::ui {

Pasteboard& Pasteboard::general()
{
    // Not deleted, so it stays usable during static destruction.
    static Pasteboard* pasteboard = new Pasteboard;
    return *pasteboard;
}

std::optional<std::string> Pasteboard::string() const
{
    std::lock_guard lock(m_mutex);
    return m_string;
}

void Pasteboard::setString(std::optional<std::string> text)
{
    std::lock_guard lock(m_mutex);
    m_string = std::move(text);
}

} // namespace ruvo::ui
