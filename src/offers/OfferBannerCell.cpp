/*
 * Stacks a detail cell's visible rows and fits the banner's height to its picture. rowFrames does
 * the measuring for both the cell's own height and the placing of the rows, so the two agree.
 * sizeBanner changes imgHeight, at once or when a fetch ends, and the next measuring picks the new
 * height up.
 */
#include "offers/OfferBannerCell.h"

#include "core/widgets/ImageLoading.h"

#include <ruvo/platform/graphics/Image.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/LayoutConstraint.h>

#include <algorithm>
#include <limits>

namespace ruvo {

namespace {

constexpr double kBannerMargin = 16;
constexpr double kGap = 8;

} // namespace

graphics::Size OfferBannerCell::intrinsicContentSize() const
{
    const auto frames = rowFrames();
    return { bounds().width(), frames.empty() ? 0 : frames.back().maxY() + kBannerMargin };
}

void OfferBannerCell::layoutSubviews()
{
    const auto frames = rowFrames();
    std::size_t next = 0;
    for (const auto& row : rows()) {
        // This test must stay the same as the one in rowFrames: frames has no entry for a null or
        // hidden row, so a different filter would shift the frames or run past the end.
        if (row && !row->isHidden())
            row->setFrame(frames[next++]);
    }
}

std::vector<graphics::Rect> OfferBannerCell::rowFrames() const
{
    const double width = std::max(0.0, bounds().width() - 2 * kBannerMargin);
    std::vector<graphics::Rect> frames;
    double y = kBannerMargin;
    for (const auto& row : rows()) {
        if (!row || row->isHidden())
            continue;
        double height = row->frame().height();
        if (row == mainImg && imgHeight)
            height = imgHeight->constant();
        else if (auto label = std::dynamic_pointer_cast<ui::Label>(row))
            height = label->sizeThatFits({ width, std::numeric_limits<double>::max() }).height;
        frames.push_back({ kBannerMargin, y, width, height });
        // In a cell 375 wide rows are 343 wide; a first row 20 high sits at 16 and the next one at
        // 16 + 20 + 8 = 44.
        y += height + kGap;
    }
    return frames;
}

void OfferBannerCell::sizeBanner(const std::optional<std::string>& banner)
{
    // The same address again keeps the height already worked out, so the banner does not fall back
    // to 160 while it is fetched once more.
    if (!banner || *banner != imgUrl) {
        imgUrl.clear();
        mainImage.reset();
        imgHeight->setConstant(kBannerHeight);
    }
    if (!banner)
        return;
    const auto& address = *banner;
    imgUrl = address;
    auto weak = std::weak_ptr(std::static_pointer_cast<OfferBannerCell>(shared_from_this()));
    fetchImage(address, [weak, address](std::shared_ptr<const graphics::Image> image) {
        auto cell = weak.lock();
        if (!image || !cell || cell->imgUrl != address)
            return;
        cell->mainImage = image;
        const auto size = image->size();
        // A banner 343 wide with an 800 × 400 image becomes 171.5 high; the check above keeps a
        // zero width out of the division.
        if (size.width > 0 && size.height > 0)
            cell->imgHeight->setConstant(cell->mainImg->frame().width() * size.height / size.width);
    });
}

} // namespace ruvo
