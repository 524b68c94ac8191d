#include "offers/OfferBannerCell.h"

#include "platform/dispatch/MainQueue.h"
#include "platform/graphics/Image.h"
#include "platform/net/URLSession.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutConstraint.h"

namespace ruvo {

void OfferBannerCell::sizeBanner(const std::string& address)
{
    imgUrl = address;
    const auto url = net::URL::parse(address);
    if (!url)
        return;
    auto weak = std::weak_ptr(std::static_pointer_cast<OfferBannerCell>(shared_from_this()));
    auto task = net::URLSession::shared().dataTask(net::URLRequest(*url),
        [weak, address](std::optional<std::string> data, std::optional<net::URLResponse>, std::optional<net::URLError>) {
            // Decoded here, off the main thread; an image may cross threads.
            auto image = data ? graphics::Image::decode(*data) : nullptr;
            if (!image)
                return;
            dispatch::MainQueue::async([weak, address, image = std::move(image)] {
                auto cell = weak.lock();
                if (!cell || cell->imgUrl != address)
                    return;
                cell->mainImage = image;
                const auto size = image->size();
                if (size.width > 0 && size.height > 0 && cell->imgHeight && cell->mainImg)
                    cell->imgHeight->setConstant(cell->mainImg->frame().size.width * size.height / size.width);
            });
        });
    task->resume();
}

} // namespace ruvo
