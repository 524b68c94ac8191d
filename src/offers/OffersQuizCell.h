#pragma once

#include <ruvo/platform/ui/TableViewCell.h>

namespace ruvo::ui {
class ImageView;
class Label;
}

namespace ruvo {

// The card that shows nearly every kind of offer: title, description,
// currency line, a play caption drawn as a button, and eight type marks of
// which the offers list shows the ones of the offer's type.
class OffersQuizCell : public ui::TableViewCell {
public:
    std::shared_ptr<ui::Label> quizTitle;
    std::shared_ptr<ui::Label> quizDesc;
    std::shared_ptr<ui::Label> playBtn;
    std::shared_ptr<ui::ImageView> quizImg;
    std::shared_ptr<ui::ImageView> gameZone;
    std::shared_ptr<ui::ImageView> diwaliStamp;
    std::shared_ptr<ui::ImageView> inviteEventImg;
    std::shared_ptr<ui::ImageView> rewardImg;
    std::shared_ptr<ui::ImageView> currencyImg;
    std::shared_ptr<ui::ImageView> dailyOfferImg;
    std::shared_ptr<ui::ImageView> bonanzaImg;
    std::shared_ptr<ui::Label> statusLbl;
    std::shared_ptr<ui::Label> currencyLbl;

    // Builds the outlets, the marks with their pictures, as the cell's nib
    // would, on the card's panel; the play caption on its rounded pill.
    void awakeFromNib() override;

    // The description's width in a card `width` wide: the panel's, less its
    // padding and a gap each side.
    static double descriptionWidth(double width);

protected:
    void layoutSubviews() override;

private:
    std::shared_ptr<ui::View> m_panel;
};

} // namespace ruvo
