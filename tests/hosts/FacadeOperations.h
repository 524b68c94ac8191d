#pragma once

// Every public operation of the facade, each called once with arguments a
// host would pass: for the tests that run them all where one must be
// refused (a forked child's), or all at once (a parent's flat out).

#include <ruvo/Ruvo.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace ruvo::ui {
class NavigationController;
}

namespace ruvo::test::host {

// What one call answered. Every completion handed out must have been called
// once, with false, on the calling thread, before the call returned, and
// every result must have been a failure result, for the call to count as
// refused at once. Completions may outlive it: a call not refused answers
// later, on another thread.
class Answers {
public:
    Answers();

    Completion done();
    TextCompletion text();
    TextsCompletion texts();
    NumberCompletion number();
    NumbersCompletion numbers();
    LeaderboardCompletion leaderboard();
    // A getter's result, and whether it is the failure result.
    void result(bool failure);

    bool refusedAtOnce() const;

private:
    struct State {
        std::thread::id caller = std::this_thread::get_id();
        std::atomic<int> handed = 0;
        std::atomic<int> answered = 0;
        std::atomic<int> wrong = 0;
        void answer(bool ok);
    };
    std::shared_ptr<State> m_state;
};

struct OperationCall {
    Ruvo& sdk;
    Answers& answers;
    // Shown on the host's key window.
    std::shared_ptr<ui::NavigationController> navigationController;
};

struct Operation {
    // Its message name (Ruvo::perform), or for a static one or perform
    // itself, its name.
    const char* name;
    void (*call)(OperationCall& call);
};

const std::vector<Operation>& facadeOperations();

} // namespace ruvo::test::host
