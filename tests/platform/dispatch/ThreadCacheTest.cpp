/*
 * Checks per-thread cached values both while a thread runs and while its thread_locals are being
 * destroyed. Each test starts a short-lived thread that declares an AtThreadEnd before touching a
 * cache, then hands it a callback that asks again during teardown. Results go into locals of the
 * test body, which are read only after join().
 */
#include <ruvo/platform/dispatch/ThreadCache.h>
#include <ruvo/platform/graphics/GraphicsContext.h>
#include <ruvo/platform/graphics/Image.h>
#include <ruvo/platform/graphics/ImageRenderer.h>
#include <ruvo/platform/graphics/TextMeasurer.h>
#include <ruvo/platform/text/DateFormatter.h>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

using namespace ruvo;

namespace {

struct CachedCount {
    int count = 0;
};

// Made before anything else of its thread, so its destructor runs last of
// the thread's thread_locals: as a host global's destructor runs on the
// main thread after the main thread's thread_locals are gone.
struct AtThreadEnd {
    std::function<void()> work;
    ~AtThreadEnd()
    {
        // Calling an empty std::function throws, and an exception leaving a destructor would
        // terminate the process.
        if (work)
            work();
    }
};

} // namespace

TEST(ThreadCache, EachThreadHasItsOwnValueAndAFallbackOnceItIsGone)
{
    CachedCount fallback;
    auto& mine = dispatch::ThreadCache<CachedCount>::get(fallback);
    mine.count = 7;
    EXPECT_EQ(&dispatch::ThreadCache<CachedCount>::get(fallback), &mine);
    EXPECT_NE(&mine, &fallback);

    bool fresh = false;
    bool fellBack = false;
    std::thread([&] {
        thread_local AtThreadEnd atEnd;
        CachedCount theirs;
        // A value shared between threads would show the main thread's 7 here, not 0.
        fresh = dispatch::ThreadCache<CachedCount>::get(theirs).count == 0;
        dispatch::ThreadCache<CachedCount>::get(theirs).count = 1;
        // Runs after this lambda has returned, when `theirs` is gone, so it brings its own
        // fallback.
        atEnd.work = [&] {
            CachedCount late;
            fellBack = &dispatch::ThreadCache<CachedCount>::get(late) == &late;
        };
    }).join();
    EXPECT_TRUE(fresh);
    EXPECT_TRUE(fellBack);
    // Still 7 although the other thread stored 1 in its value.
    EXPECT_EQ(mine.count, 7);
}

// What keeps a cache per thread does the same work, and reads nothing freed,
// when it is asked again after the thread's thread_locals were destroyed.
TEST(ThreadCache, TheCachingServicesServeTheThreadsLastDestructors)
{
    const std::vector<std::pair<const char*, std::function<std::string()>>> uses {
        { "a date formatted", [] {
             text::DateFormatter formatter("yyyy-MM-dd HH:mm");
             // With a fixed zone and instant, both passes should give 2023-11-14 22:13.
             formatter.setTimeZone("UTC");
             return formatter.format(text::Date(std::chrono::milliseconds(1700000000000)));
         } },
        { "a text measured", [] {
             const auto size = graphics::TextMeasurer::current().measure("The rewards of the week", {}, 120);
             return std::to_string(size.width) + " x " + std::to_string(size.height);
         } },
        { "a shadow drawn", [] {
             return graphics::ImageRenderer({ 24, 24 }).image([](graphics::GraphicsContext& context) {
                 context.drawWithShadow({ 4, 4, 12, 12 }, { graphics::Color::black(), 0.5, { 0, 2 }, 3 },
                     [](graphics::GraphicsContext& body) { body.fillRect({ 4, 4, 12, 12 }); });
             })->pngData();
         } },
    };
    std::vector<std::string> during(uses.size());
    std::vector<std::string> atEnd(uses.size());
    std::thread([&] {
        thread_local AtThreadEnd last;
        // This pass uses the caches after `last` is constructed, so thread_locals first made here
        // are destroyed before it.
        for (std::size_t i = 0; i < uses.size(); ++i)
            during[i] = uses[i].second();
        last.work = [&] {
            for (std::size_t i = 0; i < uses.size(); ++i)
                atEnd[i] = uses[i].second();
        };
    }).join();
    for (std::size_t i = 0; i < uses.size(); ++i) {
        SCOPED_TRACE(uses[i].first);
        // Two empty strings would compare equal below and prove nothing.
        EXPECT_FALSE(during[i].empty());
        EXPECT_EQ(atEnd[i], during[i]);
    }
}
