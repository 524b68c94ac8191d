#include "offers/RuvoDailyOffersDetailCell.h"

#include "core/RuvoUtility.h"
#include "platform/graphics/GraphicsContext.h"
#include "platform/graphics/ImageRenderer.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutConstraint.h"
#include "platform/ui/StackView.h"

#include <ruvo/Ruvo.h>

namespace ruvo {

namespace {

// The clock beside the countdown, drawn once; tinted per cell.
std::shared_ptr<const graphics::Image> clockPicture()
{
    constexpr double kSide = 20;
    static const auto picture = graphics::ImageRenderer({ kSide, kSide }).image([](graphics::GraphicsContext& context) {
        context.setStrokeColor(graphics::Color::black());
        context.setLineWidth(2);
        context.strokeRoundedRect({ 1, 1, kSide - 2, kSide - 2 }, kSide / 2 - 1, graphics::kAllCorners);
        context.moveTo({ kSide / 2, 5 });
        context.lineTo({ kSide / 2, kSide / 2 });
        context.lineTo({ kSide - 6, kSide / 2 });
        context.strokePath();
    });
    return picture;
}

} // namespace

void RuvoDailyOffersDetailCell::awakeFromNib()
{
    mainImg = add<ui::ImageView>("mainImg");
    mainImg->setClipsToBounds(true);
    imgHeight = ui::LayoutConstraint::height(mainImg, 160);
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
    offerImg = std::make_shared<ui::ImageView>();
    offerImg->setName("offerImg");
    offerDate = std::make_shared<ui::Label>();
    offerDate->setName("offerDate");
    offerDate->setFont(graphics::Font::named("Avenir", 14));
    timeUpImg = std::make_shared<ui::ImageView>();
    timeUpImg->setName("timeUpImg");
    for (const auto& view : std::initializer_list<std::shared_ptr<ui::View>> { offerImg, offerDate, timeUpImg })
        m_dateRow->addArrangedSubview(view);

    const auto primary = RuvoUtility::colorFromHex(Ruvo::RUVO_COLOR_PRIMARY.get());
    for (const auto& icon : { offerImg, timeUpImg })
        icon->setImage(graphics::tinted(*clockPicture(), primary));
}

void RuvoDailyOffersDetailCell::configure(const RuvoAppInfo& appInfo, std::int64_t index)
{
    jsonData = appInfo;
    const auto* offer = jsonData->offerAt(index);
    if (offer && offer->image_url)
        sizeBanner(*offer->image_url);
}

std::vector<std::shared_ptr<ui::View>> RuvoDailyOffersDetailCell::rows() const
{
    return { mainImg, offerTitle, offerDesc, m_dateRow, offerDetail };
}

} // namespace ruvo
