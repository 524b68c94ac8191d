#pragma once

#include <ruvo/platform/ui/TableViewCell.h>

namespace ruvo::ui {
class Button;
class ImageView;
class Label;
}

namespace ruvo {

// One challenge: its picture, HTML title and text, daily tally and the
// button that opens its collect pop-up; the screen fills it.
class StampChallangeCell : public ui::TableViewCell {
public:
    std::shared_ptr<ui::ImageView> logoImg;
    std::shared_ptr<ui::Label> toptitle;
    std::shared_ptr<ui::Label> desc;
    std::shared_ptr<ui::Label> maxCount;
    std::shared_ptr<ui::Button> collect;

    // Builds the outlets; the button takes the primary colour of now.
    void awakeFromNib() override;
    // As high as its texts, with the tally and the button under them.
    graphics::Size intrinsicContentSize() const override;

protected:
    void layoutSubviews() override;

private:
    double textWidth() const;
};

} // namespace ruvo
