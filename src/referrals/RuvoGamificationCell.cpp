#include "referrals/RuvoGamificationCell.h"

#include "core/widgets/TintedPicture.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include <algorithm>
#include <limits>

namespace ruvo {

namespace {

constexpr double kMargin = 16;
constexpr double kPicture = 48;

} // namespace

void RuvoGamificationCell::awakeFromNib()
{
    inviteImg = add<ui::ImageView>("inviteImg", { 0, 0, kPicture, kPicture });
    inviteImg->setImage(TintedPicture::markPicture());
    inviteTitle = add<ui::Label>("inviteTitle");
    inviteTitle->setNumberOfLines(0);
    inviteDesc = add<ui::Label>("inviteDesc");
    inviteDesc->setNumberOfLines(0);
    TintedPicture::tintPrimary(*inviteImg);
}

graphics::Size RuvoGamificationCell::intrinsicContentSize() const
{
    const double width = std::max(0.0, bounds().width() - 2 * kMargin);
    const double unbounded = std::numeric_limits<double>::max();
    return { bounds().width(),
        kMargin * 4 + kPicture + inviteTitle->sizeThatFits({ width, unbounded }).height
            + inviteDesc->sizeThatFits({ width, unbounded }).height };
}

void RuvoGamificationCell::layoutSubviews()
{
    // The picture centred on top, the title and the description under it.
    const double width = std::max(0.0, bounds().width() - 2 * kMargin);
    const double unbounded = std::numeric_limits<double>::max();
    inviteImg->setFrame({ (bounds().width() - kPicture) / 2, kMargin, kPicture, kPicture });
    const double titleY = kMargin * 2 + kPicture;
    const double titleHeight = inviteTitle->sizeThatFits({ width, unbounded }).height;
    inviteTitle->setFrame({ kMargin, titleY, width, titleHeight });
    inviteDesc->setFrame({ kMargin, titleY + titleHeight + kMargin, width,
        inviteDesc->sizeThatFits({ width, unbounded }).height });
}

} // namespace ruvo
