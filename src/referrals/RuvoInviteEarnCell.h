#pragma once

#include <ruvo/platform/ui/TableViewCell.h>

namespace ruvo::ui {
class ImageView;
class Label;
class LayoutConstraint;
}

namespace ruvo {

// The offer row of the invite-and-earn detail: the offer's title and
// description under the invite picture, tinted in the primary colour, and a
// note that the invited friend wins too.
class RuvoInviteEarnCell : public ui::TableViewCell {
public:
    std::shared_ptr<ui::Label> inviteTitle;
    std::shared_ptr<ui::Label> inviteDesc;
    std::shared_ptr<ui::ImageView> inviteImg;
    std::shared_ptr<ui::Label> friendWin;
    std::shared_ptr<ui::ImageView> friendImg;
    // Where the friend's side begins: the room it takes at the trailing edge.
    std::shared_ptr<ui::LayoutConstraint> distanceConstraint;
    // What the friend's side takes until a screen says: half a row of the
    // invite-and-earn table on the default window.
    static const double kDefaultFriendSide;

    void awakeFromNib() override;
    graphics::Size intrinsicContentSize() const override;

protected:
    void layoutSubviews() override;
};

} // namespace ruvo
