/*
 * Shows four fixed column titles and places them with the same LeaderboardDataCell::columns call
 * that gives frames for a width, so titles and values follow one set of columns. awakeFromNib
 * creates the labels for a nominal width of 390, and layoutSubviews then refits them to the real
 * width, so awakeFromNib must have run first.
 */
#include "core/widgets/LeaderboardRankTitleCell.h"

#include "core/widgets/LeaderboardDataCell.h"

#include <ruvo/platform/ui/Label.h>

namespace ruvo {

void LeaderboardRankTitleCell::awakeFromNib()
{
    constexpr const char* names[] = { "rankTitle", "playerTitle", "scoreTitle", "prizeTitle" };
    constexpr const char* titles[] = { "Rank", "Player", "Score", "Prize" };
    const auto frames = LeaderboardDataCell::columns(390);
    // One index ties the name, the title, the frame and the label together: column 2 is
    // scoreTitle, reading "Score", at frames[2].
    for (std::size_t column = 0; column < m_titles.size(); ++column) {
        m_titles[column] = add<ui::Label>(names[column], frames[column]);
        m_titles[column]->setText(titles[column]);
        m_titles[column]->setFont(graphics::Font::named("Avenir Medium", 14));
    }
}

graphics::Size LeaderboardRankTitleCell::intrinsicContentSize() const
{
    return { bounds().width(), LeaderboardDataCell::kRowHeight };
}

void LeaderboardRankTitleCell::layoutSubviews()
{
    // Over the columns of the rows below.
    const auto frames = LeaderboardDataCell::columns(bounds().width());
    for (std::size_t column = 0; column < m_titles.size(); ++column)
        m_titles[column]->setFrame(frames[column]);
}

} // namespace ruvo
