#pragma once

#include <ruvo/platform/ui/ImageView.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ruvo::graphics {
class Image;
}

namespace ruvo {

// Loads the image at `address` into the image view: a plain GET on the
// shared session, no headers of the SDK's own, no cache of its own. The view
// remembers `address` as the last one asked for (on the main queue, in call
// order), so that an earlier download still running, as in a reused cell,
// cannot overwrite it; a view given another address than the one it shows
// drops its picture at once rather than show another row's until the new one
// arrives. Text that is no URL (empty included) starts nothing and leaves
// the view empty. Any thread; the view is touched on the main queue only.
void loadImage(const std::shared_ptr<ui::ImageView>& view, const std::string& address, ui::ImageView::ContentMode mode);
// The same for an address a reply may leave out: none empties the view.
void loadImage(const std::shared_ptr<ui::ImageView>& view, const std::optional<std::string>& address,
    ui::ImageView::ContentMode mode);

// Shows no picture in the view and forgets the address asked for last, so
// that no download asked for earlier (queued or running) can still set one,
// as in a reused cell whose new content has no picture. Main thread.
void clearImage(const std::shared_ptr<ui::ImageView>& view);

// The end of a download of `address`: on the main queue, unless the view has
// gone or has been asked for another address since, the content mode is set
// and the image becomes the one decoded from the data, none when the data is
// no image; views showing the same picture share one bitmap
// (graphics::DecodedImages). No data (a transport error) or empty data leaves
// the image as it is. Any thread.
void applyDownloadedImage(const std::weak_ptr<ui::ImageView>& view, const std::string& address,
    const std::optional<std::string>& data, ui::ImageView::ContentMode mode);

// Downloads the image at `address` as loadImage does and decodes it off the
// main thread, for a screen that needs the picture itself (its size) rather
// than a view showing it. `done` runs on the main queue with the image, or
// with null when the text is no URL, nothing arrived or the data is no
// image. Any thread.
void fetchImage(const std::string& address, std::function<void(std::shared_ptr<const graphics::Image> image)> done);

} // namespace ruvo
