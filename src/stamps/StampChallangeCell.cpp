#include "stamps/StampChallangeCell.h"

#include "core/RuvoUtility.h"
#include "core/widgets/RowFit.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>

#include <algorithm>

namespace ruvo {

namespace {

constexpr double kChallengeMargin = 16;
constexpr double kChallengePicture = 48;
constexpr double kChallengeTextX = kChallengeMargin + kChallengePicture + 12;
constexpr double kCollectHeight = 34;
// The collect button is as wide as its title, and at least this wide.
constexpr double kCollectLeast = 104;
constexpr double kCollectTitleInset = 12;
// Between the daily tally and the button.
constexpr double kTallyGap = 8;

} // namespace

void StampChallangeCell::awakeFromNib()
{
    logoImg = add<ui::ImageView>("logoImg");
    logoImg->layer().cornerRadius = 8;
    logoImg->setClipsToBounds(true);
    toptitle = add<ui::Label>("toptitle");
    toptitle->setNumberOfLines(0);
    desc = add<ui::Label>("desc");
    desc->setNumberOfLines(0);
    maxCount = add<ui::Label>("maxCount");
    maxCount->setFont(graphics::Font::system(13, graphics::Font::Weight::Medium));
    maxCount->setTextColor(graphics::Color::darkGray());
    collect = add<ui::Button>("collect");
    collect->setTitleColor(graphics::Color::white());
    collect->titleLabel()->setFont(graphics::Font::system(15, graphics::Font::Weight::Semibold));
    collect->layer().cornerRadius = 5;
    collect->setContentEdgeInsets({ 0, kCollectTitleInset, 0, kCollectTitleInset });
    collect->setBackgroundColor(RuvoUtility::primaryColor());
}

double StampChallangeCell::textWidth() const
{
    return std::max(0.0, bounds().width() - kChallengeTextX - kChallengeMargin);
}

graphics::Size StampChallangeCell::intrinsicContentSize() const
{
    const double width = textWidth();
    const double texts = toptitle->sizeThatFits({ width, 0 }).height + 4 + desc->sizeThatFits({ width, 0 }).height;
    const double content = std::max(kChallengePicture, texts + 10 + kCollectHeight);
    return { bounds().width(), 12 + content + 12 };
}

void StampChallangeCell::layoutSubviews()
{
    // The picture on the left; beside it the title and the text, then the
    // daily tally and the collect button on one line under them.
    const double width = textWidth();
    logoImg->setFrame({ kChallengeMargin, 12, kChallengePicture, kChallengePicture });
    const double titleHeight = toptitle->sizeThatFits({ width, 0 }).height;
    toptitle->setFrame({ kChallengeTextX, 12, width, titleHeight });
    const double descY = 12 + titleHeight + 4;
    const double descHeight = desc->sizeThatFits({ width, 0 }).height;
    desc->setFrame({ kChallengeTextX, descY, width, descHeight });
    const double rowY = descY + descHeight + 10;
    // The button as wide as its title, up to the room the tally leaves; a
    // longer title ends in "…".
    const double room = std::max(0.0, width - maxCount->sizeThatFits({}).width - kTallyGap);
    const double collectWidth = RowFit::width(collect->intrinsicContentSize().width, kCollectLeast, room);
    const double collectX = kChallengeTextX + width - collectWidth;
    collect->setFrame({ collectX, rowY, collectWidth, kCollectHeight });
    maxCount->setFrame({ kChallengeTextX, rowY, std::max(0.0, collectX - kChallengeTextX - kTallyGap), kCollectHeight });
}

} // namespace ruvo
