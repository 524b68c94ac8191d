#pragma once

#include "platform/ui/TableViewCell.h"

namespace ruvo::ui {
class ImageView;
}

namespace ruvo {

// A row that shows one banner image: the offers list loads a quiz offer's
// picture into quizMainImg.
class RuvoQuizLeaderboardImgCell : public ui::TableViewCell {
public:
    std::shared_ptr<ui::ImageView> quizMainImg;

    // Builds the outlet, as the cell's nib would.
    void awakeFromNib() override;
};

} // namespace ruvo
