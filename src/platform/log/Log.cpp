/*
 * Sends each debug line to one process-wide sink, or to stderr when none is set. A Capture swaps
 * in a sink that collects the lines, and puts the earlier one back when it is destroyed. Where
 * both locks are needed, the sink's is taken before the capture's.
 */
#include <ruvo/platform/log/Log.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <mutex>

namespace ruvo::log {

namespace {

// Allocated once and never freed, so that logging still works while static objects are being
// destroyed.
std::mutex& sinkMutex()
{
    static std::mutex* mutex = new std::mutex;
    return *mutex;
}

Sink& currentSink()
{
    static Sink* sink = new Sink;
    return *sink;
}

} // namespace

void debug(std::string_view line)
{
    // Held while the sink runs, so a sink must not call debug or setSink itself: the mutex is not
    // recursive.
    std::lock_guard lock(sinkMutex());
    if (auto& sink = currentSink())
        sink(line);
    else
        std::fprintf(stderr, "[ruvo] %.*s\n", static_cast<int>(line.size()), line.data());
}

void setSink(Sink sink)
{
    std::lock_guard lock(sinkMutex());
    currentSink() = std::move(sink);
}

struct Capture::State {
    mutable std::mutex mutex;
    std::vector<std::string> lines;
    Sink previous;
};

Capture::Capture()
    : m_state(std::make_unique<State>())
{
    std::lock_guard lock(sinkMutex());
    m_state->previous = currentSink();
    currentSink() = [state = m_state.get()](std::string_view line) {
        std::lock_guard stateLock(state->mutex);
        state->lines.emplace_back(line);
    };
}

Capture::~Capture()
{
    {
        // Once the sink is replaced under this lock, no debug call is still inside the capturing
        // one, so the state can be freed. Nested captures must end last first, since each restores
        // the sink it found.
        std::lock_guard lock(sinkMutex());
        currentSink() = std::move(m_state->previous);
    }
}

std::vector<std::string> Capture::lines() const
{
    std::lock_guard lock(m_state->mutex);
    return m_state->lines;
}

bool Capture::contains(std::string_view text) const
{
    std::lock_guard lock(m_state->mutex);
    for (const auto& line : m_state->lines) {
        if (line.find(text) != std::string::npos)
            return true;
    }
    return false;
}

std::size_t Capture::count(std::string_view text) const
{
    std::lock_guard lock(m_state->mutex);
    return static_cast<std::size_t>(
        std::ranges::count_if(m_state->lines, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

void Capture::clear()
{
    std::lock_guard lock(m_state->mutex);
    m_state->lines.clear();
}

} // namespace ruvo::log
