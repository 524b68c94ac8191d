#pragma once

#include <ruvo/platform/ui/TableViewCell.h>

namespace ruvo::ui {
class Label;
}

namespace ruvo {

// The first row of the score history: the user's total in the contest.
class BonanzaHistoryUserScoreCell : public ui::TableViewCell {
public:
    std::shared_ptr<ui::Label> score;

    void awakeFromNib() override;
    graphics::Size intrinsicContentSize() const override;

protected:
    void layoutSubviews() override;

private:
    std::shared_ptr<ui::Label> m_caption;
};

} // namespace ruvo
