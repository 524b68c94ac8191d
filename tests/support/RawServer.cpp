/*
 * Plays a scripted reply to each client over plain sockets: one thread accepts, and each
 * connection gets its own thread that reads a request head, sends the pieces and closes. The
 * threads share the open connections, the request lines and the stop flag under one mutex. The
 * condition variable ends pauses early and wakes whoever waits for the connections to close.
 * Destruction sets the flag and shuts the sockets down before it joins.
 */
#include "support/RawServer.h"

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace ruvo::test {

RawServer::RawServer(std::vector<Piece> reply, AfterReply afterReply)
    : m_reply(std::move(reply))
    , m_afterReply(afterReply)
{
    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
        || ::listen(m_listener, 64) != 0 || ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("cannot listen on loopback");
    // The address was bound with port 0, so the kernel picked a free port, which getsockname()
    // wrote back.
    m_port = ntohs(address.sin_port);
    m_acceptor = std::thread([this] { accept(); });
}

RawServer::~RawServer()
{
    {
        // Only shut down here, not closed: each serving thread still uses its descriptor and
        // closes it itself once its recv() returns.
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        for (int connection : m_connections)
            ::shutdown(connection, SHUT_RDWR);
    }
    m_changed.notify_all();
    // Wakes the blocked accept().
    ::shutdown(m_listener, SHUT_RDWR);
    // The acceptor is joined first because it alone adds to m_servers, which must not grow during
    // the loop below.
    m_acceptor.join();
    for (auto& server : m_servers)
        server.join();
    ::close(m_listener);
}

std::string RawServer::url(std::string_view path) const
{
    return "http://127.0.0.1:" + std::to_string(m_port) + std::string(path);
}

std::vector<std::string> RawServer::requestLines() const
{
    std::lock_guard lock(m_mutex);
    return m_requestLines;
}

std::size_t RawServer::openConnections() const
{
    std::lock_guard lock(m_mutex);
    return m_connections.size();
}

bool RawServer::waitUntilNoConnectionIsOpen(double limitSeconds) const
{
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::duration<double>(limitSeconds), [this] { return m_connections.empty(); });
}

void RawServer::accept()
{
    while (true) {
        int connection = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        // Taken after accept4() returns, so a connection racing with the stop is either listed
        // before the destructor's sweep or closed here.
        std::lock_guard lock(m_mutex);
        if (m_stopping) {
            if (connection >= 0)
                ::close(connection);
            return;
        }
        if (connection < 0)
            continue;
        m_connections.push_back(connection);
        m_servers.emplace_back([this, connection] { serve(connection); });
    }
}

void RawServer::serve(int connection)
{
    std::string request;
    char buffer[4096];
    // A request head may arrive over several reads; a client that closes before the blank line
    // gets no reply and leaves no request line.
    while (request.find("\r\n\r\n") == std::string::npos) {
        ssize_t count = ::recv(connection, buffer, sizeof buffer, 0);
        if (count <= 0)
            break;
        request.append(buffer, static_cast<size_t>(count));
    }
    if (request.find("\r\n\r\n") != std::string::npos) {
        {
            std::lock_guard lock(m_mutex);
            m_requestLines.push_back(request.substr(0, request.find("\r\n")));
        }
        for (const auto& piece : m_reply) {
            std::unique_lock lock(m_mutex);
            // True only when the server stops; a pause that runs its full time gives false and the
            // piece is sent.
            if (m_changed.wait_for(lock, std::chrono::duration<double>(piece.pauseSeconds), [this] { return m_stopping; }))
                break;
            lock.unlock();
            // MSG_NOSIGNAL turns a vanished client into an error here instead of a SIGPIPE that
            // would end the test process.
            if (::send(connection, piece.bytes.data(), piece.bytes.size(), MSG_NOSIGNAL) < 0)
                break;
        }
        // Until the client's end, or the server's stop, which shuts the connection down.
        if (m_afterReply == AfterReply::waitForTheClientToClose) {
            while (::recv(connection, buffer, sizeof buffer, 0) > 0) {
            }
        }
    }
    {
        // Removed and closed under one lock, so the destructor cannot shut down a descriptor
        // number already reused for something else.
        std::lock_guard lock(m_mutex);
        std::erase(m_connections, connection);
        ::close(connection);
    }
    m_changed.notify_all();
}

} // namespace ruvo::test
