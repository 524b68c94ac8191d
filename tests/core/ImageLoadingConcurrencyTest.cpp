#include "core/CornerMasking.h"
#include "core/widgets/ImageLoading.h"
#include "support/MainLoop.h"
#include "support/Subprocess.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace ruvo;
using Mode = ui::ImageView::ContentMode;

// Screens' completion queues and other threads ask for images and masks while
// the main thread shows the view; the view is touched on the main thread
// only, and of a hundred downloads still running only the one asked for last
// may land. The sandbox runs as its own process, with the thread sanitizer's
// reports off (its HTTP library is not built for the sanitizer); it answers
// every address here with a JSON 404, which as an image clears the view.
TEST(ImageLoadingConcurrency, LoadsAskedForOnManyThreads)
{
    test::Subprocess server({ RUVO_SANDBOX_EXECUTABLE, "--port", "0", "--data", RUVO_SANDBOX_DATA_DIR }, { "TSAN_OPTIONS=report_bugs=0" });
    auto address = server.readLine(20);
    ASSERT_TRUE(address);

    auto view = std::make_shared<ui::ImageView>();
    view->setFrame({ 0, 0, 40, 40 });
    constexpr int threads = 4;
    constexpr int perThread = 25;
    std::atomic<bool> running = true;
    std::vector<std::thread> askers;
    for (int t = 0; t < threads; ++t) {
        askers.emplace_back([&, t] {
            for (int i = 0; i < perThread; ++i) {
                loadImage(view, *address + "/images/" + std::to_string(t) + "-" + std::to_string(i) + ".png", Mode::ScaleToFill);
                roundCorners(view, graphics::kAllCorners, i);
            }
        });
    }
    std::thread finisher([&] {
        for (auto& asker : askers)
            asker.join();
        running = false;
    });
    // The main thread shows the view meanwhile.
    while (running) {
        test::pump();
        (void)view->imageAddress();
        (void)view->layer().mask;
    }
    finisher.join();

    const std::string last = *address + "/images/last.png";
    loadImage(view, last, Mode::Center);
    ASSERT_TRUE(test::pumpUntil([&] { return view->contentMode() == Mode::Center; }, 30));
    EXPECT_EQ(view->imageAddress(), last);
    // Downloads asked for earlier and finishing now change nothing.
    test::settleRequests();
    EXPECT_EQ(view->contentMode(), Mode::Center);
    EXPECT_EQ(view->layer().mask->radius, perThread - 1);
}
