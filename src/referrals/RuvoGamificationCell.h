#pragma once

#include <ruvo/platform/ui/TableViewCell.h>

namespace ruvo::ui {
class ImageView;
class Label;
}

namespace ruvo {

// The header row of the gamification detail: the offer's title and
// description beside the invite picture, tinted in the primary colour.
class RuvoGamificationCell : public ui::TableViewCell {
public:
    std::shared_ptr<ui::Label> inviteTitle;
    std::shared_ptr<ui::Label> inviteDesc;
    std::shared_ptr<ui::ImageView> inviteImg;

    void awakeFromNib() override;
    graphics::Size intrinsicContentSize() const override;

protected:
    void layoutSubviews() override;
};

} // namespace ruvo
