#pragma once

#include <functional>

namespace ruvo::test {

// Pumps the main run loop until `done` holds, for at most `limitSeconds` of
// real time; network completions arrive meanwhile on their own threads.
bool pumpUntil(const std::function<bool()>& done, double limitSeconds = 10);
// Runs every main-queue task that is ready.
void pump();

} // namespace ruvo::test
