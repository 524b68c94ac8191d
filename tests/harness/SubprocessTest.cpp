#include "support/Subprocess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace ruvo;

namespace {

// How long `end` takes to end a child.
template<typename End>
double secondsToEnd(End end)
{
    const auto start = std::chrono::steady_clock::now();
    end();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A shell that says "ready" once its handling of SIGTERM is in place, then
// waits half a minute.
std::vector<std::string> shell(const std::string& onTerm)
{
    return { "sh", "-c", onTerm + "echo ready; exec sleep 30" };
}

} // namespace

// The grace period (three seconds) and the margin a loaded machine needs,
// well short of the half minute a child that is never killed runs on.
constexpr double kEndedWithinSeconds = 15;

TEST(Subprocess, TerminateEndsTheChildWithinAGracePeriodWhateverItDoesWithSIGTERM)
{
    const struct {
        const char* child;
        std::vector<std::string> argv;
        int status;
    } cases[] = {
        { "ends on it", shell(""), -1 },
        // Not killed: its handler runs once the sleep it waits on ends.
        { "handles it", { "sh", "-c", "trap 'exit 3' TERM; echo ready; while :; do sleep 0.05; done" }, 3 },
        // Killed once the grace period has passed.
        { "ignores it", shell("trap '' TERM; "), -1 },
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.child);
        test::Subprocess child(each.argv);
        ASSERT_TRUE(child.started());
        ASSERT_EQ(child.readLine(10), std::optional<std::string>("ready"));
        int status = 0;
        EXPECT_LT(secondsToEnd([&] {
            child.terminate();
            status = child.wait();
        }),
            kEndedWithinSeconds);
        EXPECT_EQ(status, each.status);
    }
}

TEST(Subprocess, TheDestructorEndsAChildThatIgnoresSIGTERM)
{
    auto child = std::make_unique<test::Subprocess>(shell("trap '' TERM; "));
    ASSERT_TRUE(child->started());
    ASSERT_EQ(child->readLine(10), std::optional<std::string>("ready"));
    EXPECT_LT(secondsToEnd([&] { child.reset(); }), kEndedWithinSeconds);
}
