#pragma once

#include <ruvo/platform/ui/TableViewCell.h>

namespace ruvo::ui {
class ImageView;
class Label;
}

namespace ruvo {

// The banner row of a themed quiz home: the banner, the countdown's caption
// (quizTitle) and the time left (quizTime).
class RuvoQuizBannerCell : public ui::TableViewCell {
public:
    std::shared_ptr<ui::ImageView> quizMainImg;
    std::shared_ptr<ui::Label> quizTime;
    std::shared_ptr<ui::Label> quizTitle;

    void awakeFromNib() override;

protected:
    void layoutSubviews() override;
};

} // namespace ruvo
