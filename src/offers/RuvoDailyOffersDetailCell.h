#pragma once

#include "offers/OfferBannerCell.h"

#include <cstdint>

namespace ruvo::ui {
class Label;
class StackView;
}

namespace ruvo {

// The one row of the daily-offer detail screen: banner, title, description,
// the countdown with its icons, and the details. The screen fills the texts.
class RuvoDailyOffersDetailCell : public OfferBannerCell {
public:
    std::shared_ptr<ui::Label> offerTitle;
    std::shared_ptr<ui::Label> offerDesc;
    std::shared_ptr<ui::Label> offerDetail;
    std::shared_ptr<ui::Label> offerDate;
    std::shared_ptr<ui::ImageView> offerImg;
    std::shared_ptr<ui::ImageView> timeUpImg;

    // Builds the outlets, as the cell's nib would, and tints the two icons in
    // the primary colour.
    void awakeFromNib() override;

    // Keeps a copy of the reply and sizes the banner of the offer at `index`
    // (nothing for an index the reply has no offer at).
    virtual void configure(const RuvoAppInfo& appInfo, std::int64_t index);

protected:
    std::vector<std::shared_ptr<ui::View>> rows() const override;
    void layoutSubviews() override;

private:
    std::shared_ptr<ui::StackView> m_dateRow;
};

} // namespace ruvo
