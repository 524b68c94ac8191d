#include "core/widgets/TrailingTextCell.h"

#include "core/RuvoUtility.h"
#include "core/models/RuvoWinText.h"

#include <ruvo/platform/ui/Label.h>

namespace ruvo {

void TrailingTextCell::awakeFromNib()
{
    bgView = add("bgView", { 0, 0, 390, 44 });
    winText = bgView->add<ui::Label>("winText", { 0, 10, 390, 24 });
    winText->setTextColor(graphics::Color::white());
    winText->setFont(graphics::Font::named("Avenir Medium", 15));
    bgView->setBackgroundColor(RuvoUtility::colorFromHex("#5E1010"));
}

void TrailingTextCell::fill(const std::optional<RuvoWinText>& winTexts)
{
    if (!winTexts)
        return;
    const auto& texts = winTexts->texts;
    winText->setHidden(!texts || texts->empty());
    if (winText->isHidden())
        return;
    std::string joined;
    for (std::size_t i = 0; i < texts->size(); ++i)
        joined += (i == 0 ? "" : "  ") + (*texts)[i];
    winText->setText(joined);
}

void TrailingTextCell::autoScroll()
{
    // The blocks hold the cell weakly: the label keeps its animation, and the
    // cell keeps the label.
    std::weak_ptr<TrailingTextCell> weak = std::static_pointer_cast<TrailingTextCell>(shared_from_this());
    const auto start = winText->center();
    ui::View::animate(
        12, 1, ui::Animation::kRepeat | ui::Animation::kCurveLinear,
        [weak] {
            if (auto cell = weak.lock())
                cell->winText->setCenter({ -0.5 * cell->winText->bounds().width(), cell->winText->center().y });
        },
        [weak, start](bool finished) {
            // A repeating slide ends only when it is taken off; one that ended
            // at once (animations off) would restart forever.
            auto cell = weak.lock();
            if (!cell || finished)
                return;
            cell->winText->setCenter(start);
            cell->autoScroll();
        });
}

void TrailingTextCell::layoutSubviews()
{
    bgView->setFrame(bounds());
}

} // namespace ruvo
