#pragma once

#include <ruvo/platform/ui/TableViewCell.h>

#include <string>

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

    // A reused cell shows only what its new row sets: the heading alone, or
    // the two columns, in the layout's fonts or in the total's bold.
    void showHeading(const std::string& text);
    void showColumns(const std::string& left, const std::string& right);
    void showTotal(const std::string& left, const std::string& right);

protected:
    void layoutSubviews() override;
};

} // namespace ruvo
