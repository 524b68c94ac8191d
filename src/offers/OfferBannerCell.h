#pragma once

#include "core/models/RuvoAppInfo.h"

#include <ruvo/platform/ui/TableViewCell.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo::graphics {
class Image;
}
namespace ruvo::ui {
class ImageView;
class LayoutConstraint;
}

namespace ruvo {

// What the two offer detail cells share: their copy of the app-info reply and
// the banner, whose height keeps the image's aspect ratio at the banner's width.
class OfferBannerCell : public ui::TableViewCell {
public:
    // The banner's height until its image has a size.
    static constexpr double kBannerHeight = 160;

    std::shared_ptr<ui::ImageView> mainImg;
    // The banner's height.
    std::shared_ptr<ui::LayoutConstraint> imgHeight;
    std::optional<RuvoAppInfo> jsonData;
    // The banner's address.
    std::string imgUrl;
    // The banner image fetched for sizing.
    std::shared_ptr<const graphics::Image> mainImage;

    // As high as its rows.
    graphics::Size intrinsicContentSize() const override;

protected:
    // The cell's views, top to bottom, across its width less the margins: a
    // label as high as its text wraps there, the banner as imgHeight says,
    // any other view as high as its frame; hidden ones left out.
    virtual std::vector<std::shared_ptr<ui::View>> rows() const = 0;
    void layoutSubviews() override;

    // Keeps `address` in imgUrl and fetches the image there. On the main
    // queue, while imgUrl is still that address (a reused cell may have moved
    // on), the image goes into mainImage and, when it has a size, imgHeight
    // becomes mainImg's width × its height ÷ its width. A fetch that brings
    // no image changes nothing. The cell is held weakly. Another address than
    // the one kept, or none, first drops the size of the banner before.
    void sizeBanner(const std::optional<std::string>& address);

private:
    std::vector<graphics::Rect> rowFrames() const;
};

} // namespace ruvo
