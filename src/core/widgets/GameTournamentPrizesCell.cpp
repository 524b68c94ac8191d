#include "core/widgets/GameTournamentPrizesCell.h"

#include "core/RuvoUtility.h"
#include "core/models/RuvoTournamentData.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

namespace ruvo {

namespace {

constexpr double kPrizesHeight = 64;

} // namespace

void GameTournamentPrizesCell::awakeFromNib()
{
    viewBG = add("viewBG", { 0, 0, 390, kPrizesHeight });
    trophy = viewBG->add<ui::ImageView>("trophy", { 16, 12, 40, 40 });
    topTitle = viewBG->add<ui::Label>("topTitle", { 68, 10, 200, 22 });
    topTitle->setText("Prizes");
    topTitle->setFont(graphics::Font::boldSystem(16));
    winnersPercent = viewBG->add<ui::Label>("winnersPercent", { 68, 34, 200, 20 });
    winnersPercent->setFont(graphics::Font::named("Avenir", 14));
    layer().cornerRadius = 5;
    setClipsToBounds(true);
    viewBG->setBackgroundColor(RuvoUtility::colorFromHex("#ECECEC"));
}

void GameTournamentPrizesCell::fill(const RuvoTournamentData* tournament)
{
    const bool prizes = tournament && tournament->prizes;
    setHidden(!prizes);
    if (!prizes)
        return;
    const auto& percent = tournament->winner_percent;
    winnersPercent->setText((percent ? std::to_string(*percent) : std::string()) + "% Winners");
}

graphics::Size GameTournamentPrizesCell::intrinsicContentSize() const
{
    return { bounds().width(), kPrizesHeight };
}

void GameTournamentPrizesCell::layoutSubviews()
{
    viewBG->setFrame(bounds());
}

} // namespace ruvo
