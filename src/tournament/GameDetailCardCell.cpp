#include "tournament/GameDetailCardCell.h"

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

namespace ruvo {

namespace {

constexpr double kWidth = 358;
constexpr double kCardHeight = 300;

} // namespace

void GameDetailCardCell::awakeFromNib()
{
    gameBannerImage = add<ui::ImageView>("gameBannerImage", { 0, 0, kWidth, 150 });
    gameBannerImage->setContentMode(ui::ImageView::ContentMode::ScaleToFill);
    auto caption = [&](const char* name, const char* text, graphics::Rect frame) {
        auto label = add<ui::Label>(name, frame);
        label->setText(text);
        label->setFont(graphics::Font::named("Avenir", 12));
    };
    auto value = [&](const char* name, graphics::Rect frame) {
        auto label = add<ui::Label>(name, frame);
        label->setFont(graphics::Font::named("Avenir Medium", 15));
        return label;
    };
    caption("prizeCaption", "Prize Pool", { 16, 160, 160, 16 });
    tokens = value("tokens", { 16, 178, 160, 22 });
    caption("playersCaption", "Players", { 190, 160, 150, 16 });
    numberOfPlayersJoined = value("numberOfPlayersJoined", { 190, 178, 150, 22 });
    caption("startCaption", "Starts", { 16, 210, 160, 16 });
    startTime = value("startTime", { 16, 228, 70, 22 });
    startDate = value("startDate", { 90, 228, 90, 22 });
    caption("endCaption", "Ends", { 190, 210, 150, 16 });
    endTime = value("endTime", { 190, 228, 70, 22 });
    endDate = value("endDate", { 264, 228, 90, 22 });
    yourRankTitle = add<ui::Label>("yourRankTitle", { 16, 262, 120, 22 });
    yourRankTitle->setText("Your Rank");
    yourRankTitle->setFont(graphics::Font::named("Avenir", 14));
    yourRank = value("yourRank", { 140, 262, 120, 22 });

    layer().cornerRadius = 5;
    setClipsToBounds(true);
    layer().shadowOpacity = 1;
    layer().shadowOffset = { 2, 2 };
    layer().shadowRadius = 2;
    layer().shadowColor = graphics::Color::darkGray();
    // The shadow falls outside the card.
    setClipsToBounds(false);
}

graphics::Size GameDetailCardCell::intrinsicContentSize() const
{
    return { bounds().width(), kCardHeight };
}

} // namespace ruvo
