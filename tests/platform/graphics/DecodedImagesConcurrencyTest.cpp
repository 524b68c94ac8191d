#include <ruvo/platform/graphics/Color.h>
#include <ruvo/platform/graphics/DecodedImages.h>
#include <ruvo/platform/graphics/GraphicsContext.h>
#include <ruvo/platform/graphics/Image.h>
#include <ruvo/platform/graphics/ImageRenderer.h>

#include <gtest/gtest.h>

#include <atomic>
#include <barrier>
#include <thread>
#include <vector>

using namespace ruvo::graphics;

namespace {

std::string shadePng(int shade)
{
    return ImageRenderer({ 8, 8 }).image([&](GraphicsContext& context) {
        context.setFillColor(Color::fromRGB(shade, shade, shade));
        context.fillRect({ 0, 0, 8, 8 });
    })->pngData();
}

} // namespace

// Downloads end on the session's queue while other threads decode the same
// pictures and views let theirs go on the main thread: every thread asking
// for a picture at the same time gets the one bitmap, and whatever is let
// go, wherever, leaves no entry behind.
TEST(DecodedImagesConcurrency, ThreadsAskingAtOnceShareOneBitmapAndLeaveNothing)
{
    DecodedImages images;
    std::vector<std::string> pictures;
    for (int shade = 0; shade < 4; ++shade)
        pictures.push_back(shadePng(shade * 60));

    constexpr int kAskers = 4;
    constexpr int kRounds = 200;
    using Held = std::vector<std::shared_ptr<const Image>>;
    std::barrier together(kAskers);
    std::vector<Held> held(kAskers, Held(kRounds));
    std::atomic<int> wrong { 0 };
    std::vector<std::thread> askers;
    for (int t = 0; t < kAskers; ++t) {
        askers.emplace_back([&, t] {
            for (int round = 0; round < kRounds; ++round) {
                together.arrive_and_wait();
                auto image = images.decode(pictures[static_cast<std::size_t>(round) % pictures.size()]);
                if (!image || image->pixelWidth() != 8)
                    ++wrong;
                // The even rounds' pictures stay shown; the odd rounds' are
                // let go at once, while other threads may still ask for them.
                if (round % 2 == 0)
                    held[static_cast<std::size_t>(t)][static_cast<std::size_t>(round)] = std::move(image);
            }
        });
    }
    for (auto& asker : askers)
        asker.join();

    EXPECT_EQ(wrong.load(), 0);
    for (int round = 0; round < kRounds; round += 2) {
        const auto& first = held[0][static_cast<std::size_t>(round % 4)];
        for (const auto& thread : held)
            EXPECT_EQ(thread[static_cast<std::size_t>(round)], first) << "round " << round;
    }
    EXPECT_EQ(images.size(), 2u) << "the pictures still shown";
    held.clear();
    EXPECT_EQ(images.size(), 0u);
}
