#include "offers/RuvoDailyOffersDetailCell.h"

#include "core/widgets/TintedPicture.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutConstraint.h"
#include "platform/ui/StackView.h"

namespace ruvo {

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

    for (const auto& icon : { offerImg, timeUpImg }) {
        icon->setImage(TintedPicture::markPicture());
        TintedPicture::tintPrimary(*icon);
    }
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
