#pragma once

#include <ruvo/platform/ui/TableViewCell.h>

namespace ruvo::ui {
class Label;
}

namespace ruvo {

// One scoring event of the score history: its name and reference, the points
// it earned and how long ago.
class BonanzaHistoryDataCell : public ui::TableViewCell {
public:
    std::shared_ptr<ui::Label> eventName;
    std::shared_ptr<ui::Label> refNum;
    std::shared_ptr<ui::Label> score;
    std::shared_ptr<ui::Label> date;

    void awakeFromNib() override;
    graphics::Size intrinsicContentSize() const override;

protected:
    void layoutSubviews() override;
};

} // namespace ruvo
