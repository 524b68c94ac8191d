#include <ruvo/platform/dispatch/SerialQueue.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>

using namespace ruvo::dispatch;

namespace {

// A host object that owns a queue, as a host's service does.
struct QueueOwner {
    SerialQueue queue { "owner" };
    std::atomic<bool> destroyed = false;
};

} // namespace

// The last owner of a queue is a task on it: the queue is destroyed on its
// own thread, which finishes that task, runs what was queued behind it, and
// ends reading nothing freed (AddressSanitizer would report it).
TEST(SerialQueue, DestroyedByItsOwnTaskItsThreadEndsOnItsOwn)
{
    std::promise<void> queuedBehind;
    std::promise<bool> ranBehind;
    auto owner = std::make_shared<QueueOwner>();
    auto& queue = owner->queue;
    std::weak_ptr<QueueOwner> watch = owner;
    queue.async([owner = std::move(owner), queued = queuedBehind.get_future().share()] {
        // The task behind this one is queued before the queue goes.
        queued.wait();
    });
    queue.async([&ranBehind, watch] { ranBehind.set_value(watch.expired()); });
    queuedBehind.set_value();
    auto behind = ranBehind.get_future();
    ASSERT_EQ(behind.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_TRUE(behind.get()) << "the queue was destroyed by its first task";
}
