#pragma once

#include <ruvo/platform/ui/TableViewCell.h>

namespace ruvo::ui {
class Label;
}

namespace ruvo {

// A two-column row of the contest: a prize band's ranks and amounts, or an
// event's label and points.
class RuvoBonanzaPrizeCell : public ui::TableViewCell {
public:
    std::shared_ptr<ui::Label> leftPrize;
    std::shared_ptr<ui::Label> rightPrize;

    void awakeFromNib() override;
    graphics::Size intrinsicContentSize() const override;

protected:
    void layoutSubviews() override;

private:
    // Where the two labels lie at the row's width, the left one as tall as its text.
    struct Columns {
        graphics::Rect left;
        graphics::Rect right;
    };
    Columns columns() const;
};

} // namespace ruvo
