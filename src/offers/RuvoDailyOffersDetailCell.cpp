/*
 * Builds the row's views in code and keeps the countdown line centred as its text changes.
 * configure() stores the reply and sizes the banner, rows() gives the order from top to bottom,
 * and layoutSubviews() narrows the date row to what is visible in it. Whoever changes the
 * countdown's text has to ask for a new layout, or the group stays centred for the old width.
 */
#include "offers/RuvoDailyOffersDetailCell.h"

#include "core/widgets/TintedPicture.h"

#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/LayoutConstraint.h>
#include <ruvo/platform/ui/StackView.h>

#include <algorithm>
#include <limits>

namespace ruvo {

namespace {

constexpr double kDateIcon = 20;

} // namespace

void RuvoDailyOffersDetailCell::awakeFromNib()
{
    mainImg = add<ui::ImageView>("mainImg");
    mainImg->setClipsToBounds(true);
    imgHeight = ui::LayoutConstraint::height(mainImg, kBannerHeight);
    mainImg->addConstraint(imgHeight);
    auto text = [this](std::string name) {
        auto label = add<ui::Label>(std::move(name));
        label->setNumberOfLines(0);
        return label;
    };
    offerTitle = text("offerTitle");
    offerDesc = text("offerDesc");
    offerDetail = text("offerDetail");

    m_dateRow = add<ui::StackView>("dateRow", { 0, 0, 0, 20 });
    m_dateRow->setSpacing(6);
    m_dateRow->setAlignment(ui::StackView::Alignment::Center);
    // Created without add(), because these three views go into the stack view and not directly
    // into the cell.
    offerImg = std::make_shared<ui::ImageView>();
    offerImg->setName("offerImg");
    offerImg->setFrame({ 0, 0, kDateIcon, kDateIcon });
    offerDate = std::make_shared<ui::Label>();
    offerDate->setName("offerDate");
    offerDate->setFont(graphics::Font::named("Avenir", 14));
    timeUpImg = std::make_shared<ui::ImageView>();
    timeUpImg->setName("timeUpImg");
    timeUpImg->setFrame({ 0, 0, kDateIcon, kDateIcon });
    for (const auto& view : std::initializer_list<std::shared_ptr<ui::View>> { offerImg, offerDate, timeUpImg })
        m_dateRow->addArrangedSubview(view);

    for (const auto& icon : { offerImg, timeUpImg }) {
        icon->setImage(TintedPicture::markPicture());
        TintedPicture::tintPrimary(*icon);
    }
}

void RuvoDailyOffersDetailCell::configure(const RuvoAppInfo& appInfo, std::int64_t index)
{
    jsonData = appInfo;
    // Looked up in the cell's own copy, so the pointer does not depend on how long the caller's
    // reply lives.
    const auto* offer = jsonData->offerAt(index);
    sizeBanner(offer ? offer->image_url : std::nullopt);
}

void RuvoDailyOffersDetailCell::layoutSubviews()
{
    // Has to come first: the frame read next must be the full row, not the one narrowed by the
    // previous layout.
    OfferBannerCell::layoutSubviews();
    // The countdown and its icons as one group, centred under the description.
    const auto row = m_dateRow->frame();
    constexpr double unbounded = std::numeric_limits<double>::max();
    // Starts at minus one spacing, because each visible view adds a spacing with its width. Two
    // icons of 20 and a text of 100 give -6 + 26 + 106 + 26 = 152, which is the three views and
    // the two gaps between them.
    double width = -m_dateRow->spacing();
    for (const auto& view : m_dateRow->arrangedSubviews()) {
        if (!view->isHidden())
            width += (view == offerDate ? offerDate->sizeThatFits({ unbounded, unbounded }).width : kDateIcon)
                + m_dateRow->spacing();
    }
    // With all three views hidden the sum is -6 and becomes 0; a text that is too long gets the
    // full row. A group of 152 in a row of 300 moves in by 74.
    width = std::clamp(width, 0.0, row.width());
    m_dateRow->setFrame({ row.x() + (row.width() - width) / 2, row.y(), width, row.height() });
}

std::vector<std::shared_ptr<ui::View>> RuvoDailyOffersDetailCell::rows() const
{
    return { mainImg, offerTitle, offerDesc, m_dateRow, offerDetail };
}

} // namespace ruvo
