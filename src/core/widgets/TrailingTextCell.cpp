#include "core/widgets/TrailingTextCell.h"

#include "core/RuvoUtility.h"
#include "core/models/RuvoWinText.h"
#include "platform/ui/Label.h"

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

void TrailingTextCell::layoutSubviews()
{
    bgView->setFrame(bounds());
}

} // namespace ruvo
