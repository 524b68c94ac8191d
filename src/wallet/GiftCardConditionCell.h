#pragma once

#include <ruvo/platform/ui/TableViewCell.h>

namespace ruvo::ui {
class Label;
}

namespace ruvo {

// The terms of a gift card, under its detail.
class GiftCardConditionCell : public ui::TableViewCell {
public:
    std::shared_ptr<ui::Label> term;

    // Builds the outlet, as the cell's nib would.
    void awakeFromNib() override;
    // The row is as tall as the terms' text.
    graphics::Size intrinsicContentSize() const override;

protected:
    void layoutSubviews() override;
};

} // namespace ruvo
