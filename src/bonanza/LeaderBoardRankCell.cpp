#include "bonanza/LeaderBoardRankCell.h"

#include "platform/ui/Label.h"

namespace ruvo {

void LeaderBoardRankCell::awakeFromNib()
{
    rank = add<ui::Label>("rank", { 16, 10, 56, 24 });
    nameValue = add<ui::Label>("nameValue", { 88, 10, 190, 24 });
    score = add<ui::Label>("score", { 286, 10, 88, 24 });
}

graphics::Size LeaderBoardRankCell::intrinsicContentSize() const
{
    return { bounds().width(), 44 };
}

} // namespace ruvo
