#include "core/widgets/LeaderboardRankTitleCell.h"

#include "platform/ui/Label.h"

namespace ruvo {

void LeaderboardRankTitleCell::awakeFromNib()
{
    // The columns of LeaderboardDataCell.
    const struct {
        const char* name;
        const char* title;
        graphics::Rect frame;
    } columns[] = {
        { "rankTitle", "Rank", { 8, 10, 56, 24 } },
        { "playerTitle", "Player", { 68, 10, 140, 24 } },
        { "scoreTitle", "Score", { 212, 10, 70, 24 } },
        { "prizeTitle", "Prize", { 286, 10, 96, 24 } },
    };
    for (const auto& column : columns) {
        auto title = add<ui::Label>(column.name, column.frame);
        title->setText(column.title);
        title->setFont(graphics::Font::named("Avenir Medium", 14));
    }
}

} // namespace ruvo
