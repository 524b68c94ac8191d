#pragma once

#include <mutex>
#include <optional>
#include <string>

namespace ruvo::ui {

// The general pasteboard's string. Thread-safe.
class Pasteboard {
public:
    static Pasteboard& general();

    std::optional<std::string> string() const;
    // None empties the pasteboard.
    void setString(std::optional<std::string> text);

private:
    Pasteboard() = default;

    mutable std::mutex m_mutex;
    std::optional<std::string> m_string;
};

} // namespace ruvo::ui
