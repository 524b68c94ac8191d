#pragma once

#include <ruvo/platform/ui/TableViewCell.h>

namespace ruvo::ui {
class TextView;
}

namespace ruvo {

// A quiz's prize details as formatted text.
class RuvoQuizPrizeDetailCell : public ui::TableViewCell {
public:
    std::shared_ptr<ui::TextView> txtView;

    void awakeFromNib() override;

protected:
    void layoutSubviews() override;
};

} // namespace ruvo
