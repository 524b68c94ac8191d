#pragma once

#include <ruvo/platform/graphics/Geometry.h>
#include <ruvo/platform/ui/TableViewCell.h>

namespace ruvo::ui {
class Label;
}

namespace ruvo {

// One transaction: its description, reference, signed amount and date.
class WalletTransactionCell : public ui::TableViewCell {
public:
    std::shared_ptr<ui::Label> message;
    std::shared_ptr<ui::Label> credit;
    std::shared_ptr<ui::Label> points;
    std::shared_ptr<ui::Label> dateLbl;

    // Builds the outlets, as the cell's nib would.
    void awakeFromNib() override;
    // The row is as tall as its texts, the description taking as many lines as it needs.
    graphics::Size intrinsicContentSize() const override;

protected:
    void layoutSubviews() override;

private:
    struct Layout {
        graphics::Rect message;
        graphics::Rect credit;
        graphics::Rect date;
        graphics::Rect points;
        graphics::Rect separator;
    };
    // Where everything goes in a row of this width, from the texts it holds.
    Layout layoutFor(double width) const;

    std::shared_ptr<ui::View> m_separator;
};

} // namespace ruvo
