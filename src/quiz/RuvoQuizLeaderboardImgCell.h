#pragma once

#include <ruvo/platform/ui/TableViewCell.h>

namespace ruvo::ui {
class ImageView;
class LayoutConstraint;
}

namespace ruvo {

// A row that shows one full-width picture: the quiz home's banner, rules and
// other pictures, and the offers list's banner cards (found by the outlet
// name quizMainImg).
class RuvoQuizLeaderboardImgCell : public ui::TableViewCell {
public:
    std::shared_ptr<ui::ImageView> quizMainImg;

    // The picture's aspect constraint, held by the cell. Assigning one
    // removes the one held before from quizMainImg, then installs the new
    // one there at priority 999; assigning none only removes.
    const std::shared_ptr<ui::LayoutConstraint>& aspectConstraint() const { return m_aspectConstraint; }
    void setAspectConstraint(std::shared_ptr<ui::LayoutConstraint> constraint);

    // Builds the outlet, as the cell's nib would; no constraint is assigned.
    void awakeFromNib() override;

protected:
    void layoutSubviews() override;

private:
    std::shared_ptr<ui::LayoutConstraint> m_aspectConstraint;
};

} // namespace ruvo
