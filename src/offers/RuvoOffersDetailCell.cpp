/*
 * Builds the check-in detail row and serves as data source and delegate of the row's own strip of
 * days. configure stores the reply and puts the offer's index in the strip's tag; the strip's
 * callbacks then find the offer again through offer(), so reply and tag have to change together,
 * before the reload. awakeFromNib must have run first, since configure and the layout use the
 * views it creates.
 */
#include "offers/RuvoOffersDetailCell.h"

#include "core/RuvoUtility.h"
#include "core/widgets/TintedPicture.h"
#include "offers/CheckinCollectionViewCell.h"
#include "offers/CheckinDays.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/CollectionView.h>
#include <ruvo/platform/ui/FlowLayout.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/LayoutConstraint.h>

#include <algorithm>
#include <limits>

namespace ruvo {

// The cell must already be owned by a shared_ptr, because it hands itself to the strip through
// shared_from_this.
void RuvoOffersDetailCell::awakeFromNib()
{
    mainImg = add<ui::ImageView>("mainImg");
    mainImg->setClipsToBounds(true);
    imgHeight = ui::LayoutConstraint::height(mainImg, kBannerHeight);
    mainImg->addConstraint(imgHeight);
    checkInImg = add<ui::ImageView>("checkInImg", { 0, 0, 24, 24 });
    checkInImg->setImage(TintedPicture::markPicture());
    checkInImg->setContentMode(ui::ImageView::ContentMode::Center);
    // Zero lines means no limit, so long server texts wrap instead of being cut after one line.
    auto text = [this](std::string name) {
        auto label = add<ui::Label>(std::move(name));
        label->setNumberOfLines(0);
        return label;
    };
    checkinTitle = text("checkinTitle");
    checkinDesc = text("checkinDesc");
    checkinDetail = text("checkinDetail");
    checkinDate = text("checkinDate");
    checkinDate->setFont(graphics::Font::named("Avenir", 14));
    checkinView = add<ui::CollectionView>("checkinView", { 0, 0, 0, CheckinDays::kDaySize.height });
    auto layout = std::make_shared<ui::FlowLayout>();
    layout->setScrollDirection(ui::FlowLayout::ScrollDirection::Horizontal);
    layout->setMinimumInteritemSpacing(CheckinDays::kDayGap);
    layout->setMinimumLineSpacing(CheckinDays::kDayGap);
    checkinView->setCollectionViewLayout(layout);
    checkinBtn = add<ui::Button>("checkinBtn", { 0, 0, 0, 44 });
    checkinBtn->setTitleColor(graphics::Color::white());
    checkinBtn->titleLabel()->setFont(graphics::Font::boldSystem(17));

    auto self = std::static_pointer_cast<RuvoOffersDetailCell>(shared_from_this());
    checkinView->setDataSource(self);
    checkinView->setDelegate(self);
    checkinView->registerCell("CheckinCollectionViewCell", "CheckinCollectionViewCell");
    checkinBtn->setBackgroundColor(RuvoUtility::primaryColor());
    TintedPicture::tintPrimary(*checkInImg);
}

void RuvoOffersDetailCell::configure(const RuvoAppInfo& appInfo, std::int64_t index)
{
    jsonData = appInfo;
    // The offer is looked up in the stored reply, not in the argument, so the banner is sized from
    // the same record that the days read later.
    const auto* shown = jsonData->offerAt(index);
    // Without a banner, an earlier one still on its way no longer sizes this one.
    sizeBanner(shown ? shown->image_url : std::nullopt);
    // An index beyond a tag's range shows no days.
    checkinView->setTag(index >= 0 && index <= std::numeric_limits<int>::max() ? static_cast<int>(index) : -1);
    checkinView->reloadData();
}

const RuvoOffers* RuvoOffersDetailCell::offer() const
{
    return jsonData ? jsonData->offerAt(checkinView->tag()) : nullptr;
}

int RuvoOffersDetailCell::numberOfItems(ui::CollectionView&, int)
{
    return CheckinDays::count(offer());
}

std::shared_ptr<ui::CollectionViewCell> RuvoOffersDetailCell::cellForItem(ui::CollectionView& collectionView,
    ui::IndexPath indexPath)
{
    auto day = collectionView.dequeue<CheckinCollectionViewCell>("CheckinCollectionViewCell", indexPath);
    // Without an offer for the tag, the dequeued day is returned unconfigured.
    if (const auto* shown = offer(); day && shown)
        day->configure(*shown, indexPath.item());
    return day;
}

std::optional<graphics::Size> RuvoOffersDetailCell::sizeForItem(ui::CollectionView&, ui::IndexPath)
{
    return CheckinDays::kDaySize;
}

std::optional<graphics::EdgeInsets> RuvoOffersDetailCell::insetForSection(ui::CollectionView& collectionView, int)
{
    // The insets depend on the strip's current width, which layoutSubviews sets.
    return CheckinDays::insets(CheckinDays::count(offer()), collectionView.bounds().size.width);
}

void RuvoOffersDetailCell::layoutSubviews()
{
    OfferBannerCell::layoutSubviews();
    // Five days take 340 points: the days reach closer to the card's sides than the texts.
    constexpr double daysInset = 8;
    const auto days = checkinView->frame();
    // Only x and width are replaced; y and height come from the base pass, so that pass has to run
    // first. A card 360 points wide gives days from 8 to 352, 344 wide; one narrower than 16 gives
    // width 0 rather than a negative one.
    checkinView->setFrame({ daysInset, days.y(), std::max(0.0, bounds().width() - 2 * daysInset), days.height() });
}

std::vector<std::shared_ptr<ui::View>> RuvoOffersDetailCell::rows() const
{
    // Holds each view that awakeFromNib adds to the cell; a view added there belongs here too.
    return { mainImg, checkInImg, checkinTitle, checkinDesc, checkinView, checkinDetail, checkinDate, checkinBtn };
}

} // namespace ruvo
