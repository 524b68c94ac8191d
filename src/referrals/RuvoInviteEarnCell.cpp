/*
 * Stacks an offer's picture, title and description, with a note and a small tinted picture below
 * them whose horizontal place is set from outside. awakeFromNib builds the views and the
 * constraint, and both other methods rely on them. layoutSubviews reads the constraint's constant
 * and works out the frames by itself, so whoever fills the row moves the note by changing that
 * constant and drops its height by hiding the label.
 */
#include "referrals/RuvoInviteEarnCell.h"

#include "core/widgets/TintedPicture.h"
#include "referrals/PrizeButton.h"

#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/LayoutConstraint.h>
#include <ruvo/platform/ui/Window.h>

#include <algorithm>

namespace ruvo {

namespace {

constexpr double kInviteMargin = 16;
constexpr double kInvitePicture = 48;
constexpr double kFriendPicture = 20;
// The table's margin on each side.
constexpr double kInviteListMargin = 16;

} // namespace

// Half of what the window leaves between the two margins. A window 400 wide gives (400 - 32) / 2 =
// 184.
const double RuvoInviteEarnCell::kDefaultFriendSide = (ui::Window::kDefaultSize.width - 2 * kInviteListMargin) / 2;

// The constraint takes shared_from_this, so a shared_ptr must already own the cell when this runs;
// it cannot be called from a constructor.
void RuvoInviteEarnCell::awakeFromNib()
{
    // A white card over the screen's panel.
    setBackgroundColor(graphics::Color::white());
    layer().cornerRadius = 10;
    inviteImg = add<ui::ImageView>("inviteImg", { 0, 0, kInvitePicture, kInvitePicture });
    inviteImg->setImage(TintedPicture::markPicture());
    inviteTitle = add<ui::Label>("inviteTitle");
    inviteTitle->setNumberOfLines(0);
    inviteDesc = add<ui::Label>("inviteDesc");
    inviteDesc->setNumberOfLines(0);
    friendImg = add<ui::ImageView>("friendImg", { 0, 0, kFriendPicture, kFriendPicture });
    friendImg->setImage(TintedPicture::markPicture());
    TintedPicture::tint(*friendImg, PrizeButton::kBadgeGold);
    friendWin = add<ui::Label>("friendWin");
    friendWin->setText("Your friend wins too");
    friendWin->setFont(graphics::Font::system(14, graphics::Font::Weight::Medium));
    // The row's trailing edge lies the constant beyond the note's leading edge.
    distanceConstraint = std::make_shared<ui::LayoutConstraint>(shared_from_this(),
        ui::LayoutConstraint::Attribute::Trailing, friendWin, ui::LayoutConstraint::Attribute::Leading, 1,
        kDefaultFriendSide);
    addConstraint(distanceConstraint);
    TintedPicture::tintPrimary(*inviteImg);
}

graphics::Size RuvoInviteEarnCell::intrinsicContentSize() const
{
    const double width = std::max(0.0, bounds().width() - 2 * kInviteMargin);
    // A hidden note gives up its line and one margin, so the row shrinks instead of leaving a gap.
    const double friendRow = friendWin->isHidden() ? 0 : friendWin->sizeThatFits({}).height + kInviteMargin;
    // Layout puts 8, not a full margin, between title and description, so the four margins leave
    // 16 + 8 = 24 under the last visible text, with the note or without it.
    return { bounds().width(),
        kInviteMargin * 4 + kInvitePicture + inviteTitle->sizeThatFits({ width, 0 }).height
            + inviteDesc->sizeThatFits({ width, 0 }).height + friendRow };
}

void RuvoInviteEarnCell::layoutSubviews()
{
    // The picture, the title and the description stacked and centred; the
    // friend's note under them, over the friend's side of the rows below.
    const double width = std::max(0.0, bounds().width() - 2 * kInviteMargin);
    inviteImg->setFrame({ (bounds().width() - kInvitePicture) / 2, kInviteMargin, kInvitePicture, kInvitePicture });
    double y = kInviteMargin * 2 + kInvitePicture;
    const double titleHeight = inviteTitle->sizeThatFits({ width, 0 }).height;
    inviteTitle->setFrame({ kInviteMargin, y, width, titleHeight });
    y += titleHeight + 8;
    const double descHeight = inviteDesc->sizeThatFits({ width, 0 }).height;
    inviteDesc->setFrame({ kInviteMargin, y, width, descHeight });
    y += descHeight + kInviteMargin;
    const double noteHeight = friendWin->sizeThatFits({}).height;
    // The constant counts from the trailing edge: in a row 360 wide, 180 puts the note at x 180
    // and 80 puts it at 280. A constant wider than the row gives 0, a negative one stops a
    // picture's width before the edge. The inner max keeps the upper bound from dropping below the
    // lower, which std::clamp does not allow.
    const double x = std::clamp(bounds().width() - distanceConstraint->constant(), 0.0,
        std::max(0.0, bounds().width() - kFriendPicture));
    friendImg->setFrame({ x, y + (noteHeight - kFriendPicture) / 2, kFriendPicture, kFriendPicture });
    friendWin->setFrame({ x + kFriendPicture + 6, y, std::max(0.0, bounds().width() - x - kFriendPicture - 6), noteHeight });
}

} // namespace ruvo
