#pragma once

#include <ruvo/platform/ui/TableViewCell.h>

namespace ruvo::graphics {
class Image;
}
namespace ruvo::ui {
class ImageView;
class Label;
class LayoutConstraint;
}

namespace ruvo {

// The contest card: the banner at the top, as high as its image's aspect
// ratio makes it at the card's width, then title, description and the prize
// area with the currency.
class RuvoBonanzaContestCell : public ui::TableViewCell {
public:
    std::shared_ptr<ui::Label> bonanzaTitle;
    std::shared_ptr<ui::Label> bonanzaDesc;
    std::shared_ptr<ui::Label> bonanzaPrize;
    std::shared_ptr<ui::Label> currencyTitle;
    std::shared_ptr<ui::ImageView> bonanzaImg;
    std::shared_ptr<ui::ImageView> currencyImg;
    std::shared_ptr<ui::View> prizeView;
    std::shared_ptr<ui::ImageView> bonanzaBannerImg;

    // The banner's width-to-height constraint: the held one is removed from
    // bonanzaBannerImg and the new one, if any, added, so the banner carries
    // at most one.
    const std::shared_ptr<ui::LayoutConstraint>& aspectConstraint() const { return m_aspectConstraint; }
    void setAspectConstraint(std::shared_ptr<ui::LayoutConstraint> constraint);

    // The banner shows `image` at its aspect ratio (priority 999). An image
    // without width or height has no ratio: it is set without a constraint.
    virtual void setBannerImage(std::shared_ptr<const graphics::Image> image);

    // The outlets; the prize area's light shadow; bonanzaImg in the primary
    // colour as it is now.
    void awakeFromNib() override;
    void prepareForReuse() override;
    graphics::Size intrinsicContentSize() const override;

protected:
    void layoutSubviews() override;

private:
    // The banner's frame, then the views below it, at the card's width;
    // each as tall as its text.
    struct Layout {
        graphics::Rect banner;
        graphics::Rect title;
        graphics::Rect description;
        graphics::Rect prizes;
        // In the prize area.
        graphics::Rect caption;
        graphics::Rect currencyIcon;
        graphics::Rect currency;
    };
    Layout layout() const;

    std::shared_ptr<ui::LayoutConstraint> m_aspectConstraint;
};

} // namespace ruvo
