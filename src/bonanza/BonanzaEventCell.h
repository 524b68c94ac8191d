#pragma once

#include <ruvo/platform/ui/TableViewCell.h>

namespace ruvo::ui {
class Label;
}

namespace ruvo {

// The headings over the contest's events: what earns points, and the points' name.
class BonanzaEventCell : public ui::TableViewCell {
public:
    std::shared_ptr<ui::Label> eventTitle;
    std::shared_ptr<ui::Label> eventName;
    std::shared_ptr<ui::View> eventView;

    // The outlets, eventView with a light shadow.
    void awakeFromNib() override;
    graphics::Size intrinsicContentSize() const override;

protected:
    void layoutSubviews() override;
};

} // namespace ruvo
