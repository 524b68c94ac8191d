/*
 * Builds a tournament row of the games history and lays it out for whatever width the list gives
 * it. awakeFromNib creates the views, addFigure appends caption and value pairs to m_figures, and
 * placeOutlets frames them all from one width. The views must exist before the first layout, and
 * the order of m_figures is the order of the columns.
 */
#include "games/TournamentHistoryCell.h"

#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>

#include <algorithm>

namespace ruvo {

namespace {

constexpr double kRowMargin = 12;
constexpr double kThumbnailSide = 64;
// 12 + 64 + 12 = 88, clear of the thumbnail.
constexpr double kRowTextX = kRowMargin + kThumbnailSide + kRowMargin;
// The figures' line below the thumbnail, room for four across.
constexpr double kRowFiguresTop = kRowMargin + kThumbnailSide + 12;
constexpr double kFigureCaptionHeight = 18;
constexpr double kFigureValueHeight = 22;
constexpr int kFigureColumns = 4;
// 88 + 18 + 2 + 22 + 12 = 142.
constexpr double kHistoryCardHeight = kRowFiguresTop + kFigureCaptionHeight + 2 + kFigureValueHeight + kRowMargin;
// Between one card and the next.
constexpr double kCardGap = 10;
// The width the interface file gives the row, until the list gives it its own.
constexpr double kRowDesignWidth = 366;

} // namespace

void TournamentHistoryCell::awakeFromNib()
{
    setBackgroundColor(graphics::Color::clear());
    m_card = add("card", { 0, 0, kRowDesignWidth, kHistoryCardHeight });
    m_card->setBackgroundColor(graphics::Color::white());
    m_card->layer().cornerRadius = 10;
    m_card->setClipsToBounds(true);
    gameBanner = m_card->add<ui::ImageView>("gameBanner", { kRowMargin, kRowMargin, kThumbnailSide, kThumbnailSide });
    gameBanner->setClipsToBounds(true);
    gameBanner->layer().cornerRadius = 5;
    gameTitle = m_card->add<ui::Label>("gameTitle");
    gameTitle->setFont(graphics::Font::boldSystem(16));
    dateAndTime = m_card->add<ui::Label>("dateAndTime");
    dateAndTime->setFont(graphics::Font::named("Avenir", 13));
    // Added last, since addFigure lays out the whole card and needs the title and date labels.
    // These take the first three columns, in call order; a fourth is left for a derived row.
    totalPrize = addFigure("totalPrize", "Total Prize");
    entryFee = addFigure("entryFee", "Entry Fee");
    yourRank = addFigure("yourRank", "Your Rank");
}

std::shared_ptr<ui::Label> TournamentHistoryCell::addFigure(const std::string& name, const std::string& caption)
{
    Figure figure;
    figure.caption = m_card->add<ui::Label>(name + "Caption");
    figure.caption->setText(caption);
    figure.caption->setFont(graphics::Font::named("Avenir", 12));
    figure.value = m_card->add<ui::Label>(name);
    figure.value->setFont(graphics::Font::named("Avenir Medium", 15));
    // Stored before placeOutlets runs, or the new pair would get no frame.
    m_figures.push_back(figure);
    placeOutlets(m_card->frame().width());
    return figure.value;
}

graphics::Size TournamentHistoryCell::intrinsicContentSize() const
{
    // 142 + 10 = 152, while the card itself stays 142 high, so the last 10 show as the gap.
    return { bounds().width(), kHistoryCardHeight + kCardGap };
}

void TournamentHistoryCell::layoutSubviews()
{
    placeOutlets(bounds().width());
}

void TournamentHistoryCell::placeOutlets(double width)
{
    m_card->setFrame({ 0, 0, width, kHistoryCardHeight });
    // Below a width of 100 (88 + 12) the text would go negative, so it stops at 0.
    const double textWidth = std::max(0.0, width - kRowTextX - kRowMargin);
    gameTitle->setFrame({ kRowTextX, kRowMargin + 2, textWidth, 22 });
    dateAndTime->setFrame({ kRowTextX, kRowMargin + 28, textWidth, 20 });
    // At the design width of 366 a column is (366 - 24) / 4 = 85.5 wide, and the columns start at
    // 12, 97.5, 183 and 268.5.
    const double column = std::max(0.0, (width - 2 * kRowMargin) / kFigureColumns);
    for (std::size_t i = 0; i < m_figures.size(); ++i) {
        const double x = kRowMargin + column * static_cast<double>(i);
        m_figures[i].caption->setFrame({ x, kRowFiguresTop, column, kFigureCaptionHeight });
        m_figures[i].value->setFrame({ x, kRowFiguresTop + kFigureCaptionHeight + 2, column, kFigureValueHeight });
    }
}

} // namespace ruvo
