#pragma once

#include <cstddef>
#include <functional>

namespace ruvo::test {

// Pumps the main run loop until `done` holds, for at most `limitSeconds` of
// real time; network completions arrive meanwhile on their own threads.
bool pumpUntil(const std::function<bool()>& done, double limitSeconds = 10);
// Runs every main-queue task that is ready.
void pump();
// Pumps until every request set off so far, and what its completion set off
// in turn (a reply's pictures), has ended and been applied; all but `held`
// of them, whose replies the sandbox holds until the test releases them.
void settleRequests(std::size_t held = 0);

} // namespace ruvo::test
