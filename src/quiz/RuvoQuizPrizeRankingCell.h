#pragma once

#include "platform/ui/TableViewCell.h"

namespace ruvo::ui {
class Label;
}

namespace ruvo {

// One row of a quiz's prize table: its heading (headingTitle), or two
// columns (leftTitle, rightTitle) for the column titles, a prize band or the
// total, over bgView.
class RuvoQuizPrizeRankingCell : public ui::TableViewCell {
public:
    std::shared_ptr<ui::Label> headingTitle;
    std::shared_ptr<ui::Label> leftTitle;
    std::shared_ptr<ui::Label> rightTitle;
    std::shared_ptr<ui::View> bgView;

    void awakeFromNib() override;
};

} // namespace ruvo
