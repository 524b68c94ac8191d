#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ruvo::net {

// Collects, while it lives, every request header block exactly as the session
// hands it to the wire: request line, headers in order, the blank line. It is
// for tests only: the blocks hold secrets (keys, tokens, the app data), so the
// session never logs them and records them only while a capture exists.
class HeaderBlockCapture {
public:
    HeaderBlockCapture();
    ~HeaderBlockCapture();
    HeaderBlockCapture(const HeaderBlockCapture&) = delete;
    HeaderBlockCapture& operator=(const HeaderBlockCapture&) = delete;

    std::vector<std::string> blocks() const;
    // The first block whose request line contains `text`.
    std::optional<std::string> find(std::string_view text) const;
    void clear();

    // The header lines of a block: without the request line and the blank end.
    static std::vector<std::string> headerLines(std::string_view block);

    // Used by the session: whether to record at all, and each block sent.
    static bool isActive();
    static void record(std::string_view block);

private:

    struct State;
    struct Registry;
    static Registry& registry();

    std::unique_ptr<State> m_state;
};

} // namespace ruvo::net
