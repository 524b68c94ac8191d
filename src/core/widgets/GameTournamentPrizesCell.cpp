/*
 * Builds and fills a header of fixed height with a trophy at the left and two lines of text beside
 * it. The views are made once in awakeFromNib, which has to run before fill or a layout pass, as
 * both use them unchecked. The frames given there are starting values; layoutSubviews fits the
 * widths to the real bounds.
 */
#include "core/widgets/GameTournamentPrizesCell.h"

#include "core/RuvoUtility.h"
#include "core/models/RuvoTournamentData.h"
#include "core/widgets/IconPicture.h"

#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>

#include <algorithm>

namespace ruvo {

namespace {

constexpr double kPrizesHeaderHeight = 64;
constexpr double kPrizesTextX = 68;
constexpr double kPrizesMargin = 16;

} // namespace

void GameTournamentPrizesCell::awakeFromNib()
{
    viewBG = add("viewBG", { 0, 0, 390, kPrizesHeaderHeight });
    trophy = viewBG->add<ui::ImageView>("trophy", { kPrizesMargin, 12, 40, 40 });
    trophy->setImage(IconPicture::trophy());
    topTitle = viewBG->add<ui::Label>("topTitle", { kPrizesTextX, 10, 200, 22 });
    topTitle->setText("Prizes");
    topTitle->setFont(graphics::Font::boldSystem(16));
    winnersPercent = viewBG->add<ui::Label>("winnersPercent", { kPrizesTextX, 34, 200, 20 });
    winnersPercent->setFont(graphics::Font::named("Avenir", 14));
    layer().cornerRadius = 5;
    setClipsToBounds(true);
    viewBG->setBackgroundColor(RuvoUtility::colorFromHex("#ECECEC"));
}

void GameTournamentPrizesCell::fill(const RuvoTournamentData* tournament)
{
    // Asks whether the list is present, not whether it has bands, so an empty list still shows the
    // header. The null test comes first, which lets callers pass no tournament.
    const bool prizes = tournament && tournament->prizes;
    setHidden(!prizes);
    if (!prizes)
        return;
    const auto& percent = tournament->winner_percent;
    // 25 gives "25% Winners"; without a figure the text is "% Winners".
    winnersPercent->setText((percent ? std::to_string(*percent) : std::string()) + "% Winners");
}

graphics::Size GameTournamentPrizesCell::intrinsicContentSize() const
{
    return { bounds().width(), kPrizesHeaderHeight };
}

void GameTournamentPrizesCell::layoutSubviews()
{
    viewBG->setFrame(bounds());
    // What is left between the text's start and the right margin: 390 - 68 - 16 = 306. Below a
    // width of 84 it stays at 0 instead of turning negative.
    const double width = std::max(0.0, bounds().width() - kPrizesTextX - kPrizesMargin);
    for (const auto& label : { topTitle, winnersPercent }) {
        const auto frame = label->frame();
        // Keeps the line's own top and height from awakeFromNib and changes just the width.
        label->setFrame({ kPrizesTextX, frame.y(), width, frame.height() });
    }
}

} // namespace ruvo
