#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ruvo::log {

// The debug console. Secrets (request headers, tokens, keys, web-page
// settings) are never written to it.
void debug(std::string_view line);

using Sink = std::function<void(std::string_view line)>;
// Replaces where lines go; an empty sink restores standard error.
void setSink(Sink sink);

// Collects every line written while it lives (tests read them).
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    std::vector<std::string> lines() const;
    bool contains(std::string_view text) const;
    // How many lines contain `text`.
    std::size_t count(std::string_view text) const;
    void clear();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace ruvo::log
