#include "tournament/GameDetailCardCell.h"

#include "core/widgets/RowFit.h"

#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>

#include <algorithm>

namespace ruvo {

namespace {

constexpr double kCardMargin = 16;
constexpr double kCardBannerHeight = 150;
constexpr double kCardCaptionHeight = 16;
constexpr double kCardValueHeight = 22;
// A time and its date side by side, as "03:30  Apr 5".
constexpr double kCardTimeWidth = 64;
// The own rank's title, with the rank after it.
constexpr double kCardRankTitleWidth = 100;
// Below the banner: the prize and players line, the start and end line, the own rank's line.
constexpr double kCardFiguresTop = kCardBannerHeight + 10;
constexpr double kCardLineStep = 50;
constexpr double kCardRankTop = kCardFiguresTop + 2 * kCardLineStep + 2;
// The width the interface file gives the card, until the list gives it its own.
constexpr double kCardDesignWidth = 358;

} // namespace

void GameDetailCardCell::awakeFromNib()
{
    gameBannerImage = add<ui::ImageView>("gameBannerImage");
    gameBannerImage->setContentMode(ui::ImageView::ContentMode::ScaleToFill);
    auto caption = [&](const char* name, const char* text) {
        auto label = add<ui::Label>(name);
        label->setText(text);
        label->setFont(graphics::Font::named("Avenir", 12));
        m_captions.push_back(label);
    };
    auto value = [&](const char* name) {
        auto label = add<ui::Label>(name);
        label->setFont(graphics::Font::named("Avenir Medium", 15));
        return label;
    };
    caption("prizeCaption", "Prize Pool");
    tokens = value("tokens");
    caption("playersCaption", "Players");
    numberOfPlayersJoined = value("numberOfPlayersJoined");
    caption("startCaption", "Starts");
    startTime = value("startTime");
    startDate = value("startDate");
    caption("endCaption", "Ends");
    endTime = value("endTime");
    endDate = value("endDate");
    yourRankTitle = add<ui::Label>("yourRankTitle");
    yourRankTitle->setText("Your Rank");
    yourRankTitle->setFont(graphics::Font::named("Avenir", 14));
    yourRank = value("yourRank");
    placeOutlets(kCardDesignWidth);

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
    const bool rankShown = yourRank && !yourRank->isHidden();
    const double bottom = rankShown ? kCardRankTop + kCardValueHeight : kCardFiguresTop + kCardLineStep + kCardCaptionHeight + 2 + kCardValueHeight;
    return { bounds().width(), bottom + kCardMargin };
}

void GameDetailCardCell::layoutSubviews()
{
    placeOutlets(bounds().width());
}

void GameDetailCardCell::placeOutlets(double width)
{
    gameBannerImage->setFrame({ 0, 0, width, kCardBannerHeight });
    // Two columns, each a caption over its value.
    const double columnWidth = std::max(0.0, width / 2 - kCardMargin);
    const double left = kCardMargin;
    const double right = width / 2 + kCardMargin / 2;
    const double captionXs[] = { left, right, left, right };
    for (std::size_t i = 0; i < m_captions.size(); ++i)
        m_captions[i]->setFrame({ captionXs[i], kCardFiguresTop + kCardLineStep * static_cast<double>(i / 2), columnWidth,
            kCardCaptionHeight });
    const double valueTop = kCardFiguresTop + kCardCaptionHeight + 2;
    tokens->setFrame({ left, valueTop, columnWidth, kCardValueHeight });
    numberOfPlayersJoined->setFrame({ right, valueTop, columnWidth, kCardValueHeight });
    const double dateWidth = std::max(0.0, columnWidth - kCardTimeWidth);
    startTime->setFrame({ left, valueTop + kCardLineStep, kCardTimeWidth, kCardValueHeight });
    startDate->setFrame({ left + kCardTimeWidth, valueTop + kCardLineStep, dateWidth, kCardValueHeight });
    endTime->setFrame({ right, valueTop + kCardLineStep, kCardTimeWidth, kCardValueHeight });
    endDate->setFrame({ right + kCardTimeWidth, valueTop + kCardLineStep, dateWidth, kCardValueHeight });
    yourRankTitle->setFrame({ left, kCardRankTop, kCardRankTitleWidth, kCardValueHeight });
    // A long rank runs on across the card rather than being cut in its column.
    const double rankX = left + kCardRankTitleWidth;
    yourRank->setFrame({ rankX, kCardRankTop,
        RowFit::width(yourRank->sizeThatFits({}).width, columnWidth - kCardRankTitleWidth, width - kCardMargin - rankX),
        kCardValueHeight });
}

} // namespace ruvo
