/*
 * Keeps a copy of each recorded header block for every capture alive at the time. A capture enters
 * its state in a process-wide registry when constructed and takes it out when destroyed; record
 * walks that registry. The registry's lock is taken before a state's, and the readers of a capture
 * take only the state's.
 */
#include <ruvo/platform/net/HeaderBlockCapture.h>

#include <algorithm>
#include <mutex>

namespace ruvo::net {

struct HeaderBlockCapture::State {
    mutable std::mutex mutex;
    std::vector<std::string> blocks;
};

struct HeaderBlockCapture::Registry {
    std::mutex mutex;
    std::vector<State*> states;
};

HeaderBlockCapture::Registry& HeaderBlockCapture::registry()
{
    static auto* registry = new Registry;
    return *registry;
}

HeaderBlockCapture::HeaderBlockCapture()
    : m_state(std::make_unique<State>())
{
    std::lock_guard lock(registry().mutex);
    registry().states.push_back(m_state.get());
}

HeaderBlockCapture::~HeaderBlockCapture()
{
    // record holds this lock while it writes to the states, so a state taken out here is no longer
    // being written to when it is freed.
    std::lock_guard lock(registry().mutex);
    std::erase(registry().states, m_state.get());
}

std::vector<std::string> HeaderBlockCapture::blocks() const
{
    std::lock_guard lock(m_state->mutex);
    return m_state->blocks;
}

std::optional<std::string> HeaderBlockCapture::find(std::string_view text) const
{
    std::lock_guard lock(m_state->mutex);
    for (const auto& block : m_state->blocks) {
        // Only the block's first line is searched; a block without a line break is searched whole.
        if (block.substr(0, block.find("\r\n")).find(text) != std::string::npos)
            return block;
    }
    return std::nullopt;
}

void HeaderBlockCapture::clear()
{
    std::lock_guard lock(m_state->mutex);
    m_state->blocks.clear();
}

std::vector<std::string> HeaderBlockCapture::headerLines(std::string_view block)
{
    std::vector<std::string> lines;
    // Starts at the end of the first line, which is left out: "GET /\r\nA: 1\r\n\r\n" gives just
    // "A: 1".
    size_t start = block.find("\r\n");
    while (start != std::string_view::npos) {
        start += 2;
        size_t end = block.find("\r\n", start);
        // An empty line ends the headers, and a last line without its line break is dropped.
        if (end == std::string_view::npos || end == start)
            break;
        lines.emplace_back(block.substr(start, end - start));
        // Stays on the line break, which the next turn steps over.
        start = end;
    }
    return lines;
}

bool HeaderBlockCapture::isActive()
{
    std::lock_guard lock(registry().mutex);
    return !registry().states.empty();
}

void HeaderBlockCapture::record(std::string_view block)
{
    std::lock_guard lock(registry().mutex);
    for (auto* state : registry().states) {
        std::lock_guard stateLock(state->mutex);
        state->blocks.emplace_back(block);
    }
}

} // namespace ruvo::net
