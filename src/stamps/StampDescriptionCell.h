#pragma once

#include <ruvo/platform/ui/TableViewCell.h>

namespace ruvo::ui {
class ImageView;
class Label;
}

namespace ruvo {

// The campaign's main rule on a shadowed card; the screen fills it.
class StampDescriptionCell : public ui::TableViewCell {
public:
    std::shared_ptr<ui::View> bgView;
    std::shared_ptr<ui::ImageView> logoImg;
    std::shared_ptr<ui::Label> toptitle;
    std::shared_ptr<ui::Label> desc;

    void awakeFromNib() override;
    // As high as the card around its texts.
    graphics::Size intrinsicContentSize() const override;

protected:
    void layoutSubviews() override;

private:
    double textWidth() const;
    double cardHeight() const;
};

} // namespace ruvo
