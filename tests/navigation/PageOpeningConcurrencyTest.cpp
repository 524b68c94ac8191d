#include "support/MainLoop.h"
#include "support/ProcessState.h"
#include "support/WindowHost.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/ui/NavigationController.h>

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

using namespace ruvo;

// Network completions and timers call the storyboard forms from their own
// threads: the segment is stored there, the push happens on the main thread.
TEST(PageOpeningConcurrency, StoryboardFormsFromWorkerThreadsPushOnTheMainThread)
{
    test::ProcessState restored(Ruvo::sharedInstance());
    auto& ruvo = Ruvo::sharedInstance();
    test::WindowHost host;
    constexpr int kThreads = 4;
    constexpr int kCalls = 5;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&ruvo, t] {
            for (int i = 0; i < kCalls; ++i) {
                ruvo.openOffersPage("seg-" + std::to_string(t));
                ruvo.openRuvoChallengesPage(t * kCalls + i);
            }
        });
    }
    // The main thread keeps turning meanwhile, as a host's would.
    test::pumpUntil([&] { return host.navigation->viewControllers().size() == 1 + 2 * kThreads * kCalls; });
    for (auto& thread : threads)
        thread.join();
    test::pump();

    EXPECT_EQ(host.navigation->viewControllers().size(), 1u + 2 * kThreads * kCalls);
    EXPECT_EQ(Ruvo::SEGMENT_ID.get().rfind("seg-", 0), 0u);
}
