#include "games/TournamentHistoryCell.h"

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

namespace ruvo {

namespace {

constexpr double kHistoryRowHeight = 120;
constexpr double kFigureTop = 68;

} // namespace

void TournamentHistoryCell::awakeFromNib()
{
    setBackgroundColor(graphics::Color::white());
    gameBanner = add<ui::ImageView>("gameBanner", { 12, 12, 64, 64 });
    gameBanner->setClipsToBounds(true);
    gameTitle = add<ui::Label>("gameTitle", { 88, 12, 280, 22 });
    gameTitle->setFont(graphics::Font::boldSystem(16));
    dateAndTime = add<ui::Label>("dateAndTime", { 88, 36, 280, 20 });
    dateAndTime->setFont(graphics::Font::named("Avenir", 13));
    totalPrize = addFigure("totalPrize", "Total Prize", 88);
    entryFee = addFigure("entryFee", "Entry Fee", 178);
    yourRank = addFigure("yourRank", "Your Rank", 268);
}

std::shared_ptr<ui::Label> TournamentHistoryCell::addFigure(const std::string& name, const std::string& caption,
    double x)
{
    auto title = add<ui::Label>(name + "Caption", { x, kFigureTop, 86, 18 });
    title->setText(caption);
    title->setFont(graphics::Font::named("Avenir", 12));
    auto value = add<ui::Label>(name, { x, kFigureTop + 20, 86, 22 });
    value->setFont(graphics::Font::named("Avenir Medium", 15));
    return value;
}

graphics::Size TournamentHistoryCell::intrinsicContentSize() const
{
    return { bounds().width(), kHistoryRowHeight };
}

} // namespace ruvo
