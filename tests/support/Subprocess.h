#pragma once

#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace ruvo::test {

// A child process started from an argument vector (no shell), its standard
// output readable line by line. The destructor ends it (terminate) if it still
// runs.
class Subprocess {
public:
    // What it wrote, read to the end of its output or to a time limit.
    struct Output {
        std::string text;
        // False: the time limit came first.
        bool complete = false;
    };

    // `environment` entries ("NAME=value") are added to this process's own.
    explicit Subprocess(const std::vector<std::string>& argv, const std::vector<std::string>& environment = {});
    ~Subprocess();
    Subprocess(const Subprocess&) = delete;
    Subprocess& operator=(const Subprocess&) = delete;

    bool started() const { return m_pid > 0; }
    // The next line of its output without the line break; nothing at its end
    // or after `limitSeconds`.
    std::optional<std::string> readLine(double limitSeconds);
    // Its output from here to the end, within `limitSeconds` of real time
    // in all. Past the limit it is ended (terminate) rather than left
    // blocked on a pipe nobody reads.
    Output readToEnd(double limitSeconds);
    // Asks it to end (SIGTERM) and reaps it; one still running after a short
    // grace period is killed (SIGKILL).
    void terminate();
    // Its exit status, or -1 when it did not exit normally.
    int wait();

    // Runs to the end with its output discarded; its exit status.
    static int run(const std::vector<std::string>& argv);

private:
    // Reaps it when it has ended, or, when `block`, once it ends; whether it
    // has been reaped.
    bool reap(bool block);

    pid_t m_pid = -1;
    int m_output = -1;
    std::string m_buffered;
    std::optional<int> m_status;
};

} // namespace ruvo::test
