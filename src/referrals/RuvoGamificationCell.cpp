/*
 * Lays out a row with one tinted picture on top and a title and a description below it.
 * awakeFromNib builds the three views and has to run before the other two methods, which use them
 * unchecked. The height reported and the frames set rest on the same measurements at the same text
 * width, so the two must change together.
 */
#include "referrals/RuvoGamificationCell.h"

#include "core/widgets/TintedPicture.h"

#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>

#include <algorithm>
#include <limits>

namespace ruvo {

namespace {

constexpr double kGamificationMargin = 16;
constexpr double kGamificationPicture = 48;

} // namespace

void RuvoGamificationCell::awakeFromNib()
{
    // A white card over the screen's panel.
    setBackgroundColor(graphics::Color::white());
    inviteImg = add<ui::ImageView>("inviteImg", { 0, 0, kGamificationPicture, kGamificationPicture });
    inviteImg->setImage(TintedPicture::markPicture());
    inviteTitle = add<ui::Label>("inviteTitle");
    inviteTitle->setNumberOfLines(0);
    inviteTitle->setTextAlignment(graphics::TextAlignment::Center);
    inviteDesc = add<ui::Label>("inviteDesc");
    inviteDesc->setNumberOfLines(0);
    TintedPicture::tintPrimary(*inviteImg);
}

// Four margins count: above the picture, under it, between the texts and below the last one. With
// a title 20 high and a description 40 high the row is 64 + 48 + 20 + 40 = 172.
graphics::Size RuvoGamificationCell::intrinsicContentSize() const
{
    const double width = std::max(0.0, bounds().width() - 2 * kGamificationMargin);
    const double unbounded = std::numeric_limits<double>::max();
    return { bounds().width(),
        kGamificationMargin * 4 + kGamificationPicture + inviteTitle->sizeThatFits({ width, unbounded }).height
            + inviteDesc->sizeThatFits({ width, unbounded }).height };
}

void RuvoGamificationCell::layoutSubviews()
{
    // The picture centred on top, the title and the description under it.
    const double width = std::max(0.0, bounds().width() - 2 * kGamificationMargin);
    const double unbounded = std::numeric_limits<double>::max();
    inviteImg->setFrame({ (bounds().width() - kGamificationPicture) / 2, kGamificationMargin, kGamificationPicture, kGamificationPicture });
    // This is 80, so with that title of 20 the description begins at 116, ends at 156 and leaves
    // the last 16 free.
    const double titleY = kGamificationMargin * 2 + kGamificationPicture;
    const double titleHeight = inviteTitle->sizeThatFits({ width, unbounded }).height;
    inviteTitle->setFrame({ kGamificationMargin, titleY, width, titleHeight });
    inviteDesc->setFrame({ kGamificationMargin, titleY + titleHeight + kGamificationMargin, width,
        inviteDesc->sizeThatFits({ width, unbounded }).height });
}

} // namespace ruvo
