/*
 * Draws an image centred in the view's bounds, at its natural size, stretched, or scaled with its
 * proportions kept, depending on the content mode. Without an image, or with one of no size, it
 * draws nothing.
 */
#include <ruvo/platform/ui/ImageView.h>

#include <ruvo/platform/graphics/GraphicsContext.h>
#include <ruvo/platform/graphics/Image.h>

#include <algorithm>

namespace ruvo::ui {

ImageView::ImageView()
{
    setUserInteractionByDefault(false);
}

void ImageView::setImage(std::shared_ptr<const graphics::Image> image)
{
    m_image = std::move(image);
    invalidateIntrinsicContentSize();
}

void ImageView::renderContents(graphics::GraphicsContext& context) const
{
    // The size check also keeps the scale computation below from dividing by zero.
    if (!m_image || m_image->size().width <= 0 || m_image->size().height <= 0)
        return;
    const auto area = bounds().size;
    const auto natural = m_image->size();
    auto placed = area;
    if (m_contentMode == ContentMode::Center) {
        placed = natural;
    } else if (m_contentMode != ContentMode::ScaleToFill) {
        const double x = area.width / natural.width;
        const double y = area.height / natural.height;
        // For an image of 200 by 100 in a view of 100 by 100 the ratios are 0.5 and 1. Fitting
        // takes 0.5 and draws 100 by 50; otherwise 1 is taken and the image overhangs by 50 on the
        // left and right.
        const double scale = m_contentMode == ContentMode::ScaleAspectFit ? std::min(x, y) : std::max(x, y);
        placed = { natural.width * scale, natural.height * scale };
    }
    context.setFillColor(effectiveTintColor());
    context.drawImage(*m_image, { { (area.width - placed.width) / 2, (area.height - placed.height) / 2 }, placed });
}

void ImageView::describeProperties(std::vector<std::string>& out) const
{
    View::describeProperties(out);
    out.push_back(m_image ? "image" : "no image");
}

} // namespace ruvo::ui
