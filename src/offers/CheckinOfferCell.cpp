/*
 * Lays out a check-in card and feeds its horizontal row of days from one copied offer. configure
 * replaces that copy and reloads the row; the data source and delegate methods then read it back
 * through offer(), so the number of days, the margins, the day cells and the answer to a tap all
 * come from the same offer. The outlets are built in awakeFromNib, which has to run before layout
 * or configure, since both use them unchecked.
 */
#include "offers/CheckinOfferCell.h"

#include "core/widgets/TintedPicture.h"
#include "offers/CheckinCollectionViewCell.h"
#include "offers/CheckinDays.h"
#include "offers/OfferCardStyle.h"

#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/CollectionView.h>
#include <ruvo/platform/ui/FlowLayout.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>

#include <algorithm>
#include <limits>

namespace ruvo {

void CheckinOfferCell::awakeFromNib()
{
    m_panel = OfferCardStyle::addPanel(*this);
    checkInImg = add<ui::ImageView>("checkInImg");
    checkInImg->setImage(TintedPicture::markPicture());
    checkinTitle = add<ui::Label>("checkinTitle");
    checkinDesc = add<ui::Label>("checkinDesc");
    checkinDesc->setNumberOfLines(0);
    checkinView = add<ui::CollectionView>("checkinView");
    auto layout = std::make_shared<ui::FlowLayout>();
    layout->setScrollDirection(ui::FlowLayout::ScrollDirection::Horizontal);
    layout->setMinimumInteritemSpacing(CheckinDays::kDayGap);
    layout->setMinimumLineSpacing(CheckinDays::kDayGap);
    checkinView->setCollectionViewLayout(layout);
    currencyImg = add<ui::ImageView>("currencyImg");
    currencyLbl = add<ui::Label>("currencyLbl");
    currencyLbl->setFont(graphics::Font::system(15));
    checkinBtn = OfferCardStyle::addCaption(*this, "checkinBtn");
    // The button lies over its caption and takes the taps.
    checkInBtn = add<ui::Button>("checkInBtn");

    // shared_from_this needs a shared_ptr that already owns the cell, so this wiring could not be
    // done in a constructor.
    auto self = std::static_pointer_cast<CheckinOfferCell>(shared_from_this());
    checkinView->setDataSource(self);
    checkinView->setDelegate(self);
    checkinView->registerCell("CheckinCollectionViewCell", "CheckinCollectionViewCell");
    TintedPicture::tintPrimary(*checkInImg);
}

void CheckinOfferCell::layoutSubviews()
{
    // The mark and the title on the first line, the description under them,
    // the days across the card, and the currency and the caption under the
    // days; the whole centred in the card, as its height is the row's.
    constexpr double pad = OfferCardStyle::kPadding;
    constexpr double mark = 24;
    constexpr double gap = 8;
    constexpr double unbounded = std::numeric_limits<double>::max();
    const auto panel = OfferCardStyle::panelFrame(bounds().size);
    m_panel->setFrame(panel);
    const double left = panel.x() + pad;
    const double right = panel.maxX() - pad;
    // The room of the mark and its gap is taken off twice, so the title stays centred in the card
    // although the mark stands on one side only. In a cell 375 wide the panel's content runs from
    // 28 to 347, and the title gets 319 - 64 = 255.
    const double titleWidth = std::max(0.0, right - left - 2 * (mark + gap));
    const double titleHeight = checkinTitle->sizeThatFits({ titleWidth, unbounded }).height;
    const double headHeight = std::max(mark, titleHeight);
    const double daysHeight = CheckinDays::kDaySize.height + gap;
    const double descWidth = std::max(0.0, right - left - 2 * gap);
    const double caption = OfferCardStyle::bottomLineHeight(panel, *currencyLbl, *checkinBtn);
    const double others = headHeight + gap + gap + daysHeight + gap + caption;
    // The description is the one part that gives way when the card is short; the rest keeps its
    // height. With a one-line title and caption the others take 24 + 16 + 68 + 8 + 36 = 152, so a
    // panel 250 high leaves the description at most 250 - 32 - 152 = 66.
    const double descHeight = std::min(std::max(0.0, panel.height() - 2 * pad - others),
        checkinDesc->sizeThatFits({ descWidth, unbounded }).height);
    const double top = OfferCardStyle::contentTop(panel, others + descHeight);

    checkInImg->setFrame({ left, top, mark, mark });
    checkinTitle->setFrame({ left + mark + gap, top + (headHeight - titleHeight) / 2, titleWidth, titleHeight });
    const double descY = top + headHeight + gap;
    checkinDesc->setFrame({ left + gap, descY, descWidth, descHeight });
    const double daysY = descY + descHeight + gap;
    checkinView->setFrame({ panel.x() + gap, daysY, std::max(0.0, panel.width() - 2 * gap), daysHeight });
    OfferCardStyle::layoutBottomLine(panel, daysY + daysHeight + gap, *currencyImg, *currencyLbl, *checkinBtn);
    // Has to follow layoutBottomLine, which sets the frame of the caption's pill. The pill and the
    // button are both children of the cell, so the frame carries over without conversion.
    checkInBtn->setFrame(checkinBtn->superview()->frame());
}

void CheckinOfferCell::configure(const RuvoAppInfo& appInfo, int index)
{
    const auto* offer = appInfo.offerAt(index);
    // With no offer at the index the old copy is dropped too, so a reused cell does not go on
    // showing the days of its previous offer.
    shownOffer = offer ? std::optional(*offer) : std::nullopt;
    checkinView->setTag(index);
    // Reloading comes after the copy is replaced, because the data source methods read the copy
    // and not appInfo.
    checkinView->reloadData();
}

const RuvoOffers* CheckinOfferCell::offer() const
{
    return shownOffer ? &*shownOffer : nullptr;
}

int CheckinOfferCell::numberOfItems(ui::CollectionView&, int)
{
    return CheckinDays::count(offer());
}

std::shared_ptr<ui::CollectionViewCell> CheckinOfferCell::cellForItem(ui::CollectionView& collectionView,
    ui::IndexPath indexPath)
{
    auto day = collectionView.dequeue<CheckinCollectionViewCell>("CheckinCollectionViewCell", indexPath);
    // The item index counts from 0, as configure expects; without an offer the day is returned
    // unconfigured.
    if (const auto* shown = offer(); day && shown)
        day->configure(*shown, indexPath.item());
    return day;
}

std::optional<graphics::Size> CheckinOfferCell::sizeForItem(ui::CollectionView&, ui::IndexPath)
{
    return CheckinDays::kDaySize;
}

std::optional<graphics::EdgeInsets> CheckinOfferCell::insetForSection(ui::CollectionView& collectionView, int)
{
    // Uses the same count as numberOfItems, so the margins fit the number of squares in the row.
    return CheckinDays::insets(CheckinDays::count(offer()), collectionView.bounds().size.width);
}

void CheckinOfferCell::didSelectItem(ui::CollectionView& collectionView, ui::IndexPath indexPath)
{
    collectionView.deselectItem(indexPath, false);
    auto day = std::dynamic_pointer_cast<CheckinCollectionViewCell>(collectionView.cellForItem(indexPath));
    const auto* tapped = offer();
    if (!day || !tapped || !tapped->milestones)
        return;
    // Every milestone that does not match hides the tapped day's own pop-over, and the first match
    // shows it and ends the search. A day without a milestone therefore ends up closed, and of two
    // milestones for one day the earlier wins.
    for (const auto& milestone : *tapped->milestones) {
        // Items count from 0 and milestones from 1: item 6 matches the value "7". A value that is
        // no number compares unequal to every day and is skipped.
        if (CheckinDays::milestoneDay(milestone.value) == indexPath.item() + 1) {
            day->winView->setHidden(false);
            // A missing price reads as 0, so a milestone with only a maximum of 50 shows "₹0 to
            // ₹50".
            day->prizeValue->setText("\u20B9" + std::to_string(milestone.min_price.value_or(0)) + " to \u20B9"
                + std::to_string(milestone.max_price.value_or(0)));
            // The range has just changed the label's text, so the day is asked to lay itself out
            // again.
            day->setNeedsLayout();
            return;
        }
        day->winView->setHidden(true);
    }
}

} // namespace ruvo
