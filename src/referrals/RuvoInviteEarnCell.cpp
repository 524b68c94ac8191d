#include "referrals/RuvoInviteEarnCell.h"

#include "core/widgets/TintedPicture.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutConstraint.h"

#include <algorithm>
#include <limits>

namespace ruvo {

namespace {

constexpr double kMargin = 16;
constexpr double kPicture = 48;
constexpr double kFriendHeight = 24;

} // namespace

void RuvoInviteEarnCell::awakeFromNib()
{
    inviteImg = add<ui::ImageView>("inviteImg", { 0, 0, kPicture, kPicture });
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
    const double width = std::max(0.0, bounds().width() - 2 * kMargin);
    const double unbounded = std::numeric_limits<double>::max();
    return { bounds().width(),
        kMargin * 5 + kPicture + kFriendHeight + inviteTitle->sizeThatFits({ width, unbounded }).height
            + inviteDesc->sizeThatFits({ width, unbounded }).height };
}

void RuvoInviteEarnCell::layoutSubviews()
{
    // The picture, the title and the description stacked and centred; the
    // friend's note at the bottom, from where distanceConstraint puts it.
    const double width = std::max(0.0, bounds().width() - 2 * kMargin);
    const double unbounded = std::numeric_limits<double>::max();
    inviteImg->setFrame({ (bounds().width() - kPicture) / 2, kMargin, kPicture, kPicture });
    double y = kMargin * 2 + kPicture;
    const double titleHeight = inviteTitle->sizeThatFits({ width, unbounded }).height;
    inviteTitle->setFrame({ kMargin, y, width, titleHeight });
    y += titleHeight + kMargin;
    const double descHeight = inviteDesc->sizeThatFits({ width, unbounded }).height;
    inviteDesc->setFrame({ kMargin, y, width, descHeight });
    y += descHeight + kMargin;
    const double x = std::clamp(distanceConstraint->constant(), 0.0, std::max(0.0, bounds().width() - kFriendHeight));
    friendImg->setFrame({ x, y, kFriendHeight, kFriendHeight });
    friendWin->setFrame({ x + kFriendHeight + 4, y, std::max(0.0, bounds().width() - x - kFriendHeight - 4), kFriendHeight });
}

} // namespace ruvo
