/*
 * Downloads images for views and callbacks. loadImage queues a block that records the address on
 * the view and then starts the request; applyDownloadedImage decodes the reply where it arrives
 * and queues a second block, which sets the picture if the recorded address is still the same. The
 * loads of one view meet in that address, and the order of the main queue keeps it right.
 * fetchImage has no view, so it needs no such check.
 */
#include "core/widgets/ImageLoading.h"

#include <ruvo/platform/dispatch/MainQueue.h>
#include <ruvo/platform/graphics/DecodedImages.h>
#include <ruvo/platform/graphics/Image.h>
#include <ruvo/platform/net/URLSession.h>

namespace ruvo {

void loadImage(const std::shared_ptr<ui::ImageView>& view, const std::string& address, ui::ImageView::ContentMode mode)
{
    const auto url = address.empty() ? std::nullopt : net::URL::parse(address);
    // Held weakly throughout: a download keeps no screen alive, and a view is
    // never let go of on the session's queue.
    std::weak_ptr<ui::ImageView> weak = view;
    // Queued before the task starts, so this address is on the view by the time the download's own
    // block compares it.
    dispatch::MainQueue::async([weak, address, usable = url.has_value()] {
        auto target = weak.lock();
        // The same usable address keeps its picture on show, though the request below is sent
        // again. Unusable text goes on: recording it makes earlier downloads fail their
        // comparison, and the view is emptied.
        if (!target || (usable && target->imageAddress() == address))
            return;
        target->setImageAddress(address);
        target->setImage(nullptr);
    });
    if (!url)
        return;
    auto task = net::URLSession::shared().dataTask(net::URLRequest(*url),
        [weak, address, mode](std::optional<std::string> data, std::optional<net::URLResponse>, std::optional<net::URLError>) {
            applyDownloadedImage(weak, address, data, mode);
        });
    task->resume();
}

void loadImage(const std::shared_ptr<ui::ImageView>& view, const std::optional<std::string>& address,
    ui::ImageView::ContentMode mode)
{
    loadImage(view, address.value_or(""), mode);
}

void clearImage(const std::shared_ptr<ui::ImageView>& view)
{
    // Done at once, so that the old picture is gone when the call returns, and again from the
    // queue. A loadImage called after this queues its block behind that one, so its address
    // stands.
    view->setImageAddress("");
    view->setImage(nullptr);
    // After any address that loadImage queued before, and any download it
    // handed over meanwhile.
    dispatch::MainQueue::async([weak = std::weak_ptr<ui::ImageView>(view)] {
        if (auto target = weak.lock()) {
            target->setImageAddress("");
            target->setImage(nullptr);
        }
    });
}

void applyDownloadedImage(const std::weak_ptr<ui::ImageView>& view, const std::string& address,
    const std::optional<std::string>& data, ui::ImageView::ContentMode mode)
{
    const bool arrived = data && !data->empty();
    // Decoded here, off the main thread, unless a view still shows the same
    // picture: its bitmap is shared, being immutable.
    auto image = arrived ? graphics::DecodedImages::shared().decode(*data) : nullptr;
    dispatch::MainQueue::async([view, address, arrived, image = std::move(image), mode] {
        auto target = view.lock();
        if (!target || target->imageAddress() != address)
            return;
        target->setContentMode(mode);
        if (arrived)
            target->setImage(image);
    });
}

void fetchImage(const std::string& address, std::function<void(std::shared_ptr<const graphics::Image> image)> done)
{
    // Both outcomes, an unusable address and a finished download, go through here, so `done` does
    // not run inside the fetchImage call even when the failure is known at once.
    auto handOver = [done = std::move(done)](std::shared_ptr<const graphics::Image> image) {
        dispatch::MainQueue::async([done, image = std::move(image)] { done(image); });
    };
    const auto url = address.empty() ? std::nullopt : net::URL::parse(address);
    if (!url) {
        handOver(nullptr);
        return;
    }
    auto task = net::URLSession::shared().dataTask(net::URLRequest(*url),
        [handOver = std::move(handOver)](std::optional<std::string> data, std::optional<net::URLResponse>,
            std::optional<net::URLError>) {
            handOver(data && !data->empty() ? graphics::DecodedImages::shared().decode(*data) : nullptr);
        });
    task->resume();
}

} // namespace ruvo
