/*
 * Shows a banner, a title, a description and a prize area in a row whose height follows its
 * content. A banner image sets an aspect constraint, which layout() reads to get the banner's
 * height. layout() computes every frame from the current width and texts without moving anything;
 * layoutSubviews applies those frames and intrinsicContentSize takes the height from them, so the
 * two agree.
 */
#include "bonanza/RuvoBonanzaContestCell.h"

#include "bonanza/BonanzaShadow.h"
#include "core/widgets/TintedPicture.h"

#include <ruvo/platform/graphics/Image.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/LayoutConstraint.h>

#include <algorithm>
#include <limits>

namespace ruvo {

namespace {

constexpr double kContestMargin = 16;
constexpr double kContestGap = 8;
// The banner's height until an image gives it a ratio.
constexpr double kBannerHeight = 120;
constexpr double kContestPrizesHeight = 56;

} // namespace

void RuvoBonanzaContestCell::awakeFromNib()
{
    bonanzaBannerImg = add<ui::ImageView>("bonanzaBannerImg", { kContestMargin, kContestMargin, 343, kBannerHeight });
    bonanzaBannerImg->setContentMode(ui::ImageView::ContentMode::ScaleAspectFit);
    bonanzaTitle = add<ui::Label>("bonanzaTitle", { kContestMargin, 144, 343, 24 });
    bonanzaTitle->setFont(graphics::Font::boldSystem(18));
    // 0 lifts the limit on lines, so a long title wraps and the row grows with it.
    bonanzaTitle->setNumberOfLines(0);
    bonanzaTitle->setLineBreakMode(ui::Label::LineBreakMode::WordWrapping);
    bonanzaDesc = add<ui::Label>("bonanzaDesc", { kContestMargin, 176, 343, 40 });
    bonanzaDesc->setNumberOfLines(0);
    bonanzaDesc->setLineBreakMode(ui::Label::LineBreakMode::WordWrapping);
    prizeView = add("prizeView", { kContestMargin, 224, 343, kContestPrizesHeight });
    prizeView->setBackgroundColor(graphics::Color::white());
    prizeView->layer().cornerRadius = 5;
    bonanzaImg = prizeView->add<ui::ImageView>("bonanzaImg", { 12, 16, 24, 24 });
    bonanzaImg->setImage(TintedPicture::markPicture());
    bonanzaPrize = prizeView->add<ui::Label>("bonanzaPrize", { 44, 16, 160, 24 });
    bonanzaPrize->setNumberOfLines(0);
    bonanzaPrize->setLineBreakMode(ui::Label::LineBreakMode::WordWrapping);
    currencyImg = prizeView->add<ui::ImageView>("currencyImg", { 212, 18, 20, 20 });
    currencyTitle = prizeView->add<ui::Label>("currencyTitle", { 240, 16, 91, 24 });

    BonanzaShadow::apply(*prizeView, 0.2, { 0, 1 }, 0.2);
    TintedPicture::tintPrimary(*bonanzaImg);
}

void RuvoBonanzaContestCell::prepareForReuse()
{
    ui::TableViewCell::prepareForReuse();
    // Drops the previous banner's ratio, so a reused row starts from the default banner height.
    setAspectConstraint(nullptr);
}

// Sole place where the constraint changes: the old one comes off the banner before the new one
// goes on, so at most one ratio is in force. Null only removes.
void RuvoBonanzaContestCell::setAspectConstraint(std::shared_ptr<ui::LayoutConstraint> constraint)
{
    if (m_aspectConstraint)
        bonanzaBannerImg->removeConstraint(m_aspectConstraint);
    m_aspectConstraint = std::move(constraint);
    if (m_aspectConstraint)
        bonanzaBannerImg->addConstraint(m_aspectConstraint);
    // A new ratio changes both the frames and the row's height, so both are marked out of date.
    setNeedsLayout();
    invalidateIntrinsicContentSize();
}

void RuvoBonanzaContestCell::setBannerImage(std::shared_ptr<const graphics::Image> image)
{
    std::shared_ptr<ui::LayoutConstraint> ratio;
    if (image) {
        const auto size = image->size();
        // Keeps out a division by zero and a ratio of 0. With such an image, or none, ratio stays
        // null and the banner falls back to its default height.
        if (size.width > 0 && size.height > 0) {
            ratio = ui::LayoutConstraint::aspectRatio(bonanzaBannerImg, size.width / size.height);
            ratio->setPriority(999);
        }
    }
    setAspectConstraint(std::move(ratio));
    // The image is moved from last, after its size has been read.
    bonanzaBannerImg->setImage(std::move(image));
}

// Banner, title, description and prizes are in the row's coordinates; caption, currencyIcon and
// currency are in those of prizeView, their parent.
RuvoBonanzaContestCell::Layout RuvoBonanzaContestCell::layout() const
{
    const double width = std::max(0.0, bounds().width() - 2 * kContestMargin);
    Layout result;
    const double ratio = m_aspectConstraint ? m_aspectConstraint->multiplier() : 0;
    // The ratio is width over height: at a width of 343, a ratio of 2 gives a height of 171.5.
    // Without a constraint it is 120.
    result.banner = { kContestMargin, kContestMargin, width, ratio > 0 ? width / ratio : kBannerHeight };
    double y = result.banner.maxY() + kContestGap;
    const graphics::Size room { width, std::numeric_limits<double>::max() };
    result.title = { kContestMargin, y, width, bonanzaTitle->sizeThatFits(room).height };
    y = result.title.maxY() + kContestGap;
    result.description = { kContestMargin, y, width, bonanzaDesc->sizeThatFits(room).height };
    y = result.description.maxY() + kContestGap;

    // The prize area: its mark, the caption (on more lines when long), then
    // the currency's icon and name, which keep the room they need.
    constexpr double kIconGap = 8;
    constexpr double kCurrencyGap = 20;
    constexpr double kCurrencyIcon = 20;
    constexpr double kPrizesPadding = 16;
    // Read from the mark's frame, which layout() never changes: 12 + 24 + 8 = 44.
    const double captionX = bonanzaImg->frame().maxX() + kIconGap;
    const double right = width - 12;
    // What the two texts share once gaps and icon are taken out. For a width of 343, right is 331
    // and this is 331 - 44 - 20 - 20 - 8 = 239.
    const double across = std::max(0.0, right - captionX - kCurrencyGap - kCurrencyIcon - kIconGap);
    // The currency name gets its full width up to half the room, so a long one cannot push the
    // caption out.
    const double currency = std::min(currencyTitle->intrinsicContentSize().width, across / 2);
    // With 239 to share, a currency of 60 leaves 179: a caption of 200 is cut to 179 and wraps,
    // while one of 100 keeps its 100.
    const double caption = std::min(bonanzaPrize->intrinsicContentSize().width, across - currency);
    const double captionHeight
        = std::max(24.0, bonanzaPrize->sizeThatFits({ caption, std::numeric_limits<double>::max() }).height);
    result.caption = { captionX, kPrizesPadding, caption, captionHeight };
    // Follows the caption's actual end, so a short caption draws the currency in. In the 179 case
    // the icon is at 243 and the name runs from 271 to 331, exactly to right.
    const double iconX = result.caption.maxX() + kCurrencyGap;
    // The 2 centres the 20-point icon on the 24-point text line.
    result.currencyIcon = { iconX, kPrizesPadding + 2, kCurrencyIcon, kCurrencyIcon };
    result.currency = { iconX + kCurrencyIcon + kIconGap, kPrizesPadding, currency, 24 };
    // A one-line caption of 24 gives 24 + 32 = 56, the minimum; one of 48 makes the area 80.
    result.prizes = { kContestMargin, y, width, std::max(kContestPrizesHeight, captionHeight + 2 * kPrizesPadding) };
    return result;
}

void RuvoBonanzaContestCell::layoutSubviews()
{
    const auto frames = layout();
    bonanzaBannerImg->setFrame(frames.banner);
    bonanzaTitle->setFrame(frames.title);
    bonanzaDesc->setFrame(frames.description);
    prizeView->setFrame(frames.prizes);
    bonanzaPrize->setFrame(frames.caption);
    currencyImg->setFrame(frames.currencyIcon);
    currencyTitle->setFrame(frames.currency);
}

graphics::Size RuvoBonanzaContestCell::intrinsicContentSize() const
{
    // The prize area is the lowest part, so its bottom and one margin give the row's height. The
    // result depends on the current width and has to be asked for again when that changes.
    return { bounds().width(), layout().prizes.maxY() + kContestMargin };
}

} // namespace ruvo
