/*
 * Shows a block of rules text on a coloured background and reports the height the text needs. fill
 * sets the text, intrinsicContentSize measures it at the current width, and layoutSubviews gives
 * the label the room inside the insets. awakeFromNib has to come first, since the others use its
 * views unchecked.
 */
#include "core/widgets/GameTournamentRules.h"

#include "core/RuvoUtility.h"

#include <ruvo/platform/ui/Label.h>

#include <algorithm>
#include <limits>

namespace ruvo {

namespace {

constexpr double kRulesInset = 16;

} // namespace

void GameTournamentRules::awakeFromNib()
{
    viewBG = add("viewBG", { 0, 0, 390, 60 });
    gameRules = viewBG->add<ui::Label>("gameRules", { kRulesInset, kRulesInset, 390 - 2 * kRulesInset, 28 });
    // Zero sets no limit on lines; with a limit, long rules would be cut.
    gameRules->setNumberOfLines(0);
    gameRules->setLineBreakMode(ui::Label::LineBreakMode::WordWrapping);
    gameRules->setFont(graphics::Font::named("Avenir", 14));
    viewBG->setBackgroundColor(RuvoUtility::colorFromHex("#ECECEC"));
}

void GameTournamentRules::fill(const std::optional<std::string>& rules)
{
    // Absent rules clear the label, so a cell filled again keeps no earlier text.
    gameRules->setText(rules ? RuvoUtility::htmlAttributedText(*rules).text() : std::string());
}

graphics::Size GameTournamentRules::intrinsicContentSize() const
{
    const double width = std::max(0.0, bounds().width() - 2 * kRulesInset);
    // Measured at the width layoutSubviews gives the label, 358 for bounds of 390; keep the two in
    // step, or the text wraps differently from its measured height. A text 100 high makes a cell
    // of 132.
    const double text = gameRules->sizeThatFits({ width, std::numeric_limits<double>::max() }).height;
    return { bounds().width(), text + 2 * kRulesInset };
}

void GameTournamentRules::layoutSubviews()
{
    viewBG->setFrame(bounds());
    const double width = std::max(0.0, bounds().width() - 2 * kRulesInset);
    gameRules->setFrame({ kRulesInset, kRulesInset, width, std::max(0.0, bounds().height() - 2 * kRulesInset) });
}

} // namespace ruvo
