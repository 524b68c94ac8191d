#include "core/widgets/ImageLoading.h"
#include "support/MainLoop.h"
#include "support/Fetch.h"
#include "support/SandboxTest.h"

#include <ruvo/platform/graphics/DecodedImages.h>
#include <ruvo/platform/graphics/Image.h>
#include <ruvo/platform/net/URLSession.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

using namespace ruvo;
using Mode = ui::ImageView::ContentMode;

namespace {

class ImageLoading : public test::SandboxTest {
protected:
    std::shared_ptr<ui::ImageView> view = std::make_shared<ui::ImageView>();
};

} // namespace

TEST_F(ImageLoading, SetsTheDownloadedImageOnTheMainQueue)
{
    servePicture("/images/reward.png", { 4, 4 });
    loadImage(view, url("/images/reward.png"), Mode::ScaleAspectFit);

    ASSERT_TRUE(sandbox().waitForRequest("GET", "/images/reward.png", 10));
    // The download ends and hands the picture to the main queue, not run meanwhile.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!net::URLSession::shared().isIdle() && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(net::URLSession::shared().isIdle());
    EXPECT_FALSE(view->image()) << "set before the main queue ran";
    ASSERT_TRUE(test::pumpUntil([this] { return view->image() != nullptr; }));
    EXPECT_EQ(view->image()->pixelWidth(), 4);
    EXPECT_EQ(view->contentMode(), Mode::ScaleAspectFit);

    const auto request = sandbox().requests().back();
    for (const char* header : { "X-Key", "X-App-Data", "X-EXT-UID" })
        EXPECT_EQ(request.header(header), "") << "no header of the SDK's own: " << header;
}

TEST_F(ImageLoading, AnErrorPageClearsTheImageAFailedTransferOfTheSameAddressKeepsIt)
{
    servePicture("/images/first.png", { 2, 2 });
    loadImage(view, url("/images/first.png"), Mode::ScaleToFill);
    ASSERT_TRUE(test::pumpUntil([this] { return view->image() != nullptr; }));

    sandbox().script("GET", "/images/missing.png", { .status = 404, .body = "<html><body>Not Found</body></html>", .headers = { { "Content-Type", "text/html" } } });
    loadImage(view, url("/images/missing.png"), Mode::Center);
    ASSERT_TRUE(sandbox().waitForRequest("GET", "/images/missing.png", 10));
    ASSERT_TRUE(test::pumpUntil([this] { return view->contentMode() == Mode::Center; }));
    EXPECT_FALSE(view->image());

    // The same address again, as a screen refilled with the same content asks:
    // the picture stays while it loads, and stays when nothing comes.
    loadImage(view, url("/images/first.png"), Mode::ScaleToFill);
    ASSERT_TRUE(test::pumpUntil([this] { return view->image() != nullptr; }));
    sandbox().script("GET", "/images/first.png", { .status = 200, .body = "" });
    sandbox().clearRequests();
    loadImage(view, url("/images/first.png"), Mode::ScaleAspectFill);
    ASSERT_TRUE(test::pumpUntil([this] { return view->contentMode() == Mode::ScaleAspectFill; }));
    EXPECT_TRUE(view->image());
    EXPECT_EQ(sandbox().requests().size(), 1u);

    // Another address that brings nothing: the old picture is not kept for it.
    loadImage(view, "http://127.0.0.1:" + std::to_string(test::closedPort()) + "/x.png", Mode::ScaleToFill);
    ASSERT_TRUE(test::pumpUntil([this] { return view->contentMode() == Mode::ScaleToFill; }));
    EXPECT_FALSE(view->image());
}

TEST_F(ImageLoading, TheLastRequestedAddressWins)
{
    // The first download finishes last, as a reused cell's earlier row would.
    servePicture("/images/earlier-row.png", { 2, 2 }, "earlier row");
    servePicture("/images/this-row.png", { 3, 3 });
    loadImage(view, url("/images/earlier-row.png"), Mode::ScaleToFill);
    loadImage(view, url("/images/this-row.png"), Mode::ScaleAspectFit);
    ASSERT_TRUE(test::pumpUntil([this] { return view->image() != nullptr; }));
    sandbox().release("earlier row");
    test::settleRequests();
    ASSERT_TRUE(view->image());
    EXPECT_EQ(view->image()->pixelWidth(), 3);
    EXPECT_EQ(view->contentMode(), Mode::ScaleAspectFit);
    EXPECT_EQ(view->imageAddress(), url("/images/this-row.png"));

    // A new address takes the old picture away at once: a reused row never
    // shows another row's picture while its own loads.
    servePicture("/images/next-row.png", { 4, 4 }, "next row");
    loadImage(view, url("/images/next-row.png"), Mode::ScaleToFill);
    test::pump();
    EXPECT_FALSE(view->image()) << "before its download landed";
    sandbox().release("next row");
    ASSERT_TRUE(test::pumpUntil([this] { return view->image() != nullptr; }));

    // A row without a picture, whichever way it says so: the view is emptied,
    // the earlier download dropped, and nothing is asked for.
    const std::optional<std::string> noAddress[] = { std::nullopt, "", "not an address" };
    for (const auto& address : noAddress) {
        SCOPED_TRACE(address.value_or("(absent)"));
        // Lands once the view was emptied.
        const auto slow = "slow for " + address.value_or("(absent)");
        servePicture("/images/slow.png", { 5, 5 }, slow);
        loadImage(view, url("/images/next-row.png"), Mode::ScaleToFill);
        ASSERT_TRUE(test::pumpUntil([this] { return view->image() != nullptr; }));
        test::settleRequests();
        sandbox().clearRequests();
        loadImage(view, url("/images/slow.png"), Mode::Center);
        loadImage(view, address, Mode::Center);
        test::pump();
        sandbox().release(slow);
        test::settleRequests();
        EXPECT_FALSE(view->image());
        ASSERT_EQ(sandbox().requests().size(), 1u);
        EXPECT_EQ(sandbox().requests()[0].path, "/images/slow.png");
    }
}

TEST_F(ImageLoading, ADownloadKeepsNoViewAlive)
{
    servePicture("/images/late.png", { 2, 2 }, "late");
    std::weak_ptr<ui::ImageView> watch = view;
    loadImage(view, url("/images/late.png"), Mode::ScaleToFill);
    view.reset();
    test::pump();
    EXPECT_TRUE(watch.expired());
    sandbox().release("late");
    test::settleRequests();
}

TEST_F(ImageLoading, FetchHandsTheDecodedPictureOrNullToTheMainQueue)
{
    servePicture("/images/banner.png", { 6, 6 });
    sandbox().script("GET", "/images/page.html", { .status = 200, .body = "<html></html>", .headers = { { "Content-Type", "text/html" } } });
    struct Case {
        std::string address;
        int width; // 0: no image
    };
    const Case cases[] = {
        { url("/images/banner.png"), 6 },
        { url("/images/page.html"), 0 },
        { "http://127.0.0.1:1/none.png", 0 },
        { "not a url", 0 },
        { "", 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        std::optional<std::shared_ptr<const graphics::Image>> fetched;
        std::thread::id doneOn;
        fetchImage(c.address, [&](std::shared_ptr<const graphics::Image> image) {
            doneOn = std::this_thread::get_id();
            fetched = std::move(image);
        });
        EXPECT_FALSE(fetched) << "never within the call";
        ASSERT_TRUE(test::pumpUntil([&] { return fetched.has_value(); }));
        EXPECT_EQ(doneOn, std::this_thread::get_id());
        EXPECT_EQ(*fetched ? (*fetched)->pixelWidth() : 0, c.width);
    }
}

TEST_F(ImageLoading, ViewsShowingOnePictureShareItsBitmapUntilNoneShowsIt)
{
    auto& decoded = graphics::DecodedImages::shared();
    const auto entriesBefore = decoded.size();
    // Two addresses of the same bytes, as a sample's cards name one picture
    // under one address and a copy of it under another.
    servePicture("/images/card.png", { 5, 5 });
    servePicture("/images/card-copy.png", { 5, 5 });
    std::vector<std::shared_ptr<ui::ImageView>> views;
    for (const char* path : { "/images/card.png", "/images/card.png", "/images/card-copy.png" }) {
        views.push_back(std::make_shared<ui::ImageView>());
        loadImage(views.back(), url(path), Mode::ScaleAspectFit);
    }
    std::shared_ptr<const graphics::Image> fetched;
    fetchImage(url("/images/card.png"), [&](std::shared_ptr<const graphics::Image> image) { fetched = std::move(image); });
    ASSERT_TRUE(test::pumpUntil([&] {
        return fetched && std::all_of(views.begin(), views.end(), [](const auto& view) { return view->image() != nullptr; });
    }));
    for (const auto& view : views)
        EXPECT_EQ(view->image(), fetched) << "one bitmap for the picture";
    EXPECT_EQ(decoded.size(), entriesBefore + 1);
    EXPECT_EQ(sandbox().requests().size(), 4u) << "every load downloads";

    // Shown again after a reload: the bitmap the views show already.
    loadImage(views[0], url("/images/card.png"), Mode::ScaleToFill);
    ASSERT_TRUE(test::pumpUntil([&] { return views[0]->contentMode() == Mode::ScaleToFill; }));
    EXPECT_EQ(views[0]->image(), fetched);

    // What nothing shows any more is let go, entry and all.
    std::weak_ptr<const graphics::Image> bitmap = fetched;
    fetched.reset();
    views.clear();
    EXPECT_TRUE(bitmap.expired());
    EXPECT_EQ(decoded.size(), entriesBefore);
}
