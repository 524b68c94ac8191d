#pragma once

#include <ruvo/platform/ui/TableViewCell.h>

namespace ruvo::ui {
class Label;
}

namespace ruvo {

// One quiz of the quiz history: a card with its title, month and year, day,
// and the green live mark.
class RuvoQuizHistoryListTableViewCell : public ui::TableViewCell {
public:
    std::shared_ptr<ui::Label> quizHistoryTitle;
    std::shared_ptr<ui::Label> monthYearText;
    std::shared_ptr<ui::Label> dateText;
    std::shared_ptr<ui::Label> greenLbl;
    std::shared_ptr<ui::Label> liveLbl;
    std::shared_ptr<ui::View> roundView;

    // Builds the outlets and styles the card: a shadowed card in the primary
    // colour as it is now, and the round green mark.
    void awakeFromNib() override;

protected:
    void layoutSubviews() override;
};

} // namespace ruvo
