#pragma once

#include <ruvo/platform/ui/View.h>

namespace ruvo::graphics {
class Image;
}

namespace ruvo::ui {

// Shows an image. Takes no touches unless told to.
class ImageView : public View {
public:
    enum class ContentMode { ScaleToFill, ScaleAspectFit, ScaleAspectFill, Center };

    ImageView();

    const std::shared_ptr<const graphics::Image>& image() const { return m_image; }
    void setImage(std::shared_ptr<const graphics::Image> image);
    ContentMode contentMode() const { return m_contentMode; }
    void setContentMode(ContentMode mode) { m_contentMode = mode; }
    // The address of the remote image last asked for; a loader shows a
    // finished download only while it is still this one.
    const std::string& imageAddress() const { return m_imageAddress; }
    void setImageAddress(std::string address) { m_imageAddress = std::move(address); }

    void describeProperties(std::vector<std::string>& out) const override;

protected:
    // The image placed by the content mode; a template image in the tint
    // colour (the nearest set on the view or an ancestor, else the system's blue).
    void renderContents(graphics::GraphicsContext& context) const override;

private:
    std::shared_ptr<const graphics::Image> m_image;
    ContentMode m_contentMode = ContentMode::ScaleToFill;
    std::string m_imageAddress;
};

} // namespace ruvo::ui
