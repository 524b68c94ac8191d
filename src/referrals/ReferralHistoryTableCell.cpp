#include "referrals/ReferralHistoryTableCell.h"

#include "core/RuvoUtility.h"
#include "core/widgets/ImageLoading.h"
#include "platform/ui/Button.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/FlowLayout.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "referrals/ReferralHistoryCollectionCell.h"

#include <ruvo/Ruvo.h>

namespace ruvo {

namespace {

constexpr const char* kChipCell = "ReferralHistoryCollectionCell";

} // namespace

void ReferralHistoryTableCell::awakeFromNib()
{
    name = add<ui::Label>("name");
    name->setFont(graphics::Font::boldSystem(16));
    currencyIcon = add<ui::ImageView>("currencyIcon");
    currency = add<ui::Label>("currency");
    remindBtn = add<ui::Button>("remindBtn");
    remindBtn->setTitle("Remind");
    remindBtn->setTitleColor(graphics::Color::white());
    remindBtn->layer().cornerRadius = 5;
    offerEventsView = add<ui::CollectionView>("offerEventsView");
    auto layout = std::make_shared<ui::FlowLayout>();
    layout->setScrollDirection(ui::FlowLayout::ScrollDirection::Horizontal);
    layout->setMinimumInteritemSpacing(0);
    layout->setMinimumLineSpacing(0);
    offerEventsView->setCollectionViewLayout(layout);

    auto self = std::static_pointer_cast<ReferralHistoryTableCell>(shared_from_this());
    offerEventsView->setDataSource(self);
    offerEventsView->setDelegate(self);
    offerEventsView->registerCell(kChipCell, kChipCell);
    remindBtn->setBackgroundColor(RuvoUtility::primaryColor());
}

void ReferralHistoryTableCell::layoutSubviews()
{
    const double width = bounds().width();
    constexpr double margin = 16;
    name->setFrame({ margin, 12, width - 2 * margin - 100, 22 });
    currencyIcon->setFrame({ margin, 40, 20, 20 });
    currency->setFrame({ margin + 24, 40, 120, 20 });
    remindBtn->setFrame({ width - margin - 90, 12, 90, 36 });
    offerEventsView->setFrame({ margin, 72, width - 2 * margin, kChipSize.height });
}

const ReferralHistoryReferralsData* ReferralHistoryTableCell::referral() const
{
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
    if (!chip || !shown || !shown->offer_events || indexPath.row < 0
        || indexPath.row >= static_cast<int>(shown->offer_events->size()))
        return chip;
    const auto& events = *shown->offer_events;
    const auto& event = events[static_cast<std::size_t>(indexPath.row)];
    const auto primary = RuvoUtility::primaryColor();
    chip->name->setText(event.name.value_or(""));
    // A referral without an icon shows none, not the one of the chip this cell showed before.
    loadImage(chip->rewardIcon, shown->currency_icon_url, ui::ImageView::ContentMode::ScaleToFill);
    if (event.is_completed) {
        chip->reward->setText(std::to_string(event.reward_value.value_or(0)));
        chip->checkBox->setTitle("\u2713");
        chip->checkBox->setBackgroundColor(primary);
        // A reused chip may carry a pending event's border.
        chip->checkBox->layer().borderWidth = 0;
        chip->circleBox->setHidden(true);
    } else {
        chip->reward->setText(std::to_string(event.min_reward_referrer.value_or(0)) + "-"
            + std::to_string(event.max_reward_referrer.value_or(0)));
        chip->circleBox->setHidden(false);
        chip->checkBox->setTitle("");
        chip->checkBox->layer().borderWidth = 1;
        chip->checkBox->layer().borderColor = primary;
        chip->checkBox->setBackgroundColor(graphics::Color::white());
        chip->circleBox->setBackgroundColor(primary);
    }
    const bool first = indexPath.row == 0;
    const bool last = !first && indexPath.row == static_cast<int>(events.size()) - 1;
    chip->leftSpace->setHidden(first);
    chip->rightSpace->setHidden(last);
    chip->offerEvent->setHidden(first);
    return chip;
}

std::optional<graphics::Size> ReferralHistoryTableCell::sizeForItem(ui::CollectionView&, ui::IndexPath)
{
    return kChipSize;
}

void ReferralHistoryTableCell::didSelectItem(ui::CollectionView& collectionView, ui::IndexPath indexPath)
{
    collectionView.deselectItem(indexPath, true);
}

} // namespace ruvo
