#pragma once

#include <ruvo/platform/ui/TableViewCell.h>

namespace ruvo::ui {
class Label;
}

namespace ruvo {

// The campaign's rules, HTML from the server.
class StampRuleCell : public ui::TableViewCell {
public:
    std::shared_ptr<ui::Label> rulesLbl;

    void awakeFromNib() override;
    // As high as the rules.
    graphics::Size intrinsicContentSize() const override;

protected:
    void layoutSubviews() override;
};

} // namespace ruvo
