#include "bonanza/LeaderBoardRankCell.h"

#include "core/widgets/RowFit.h"

#include <ruvo/platform/ui/Label.h>

#include <algorithm>
#include <array>

namespace ruvo {

namespace {

constexpr double kRankRowHeight = 44;
constexpr double kRankRowSide = 16;
constexpr double kRankColumn = 56;
constexpr double kScoreColumn = 80;
constexpr double kRankRowGap = 16;
constexpr double kRankLabelHeight = 24;

} // namespace

void LeaderBoardRankCell::awakeFromNib()
{
    rank = add<ui::Label>("rank");
    nameValue = add<ui::Label>("nameValue");
    score = add<ui::Label>("score");
    showColumnTitles("");
    // As the interface file lays the row out, until the list gives it its width.
    setFrame({ 0, 0, 374, intrinsicContentSize().height });
    layoutIfNeeded();
}

void LeaderBoardRankCell::showColumnTitles(const std::string& scoreTitle)
{
    rank->setText("Rank");
    nameValue->setText("User");
    score->setText(scoreTitle);
    // Over the ranks below it, which are right-aligned.
    rank->setTextAlignment(graphics::TextAlignment::Right);
    for (const auto& label : { rank, nameValue, score })
        label->setFont(graphics::Font::named("Avenir Medium", 15));
}

graphics::Size LeaderBoardRankCell::intrinsicContentSize() const
{
    return { bounds().width(), kRankRowHeight };
}

void LeaderBoardRankCell::layoutSubviews()
{
    const double width = bounds().width();
    const double y = (bounds().height() - kRankLabelHeight) / 2;
    const double scoreX = std::max(0.0, width - kRankRowSide - kScoreColumn);
    const double nameX = kRankRowSide + kRankColumn + kRankRowGap;
    std::array<graphics::Rect, 3> frames { graphics::Rect { kRankRowSide, y, kRankColumn, kRankLabelHeight },
        graphics::Rect { nameX, y, std::max(0.0, scoreX - kRankRowGap - nameX), kRankLabelHeight },
        graphics::Rect { scoreX, y, kScoreColumn, kRankLabelHeight } };
    // A rank or score (or the currency over the scores) longer than its
    // column takes room from the name's.
    const std::array<double, 3> needs { rank->sizeThatFits({}).width, 0, score->sizeThatFits({}).width };
    RowFit::widen(frames, needs, 1);
    rank->setFrame(frames[0]);
    nameValue->setFrame(frames[1]);
    score->setFrame(frames[2]);
}

} // namespace ruvo
