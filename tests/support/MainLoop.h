#pragma once

#include <cstddef>
#include <functional>

namespace ruvo::test {

// Pumps the main run loop until `done` holds, for at most `limitSeconds` of
// real time; network completions arrive meanwhile on their own threads.
bool pumpUntil(const std::function<bool()>& done, double limitSeconds = 10);
// Runs every main-queue task that is ready; whether there was one.
bool pump();
// Pumps until every request set off so far, and what its completion set off
// in turn (a reply's pictures, a chain of pages), has ended and been applied;
// all but `held` of them, whose replies the sandbox holds until the test
// releases them. Fails the test when they have not within `limitSeconds` in
// all: a test must not go on to assert on a screen still loading.
void settleRequests(std::size_t held = 0, double limitSeconds = 30);
// The same without failing the test; whether they settled. When not, the
// count of requests on their way or whose completion has not run.
bool settle(std::size_t held, double limitSeconds, std::size_t* unsettledLeft = nullptr);

} // namespace ruvo::test
