#include "core/widgets/LeaderboardTitleCell.h"

#include "platform/ui/Label.h"

namespace ruvo {

void LeaderboardTitleCell::awakeFromNib()
{
    auto heading = add<ui::Label>("heading", { 16, 10, 358, 24 });
    heading->setText("Leaderboard");
    heading->setFont(graphics::Font::boldSystem(18));
    heading->setTextAlignment(graphics::TextAlignment::Center);
}

} // namespace ruvo
