/*
 * Declares a table cell around a single label, which awakeFromNib must create before the cell is
 * measured or laid out.
 */
#pragma once

#include <ruvo/platform/ui/TableViewCell.h>

namespace ruvo::ui {
class Label;
}

namespace ruvo {

// The heading over the challenges.
class StampHeadingCell : public ui::TableViewCell {
public:
    std::shared_ptr<ui::Label> topTitle;

    void awakeFromNib() override;
    graphics::Size intrinsicContentSize() const override;

protected:
    void layoutSubviews() override;
};

} // namespace ruvo
