#include "platform/ui/ImageView.h"

namespace ruvo::ui {

ImageView::ImageView()
{
    setUserInteractionByDefault(false);
}

void ImageView::setImage(std::shared_ptr<graphics::Image> image)
{
    m_image = std::move(image);
    invalidateIntrinsicContentSize();
}

void ImageView::describeProperties(std::vector<std::string>& out) const
{
    View::describeProperties(out);
    out.push_back(m_image ? "image" : "no image");
}

} // namespace ruvo::ui
