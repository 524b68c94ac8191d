/*
 * Starts a child with posix_spawn, its standard output on a pipe, and reads that pipe under
 * deadlines. Both readers share one buffer, so readToEnd() continues where readLine() stopped.
 * Ending the child goes through reap(), which collects the exit status once and keeps it; a kept
 * status also means the process id must no longer be signalled.
 */
#include "support/Subprocess.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <string_view>
#include <thread>
#include <utility>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace ruvo::test {

namespace {

// Returns the child's process id, or -1 when it could not be started. A negative `outputFd`
// discards standard output; standard error is always discarded.
pid_t spawn(const std::vector<std::string>& argv, int outputFd, const std::vector<std::string>& environment = {})
{
    std::vector<char*> args;
    // These pointers borrow the strings of `argv`, which must outlive the spawn call; the null
    // ends the list.
    for (const auto& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    // The given entries replace the inherited ones of the same name.
    auto overridden = [&](std::string_view entry) {
        for (const auto& given : environment) {
            // The "=" is part of the comparison, so a given "PATH=/bin" replaces "PATH=/usr/bin"
            // but leaves "PATHS=x" alone.
            if (entry.substr(0, entry.find('=') + 1) == std::string_view(given).substr(0, given.find('=') + 1))
                return true;
        }
        return false;
    };
    std::vector<char*> variables;
    for (char** entry = environ; *entry; ++entry) {
        if (!overridden(*entry))
            variables.push_back(*entry);
    }
    for (const auto& entry : environment)
        variables.push_back(const_cast<char*>(entry.c_str()));
    variables.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicate does not inherit close-on-exec, so the child keeps its standard output while
    // both original pipe ends close in it.
    if (outputFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, outputFd, STDOUT_FILENO);
    else
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), variables.data()) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// How long a child has to end on SIGTERM before it is killed. The sandbox,
// whose test wants it to end cleanly, takes up to a little over a second: it
// waits out its one-second keep-alive for the test's idle connection, then
// the sanitizers check for leaks at exit; three seconds leave room for a
// loaded machine. A child that ignores the signal costs its test no more.
constexpr auto kTerminateGrace = std::chrono::seconds(3);

// A child that calls exit(3) gives 3; one ended by a signal gives -1.
int exitStatus(int status)
{
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

Subprocess::Subprocess(const std::vector<std::string>& argv, const std::vector<std::string>& environment)
{
    int pipeFds[2];
    // Without a pipe nothing is spawned and started() stays false.
    if (pipe2(pipeFds, O_CLOEXEC) != 0)
        return;
    m_pid = spawn(argv, pipeFds[1], environment);
    // The parent must drop its write end, or the pipe would never report its end while this
    // process still held a writer.
    close(pipeFds[1]);
    m_output = pipeFds[0];
}

Subprocess::~Subprocess()
{
    // A child already reaped is left alone.
    if (started() && !m_status) {
        terminate();
        wait();
    }
    if (m_output >= 0)
        close(m_output);
}

std::optional<std::string> Subprocess::readLine(double limitSeconds)
{
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
    while (true) {
        // One read may bring several lines: from "a\nb\nc" this returns "a" and keeps "b\nc" for
        // later calls. A last line without a break stays in the buffer, where readToEnd() finds
        // it.
        if (auto end = m_buffered.find('\n'); end != std::string::npos) {
            std::string line = m_buffered.substr(0, end);
            m_buffered.erase(0, end + 1);
            return line;
        }
        // Computed anew on each pass, so the limit covers the whole line and not each chunk.
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        pollfd entry { m_output, POLLIN, 0 };
        if (left <= 0 || poll(&entry, 1, static_cast<int>(left)) <= 0)
            return std::nullopt;
        char chunk[512];
        auto count = read(m_output, chunk, sizeof chunk);
        if (count <= 0)
            return std::nullopt;
        m_buffered.append(chunk, static_cast<size_t>(count));
    }
}

Subprocess::Output Subprocess::readToEnd(double limitSeconds)
{
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
    Output output;
    while (!output.complete) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0)
            break;
        pollfd entry { m_output, POLLIN, 0 };
        const int ready = poll(&entry, 1, static_cast<int>(left));
        // A signal only interrupts the wait; the next pass polls for the time that remains.
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            break;
        char chunk[4096];
        const auto count = read(m_output, chunk, sizeof chunk);
        if (count < 0 && errno == EINTR)
            continue;
        // A read of zero bytes means that every writer has closed the pipe.
        if (count > 0)
            m_buffered.append(chunk, static_cast<size_t>(count));
        else
            output.complete = true;
    }
    // Includes what readLine() had left over. The clear() gives the moved-from string a known
    // state.
    output.text = std::move(m_buffered);
    m_buffered.clear();
    if (!output.complete)
        terminate();
    return output;
}

void Subprocess::terminate()
{
    // Once reaped, the process id may belong to another process, so no signal is sent.
    if (!started() || m_status)
        return;
    kill(m_pid, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + kTerminateGrace;
    // Checks every 10 ms, so a child that ends promptly does not cost the full grace period.
    while (!reap(false) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (!m_status) {
        kill(m_pid, SIGKILL);
        // Blocks, since SIGKILL cannot be ignored but the child still has to be collected.
        reap(true);
    }
}

int Subprocess::wait()
{
    if (!started())
        return -1;
    // Returns at once with the kept status when the child was reaped earlier, so repeated calls
    // agree.
    reap(true);
    return m_status.value_or(-1);
}

bool Subprocess::reap(bool block)
{
    // waitpid() reports a child's end only once, hence the kept status. With WNOHANG it gives 0
    // for a child still running, which leaves m_status empty; a failure is kept as -1, so callers
    // do not wait again.
    if (!m_status) {
        int status = 0;
        pid_t reaped = -1;
        do
            reaped = waitpid(m_pid, &status, block ? 0 : WNOHANG);
        while (reaped < 0 && errno == EINTR);
        if (reaped == m_pid)
            m_status = exitStatus(status);
        else if (reaped < 0)
            m_status = -1;
    }
    return m_status.has_value();
}

int Subprocess::run(const std::vector<std::string>& argv)
{
    // Waits without a time limit; a failed start also gives -1.
    pid_t pid = spawn(argv, -1);
    if (pid <= 0)
        return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return exitStatus(status);
}

} // namespace ruvo::test
