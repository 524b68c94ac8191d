#include <ruvo/Guarded.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>

namespace {

// Reads the guarded value it lives in when it is destroyed, as a listener's
// destructor may read the configuration.
struct ReadsOnDestruction {
    const ruvo::Guarded<std::shared_ptr<ReadsOnDestruction>>* owner;
    bool* sawValue;
    ~ReadsOnDestruction() { *sawValue = owner->get() != nullptr; }
};

} // namespace

TEST(Guarded, ReplacedValueIsReleasedOutsideTheLock)
{
    ruvo::Guarded<std::shared_ptr<ReadsOnDestruction>> guarded;
    bool sawValue = false;
    guarded.set(std::make_shared<ReadsOnDestruction>(ReadsOnDestruction { &guarded, &sawValue }));
    guarded.set(nullptr); // would deadlock if the old value died under the lock
    EXPECT_FALSE(sawValue);
}

TEST(Guarded, ModifyChangesInPlaceAndReturnsTheResult)
{
    ruvo::Guarded<std::string> guarded { "ab" };
    auto size = guarded.modify([](std::string& value) {
        value += "c";
        return value.size();
    });
    EXPECT_EQ(size, 3u);
    EXPECT_EQ(guarded.get(), "abc");
}

// The facade's statics are read by replies landing while the process ends and
// by hosts' globals' destructors: none is ever destroyed, and none needs a
// constructor to run before main (a compiler that cannot constant-evaluate
// std::string still constant-initialises them).
static_assert(std::is_trivially_destructible_v<ruvo::Guarded<std::string>>);
static_assert(std::is_trivially_destructible_v<ruvo::Guarded<std::shared_ptr<int>>>);

namespace {
constinit ruvo::Guarded<std::string> emptyAtStart;
}

TEST(Guarded, AnEmptyOneIsMadeOnFirstUse)
{
    EXPECT_EQ(emptyAtStart.get(), "");
    emptyAtStart.set(std::string(100, 'x')); // on the heap, kept for the process
    EXPECT_EQ(emptyAtStart.get().size(), 100u);
}
