#pragma once

#include <ruvo/platform/ui/TableViewCell.h>

namespace ruvo::ui {
class ImageView;
class Label;
}

namespace ruvo {

// One option of a quiz question: its key and text in a rounded box with a
// soft shadow, and the right or wrong mark once answered.
class RuvoQuizAnswerCell : public ui::TableViewCell {
public:
    std::shared_ptr<ui::View> roundView;
    // The band behind the key; it takes the mark's colour.
    std::shared_ptr<ui::View> connectedView;
    std::shared_ptr<ui::Label> serialnum;
    std::shared_ptr<ui::Label> answer;
    std::shared_ptr<ui::ImageView> optionImg;

    // Builds the outlets as the cell's nib would, and gives roundView its
    // corners and shadow.
    void awakeFromNib() override;
    // The box as high as the option's text needs, 50 at least, and a gap
    // above and below it.
    graphics::Size intrinsicContentSize() const override;
    // The box's corners and shadow (clipping off, so that the shadow shows).
    static void applyShadow(ui::View& roundView);

protected:
    void layoutSubviews() override;

private:
    double boxWidth() const;
    double textHeight() const;
    double boxHeight() const;
};

} // namespace ruvo
