#pragma once

#include <ruvo/platform/ui/TableViewCell.h>

namespace ruvo::ui {
class Label;
}

namespace ruvo {

struct RuvoOffers;

// The last row of the invite-and-earn screens: when the campaign ends, and
// the offer's details or terms. The screens fill it; until then it shows the
// texts it is built with.
class RuvoInviteEarnDateCell : public ui::TableViewCell {
public:
    std::shared_ptr<ui::Label> dateLbl;
    std::shared_ptr<ui::Label> descLbl;

    void awakeFromNib() override;
    // "Campaign ends on " and the offer's end date in UTC, when it has one
    // that reads; its details, else its terms, when the HTML gives text.
    // Whatever the offer lacks keeps the label's text.
    void fill(const RuvoOffers& offer);
    graphics::Size intrinsicContentSize() const override;

protected:
    void layoutSubviews() override;
};

} // namespace ruvo
