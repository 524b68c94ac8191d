/*
 * Works out the size and pixels of 35 short texts on one thread, then has four threads draw and
 * measure them again while the main thread measures too. Once the threads start, those first
 * results are only read, so they need no lock.
 */
#include <ruvo/platform/graphics/GraphicsContext.h>
#include <ruvo/platform/graphics/Image.h>
#include <ruvo/platform/graphics/ImageRenderer.h>
#include <ruvo/platform/graphics/TextLayout.h>
#include <ruvo/platform/graphics/TextMeasurer.h>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace ruvo::graphics;

// Pictures are rendered on any thread while the main thread measures rows:
// the one font map and the kept sizes are shared, and every thread gets
// what it would get alone.
TEST(TextConcurrency, ThreadsMeasureAndDrawAsOneWouldAlone)
{
    const TextStyle style { .font = Font::named("Avenir Medium", 15), .numberOfLines = 2, .lineBreakMode = LineBreakMode::TruncatingTail };
    // The two digits repeat every 7 and every 5, so 35 indexes give 35 different texts, and index
    // 36 gives digits 1 and 1, as index 1 does.
    auto text = [](int i) { return "Offer " + std::to_string(i % 7) + ": earn \u20B9" + std::to_string(i % 5) + "00 on your next grocery order"; };
    auto picture = [&](int i) {
        const TextLayout layout(text(i), style, 150);
        return ImageRenderer(layout.size(), 2).image([&](GraphicsContext& context) { context.drawText(layout, {}); })->pixels();
    };
    std::vector<Size> sizes;
    std::vector<std::vector<std::uint32_t>> pictures;
    for (int i = 0; i < 35; ++i) {
        sizes.push_back(TextLayout(text(i), style, 150).size());
        pictures.push_back(picture(i));
    }

    std::atomic<int> mismatches { 0 };
    std::vector<std::thread> renderers;
    for (int worker = 0; worker < 4; ++worker) {
        // The worker number is captured by value, since the loop changes it while threads run.
        renderers.emplace_back([&, worker] {
            // Each thread starts one text further on; worker 3 runs 3 to 37, wrapping to 2.
            for (int i = worker; i < 35 + worker; ++i) {
                if (picture(i) != pictures[static_cast<std::size_t>(i % 35)])
                    ++mismatches;
                if (TextMeasurer::current().measure(text(i), style, 150) != sizes[static_cast<std::size_t>(i % 35)])
                    ++mismatches;
            }
        });
    }
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 35; ++i)
            EXPECT_EQ(TextMeasurer::current().measure(text(i), style, 150), sizes[static_cast<std::size_t>(i)]);
    }
    // Joined before the count is read; destroying an unjoined thread would end the process.
    for (auto& renderer : renderers)
        renderer.join();
    EXPECT_EQ(mismatches.load(), 0);
}
