/*
 * Shows one referred friend and acts as data source and delegate for the chip strip inside the
 * row. The strip's callbacks find their data through referral(), which combines the shared reply
 * with the strip's tag. Both must therefore be set before the strip is reloaded. Chips and rows
 * are reused, so filling a chip sets each state that differs between a finished and a pending
 * event.
 */
#include "referrals/ReferralHistoryTableCell.h"

#include "core/RuvoUtility.h"
#include "core/widgets/ImageLoading.h"
#include "core/widgets/RowFit.h"
#include "referrals/ReferralHistoryCollectionCell.h"
#include "referrals/ReferralsOfferEventsData.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/CollectionView.h>
#include <ruvo/platform/ui/FlowLayout.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>

#include <algorithm>
#include <string>

namespace ruvo {

namespace {

constexpr const char* kChipCell = "ReferralHistoryCollectionCell";
constexpr double kRowMargin = 16;

// An event's reward as its chip shows it: what it paid once done, else the
// range it pays.
std::string chipRewardText(const ReferralsOfferEventsData& event)
{
    if (event.is_completed)
        return std::to_string(event.reward_value.value_or(0));
    // With a minimum of 5 and a maximum of 20 this gives "5-20"; a missing bound counts as 0.
    return std::to_string(event.min_reward_referrer.value_or(0)) + "-" + std::to_string(event.max_reward_referrer.value_or(0));
}

} // namespace

void ReferralHistoryTableCell::awakeFromNib()
{
    name = add<ui::Label>("name");
    name->setFont(graphics::Font::boldSystem(16));
    currencyIcon = add<ui::ImageView>("currencyIcon");
    currency = add<ui::Label>("currency");
    currency->setFont(graphics::Font::system(15, graphics::Font::Weight::Semibold));
    remindBtn = add<ui::Button>("remindBtn");
    remindBtn->setTitle("Remind");
    remindBtn->setTitleColor(graphics::Color::white());
    remindBtn->titleLabel()->setFont(graphics::Font::system(15, graphics::Font::Weight::Semibold));
    remindBtn->layer().cornerRadius = 5;
    offerEventsView = add<ui::CollectionView>("offerEventsView");
    auto layout = std::make_shared<ui::FlowLayout>();
    layout->setScrollDirection(ui::FlowLayout::ScrollDirection::Horizontal);
    // Both spacings are zero so that the connectors of neighbouring chips touch.
    layout->setMinimumInteritemSpacing(0);
    layout->setMinimumLineSpacing(0);
    offerEventsView->setCollectionViewLayout(layout);
    separator = add("separator");
    separator->setBackgroundColor(graphics::Color::fromRGB(234, 234, 238));

    auto self = std::static_pointer_cast<ReferralHistoryTableCell>(shared_from_this());
    offerEventsView->setDataSource(self);
    offerEventsView->setDelegate(self);
    // The chip has to be registered under the same identifier that cellForItem dequeues.
    offerEventsView->registerCell(kChipCell, kChipCell);
    remindBtn->setBackgroundColor(RuvoUtility::primaryColor());
}

void ReferralHistoryTableCell::layoutSubviews()
{
    // The name over the amount, the remind button beside them, the chips
    // under them, a hairline at the bottom.
    const double width = bounds().width();
    const graphics::Size remind { 96, 36 };
    // In a row 343 wide the button starts at 343 - 16 - 96 = 231. The name then gets 231 - 32 =
    // 199 points, and the amount runs from x = 40 to 223, 8 short of the button. The lower bounds
    // keep a very narrow row from producing negative widths.
    const double remindX = std::max(kRowMargin, width - kRowMargin - remind.width);
    remindBtn->setFrame({ { remindX, 16 }, remind });
    const double nameHeight = name->sizeThatFits({}).height;
    name->setFrame({ kRowMargin, 14, std::max(0.0, remindX - 2 * kRowMargin), nameHeight });
    // The amount's line follows the measured height of the name: a name 20 high puts it at y = 40.
    // The strip below has a fixed position and does not move with it.
    const double amountY = 14 + nameHeight + 6;
    const double amountHeight = currency->sizeThatFits({}).height;
    currencyIcon->setFrame({ kRowMargin, amountY + (amountHeight - 18) / 2, 18, 18 });
    currency->setFrame({ kRowMargin + 24, amountY, std::max(0.0, remindX - kRowMargin - 32), amountHeight });
    offerEventsView->setFrame({ 0, 74, width, kChipSize.height });
    separator->setFrame({ kRowMargin, bounds().height() - 1, std::max(0.0, width - 2 * kRowMargin), 1 });
}

const ReferralHistoryReferralsData* ReferralHistoryTableCell::referral() const
{
    // Looked up anew on each call, so changing the reply or the tag changes what the strip shows
    // at its next reload. Without a reply, or with a tag outside the list, the result is null and
    // the strip counts no items.
    return jsonData ? jsonData->referralAt(offerEventsView->tag()) : nullptr;
}

int ReferralHistoryTableCell::numberOfItems(ui::CollectionView&, int)
{
    const auto* shown = referral();
    return shown && shown->offer_events ? static_cast<int>(shown->offer_events->size()) : 0;
}

std::shared_ptr<ui::CollectionViewCell> ReferralHistoryTableCell::cellForItem(ui::CollectionView& collectionView,
    ui::IndexPath indexPath)
{
    auto chip = collectionView.dequeue<ReferralHistoryCollectionCell>(kChipCell, indexPath);
    const auto* shown = referral();
    // An index without an event hands the chip back unfilled instead of reading past the list.
    if (!chip || !shown || !shown->offer_events || indexPath.row < 0
        || indexPath.row >= static_cast<int>(shown->offer_events->size()))
        return chip;
    const auto& events = *shown->offer_events;
    const auto& event = events[static_cast<std::size_t>(indexPath.row)];
    const auto primary = RuvoUtility::primaryColor();
    chip->name->setText(event.name.value_or(""));
    // A referral without an icon shows none, not the one of the chip this cell showed before.
    loadImage(chip->rewardIcon, shown->currency_icon_url, ui::ImageView::ContentMode::ScaleToFill);
    chip->reward->setText(chipRewardText(event));
    if (event.is_completed) {
        chip->checkBox->setTitle("\u2713");
        chip->checkBox->setBackgroundColor(primary);
        // A reused chip may carry a pending event's border.
        chip->checkBox->layer().borderWidth = 0;
        chip->circleBox->setHidden(true);
    } else {
        // Undoes what a finished event leaves on a reused chip: the hidden circle, the tick and
        // the filled background.
        chip->circleBox->setHidden(false);
        chip->checkBox->setTitle("");
        chip->checkBox->layer().borderWidth = 1;
        chip->checkBox->layer().borderColor = primary;
        chip->checkBox->setBackgroundColor(graphics::Color::white());
        chip->circleBox->setBackgroundColor(primary);
    }
    // Of three events, the first hides both left-hand lines, the middle one keeps its connectors
    // and the last hides the right one. A lone event counts as first and not as last, so its right
    // connector stays. The flags are written for each chip, shown or hidden, since a reused one
    // may come from another position.
    const bool first = indexPath.row == 0;
    const bool last = !first && indexPath.row == static_cast<int>(events.size()) - 1;
    chip->leftSpace->setHidden(first);
    chip->rightSpace->setHidden(last);
    chip->offerEvent->setHidden(first);
    return chip;
}

std::optional<graphics::Size> ReferralHistoryTableCell::sizeForItem(ui::CollectionView& collectionView,
    ui::IndexPath indexPath)
{
    // As wide as the reward needs: the strip scrolls.
    const auto* shown = referral();
    if (!shown || !shown->offer_events || indexPath.row < 0 || indexPath.row >= static_cast<int>(shown->offer_events->size()))
        return kChipSize;
    const auto& event = (*shown->offer_events)[static_cast<std::size_t>(indexPath.row)];
    // Measured from the same text cellForItem will show, so a pending event's range, usually
    // longer than a single amount, gets the room it needs. Only the width varies; the height stays
    // 90.
    const double needs = ReferralHistoryCollectionCell::widthShowing(chipRewardText(event));
    return graphics::Size { RowFit::width(needs, kChipSize.width, collectionView.bounds().width()), kChipSize.height };
}

void ReferralHistoryTableCell::didSelectItem(ui::CollectionView& collectionView, ui::IndexPath indexPath)
{
    // The selection is cleared at once, as a tap on a chip has no other effect.
    collectionView.deselectItem(indexPath, true);
}

} // namespace ruvo
