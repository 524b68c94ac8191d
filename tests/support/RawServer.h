#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace ruvo::test {

// A loopback server that answers every request with the same bytes, written
// in pieces with pauses before them, then closes the connection: what a
// server that stalls, trickles or does not speak HTTP sends. It keeps the
// request line of each request it read.
class RawServer {
public:
    struct Piece {
        double pauseSeconds = 0;
        std::string bytes;
    };

    explicit RawServer(std::vector<Piece> reply);
    // Cuts every connection at once, also one in a pause.
    ~RawServer();
    RawServer(const RawServer&) = delete;
    RawServer& operator=(const RawServer&) = delete;

    int port() const { return m_port; }
    // "http://127.0.0.1:<port>" followed by `path`.
    std::string url(std::string_view path) const;
    std::vector<std::string> requestLines() const;

private:
    void accept();
    void serve(int connection);

    const std::vector<Piece> m_reply;
    int m_listener = -1;
    int m_port = 0;
    mutable std::mutex m_mutex;
    std::condition_variable m_stop;
    bool m_stopping = false;
    std::vector<std::string> m_requestLines;
    std::vector<int> m_connections;
    std::vector<std::thread> m_servers;
    std::thread m_acceptor;
};

} // namespace ruvo::test
