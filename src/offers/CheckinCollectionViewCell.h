#pragma once

#include <ruvo/platform/ui/CollectionViewCell.h>

namespace ruvo::ui {
class Button;
class ImageView;
class Label;
}

namespace ruvo {

struct RuvoOffers;

// One day of a check-in run: its caption, the tick box or the open-day
// marker, a milestone's prize picture, the connectors to its neighbours, and
// the prize-range pop-over that a tap on it hides.
class CheckinCollectionViewCell : public ui::CollectionViewCell {
public:
    std::shared_ptr<ui::ImageView> checkinImg;
    std::shared_ptr<ui::Label> checkintitle;
    std::shared_ptr<ui::Label> leftSpace;
    std::shared_ptr<ui::Label> rightSpace;
    std::shared_ptr<ui::Button> checkBox;
    std::shared_ptr<ui::Button> circleBox;
    std::shared_ptr<ui::View> winView;
    std::shared_ptr<ui::Label> prizeValue;

    // Builds the outlets as the cell's nib would; the pop-over hidden, a tap
    // on it closing it.
    void awakeFromNib() override;
    void closeWinView();

    // Shows day `row` (from 0) of the offer's run: "Day n", ticked before the
    // streak and open after it, a milestone's won picture ("WON") or its
    // currency icon, and the connectors; the pop-over closed.
    void configure(const RuvoOffers& offer, int row);

protected:
    void layoutSubviews() override;
};

} // namespace ruvo
