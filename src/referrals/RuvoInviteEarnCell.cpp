#include "referrals/RuvoInviteEarnCell.h"

#include "core/widgets/TintedPicture.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutConstraint.h"

#include <algorithm>
#include <limits>

namespace ruvo {

namespace {

constexpr double kInviteMargin = 16;
constexpr double kInvitePicture = 48;
constexpr double kFriendHeight = 24;

} // namespace

void RuvoInviteEarnCell::awakeFromNib()
{
    inviteImg = add<ui::ImageView>("inviteImg", { 0, 0, kInvitePicture, kInvitePicture });
    inviteImg->setImage(TintedPicture::markPicture());
    inviteTitle = add<ui::Label>("inviteTitle");
    inviteTitle->setNumberOfLines(0);
    inviteDesc = add<ui::Label>("inviteDesc");
    inviteDesc->setNumberOfLines(0);
    friendImg = add<ui::ImageView>("friendImg", { 0, 0, kFriendHeight, kFriendHeight });
    friendImg->setImage(TintedPicture::markPicture());
    friendWin = add<ui::Label>("friendWin");
    friendWin->setText("Your friend wins too");
    distanceConstraint = std::make_shared<ui::LayoutConstraint>(friendWin, ui::LayoutConstraint::Attribute::Leading,
        shared_from_this(), ui::LayoutConstraint::Attribute::Leading, 1, 100);
    addConstraint(distanceConstraint);
    TintedPicture::tintPrimary(*inviteImg);
}

graphics::Size RuvoInviteEarnCell::intrinsicContentSize() const
{
    const double width = std::max(0.0, bounds().width() - 2 * kInviteMargin);
    const double unbounded = std::numeric_limits<double>::max();
    return { bounds().width(),
        kInviteMargin * 5 + kInvitePicture + kFriendHeight + inviteTitle->sizeThatFits({ width, unbounded }).height
            + inviteDesc->sizeThatFits({ width, unbounded }).height };
}

void RuvoInviteEarnCell::layoutSubviews()
{
    // The picture, the title and the description stacked and centred; the
    // friend's note at the bottom, from where distanceConstraint puts it.
    const double width = std::max(0.0, bounds().width() - 2 * kInviteMargin);
    const double unbounded = std::numeric_limits<double>::max();
    inviteImg->setFrame({ (bounds().width() - kInvitePicture) / 2, kInviteMargin, kInvitePicture, kInvitePicture });
    double y = kInviteMargin * 2 + kInvitePicture;
    const double titleHeight = inviteTitle->sizeThatFits({ width, unbounded }).height;
    inviteTitle->setFrame({ kInviteMargin, y, width, titleHeight });
    y += titleHeight + kInviteMargin;
    const double descHeight = inviteDesc->sizeThatFits({ width, unbounded }).height;
    inviteDesc->setFrame({ kInviteMargin, y, width, descHeight });
    y += descHeight + kInviteMargin;
    const double x = std::clamp(distanceConstraint->constant(), 0.0, std::max(0.0, bounds().width() - kFriendHeight));
    friendImg->setFrame({ x, y, kFriendHeight, kFriendHeight });
    friendWin->setFrame({ x + kFriendHeight + 4, y, std::max(0.0, bounds().width() - x - kFriendHeight - 4), kFriendHeight });
}

} // namespace ruvo
