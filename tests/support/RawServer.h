#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace ruvo::test {

// A loopback server that answers every request with the same bytes, written
// in pieces with pauses before them, then closes the connection: what a
// server that stalls, trickles or does not speak HTTP sends. Or, after its
// reply, it keeps the connection open until the client closes it, as a
// server does with one kept alive. It keeps the request line of each request
// it read.
class RawServer {
public:
    struct Piece {
        double pauseSeconds = 0;
        std::string bytes;
    };
    enum class AfterReply { close, waitForTheClientToClose };

    explicit RawServer(std::vector<Piece> reply, AfterReply afterReply = AfterReply::close);
    // Cuts every connection at once, also one in a pause.
    ~RawServer();
    RawServer(const RawServer&) = delete;
    RawServer& operator=(const RawServer&) = delete;

    int port() const { return m_port; }
    // "http://127.0.0.1:<port>" followed by `path`.
    std::string url(std::string_view path) const;
    std::vector<std::string> requestLines() const;
    // The connections accepted and not yet closed.
    std::size_t openConnections() const;
    // Until no connection is open; false when one still is after `limitSeconds`.
    bool waitUntilNoConnectionIsOpen(double limitSeconds) const;

private:
    void accept();
    void serve(int connection);

    const std::vector<Piece> m_reply;
    const AfterReply m_afterReply;
    int m_listener = -1;
    int m_port = 0;
    mutable std::mutex m_mutex;
    // Signalled as the server stops and as a connection closes.
    mutable std::condition_variable m_changed;
    bool m_stopping = false;
    std::vector<std::string> m_requestLines;
    std::vector<int> m_connections;
    std::vector<std::thread> m_servers;
    std::thread m_acceptor;
};

} // namespace ruvo::test
