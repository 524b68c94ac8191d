/*
 * Fills one leaderboard row and fits its height to its texts. columns derives the list's frames
 * from a width, rowColumns adjusts them to this row's rank and score, and labelHeights measures
 * the texts in the resulting widths. intrinsicContentSize and layoutSubviews both go through these
 * steps, so the height asked for matches the frames set later. The arrays of frames, labels, needs
 * and heights share one order, rank, player, score, prize, which has to stay the same in all of
 * them.
 */
#include "core/widgets/LeaderboardDataCell.h"

#include "core/RuvoUtility.h"
#include "core/models/RuvoLeaderboard.h"
#include "core/widgets/RowFit.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/ui/Label.h>

#include <algorithm>
#include <limits>

namespace ruvo {

namespace {

constexpr double kColumnMargin = 12;
constexpr double kColumnGap = 8;
constexpr double kColumnLabelHeight = 24;
constexpr double kRankWidth = 40;
constexpr double kScoreWidth = 56;
// Room for a prize and its type, "2000 Coins".
constexpr double kPrizeWidth = 100;

} // namespace

void LeaderboardDataCell::awakeFromNib()
{
    // 390 is just a starting width; layoutSubviews sets these frames again from the row's real
    // bounds.
    bgView = add("bgView", { 0, 0, 390, kRowHeight });
    const auto frames = columns(390);
    rank = bgView->add<ui::Label>("rank", frames[0]);
    player = bgView->add<ui::Label>("player", frames[1]);
    score = bgView->add<ui::Label>("score", frames[2]);
    prize = bgView->add<ui::Label>("prize", frames[3]);
    for (const auto& label : { rank, player, score, prize })
        label->setFont(graphics::Font::named("Avenir", 14));
    // A long name or prize takes a line more rather than being cut.
    for (const auto& label : { player, prize }) {
        label->setNumberOfLines(0);
        label->setLineBreakMode(ui::Label::LineBreakMode::WordWrapping);
    }
}

std::array<graphics::Rect, 4> LeaderboardDataCell::columns(double width)
{
    // Prize and score are placed from the right, rank and player from the left, and the player
    // gets the rest. At a width of 390 the prize starts at 278, the score at 214 and the player at
    // 60, 214 - 8 - 60 = 146 wide. Below 244 nothing is left, and the player's width stays at 0
    // rather than going negative.
    const double y = (kRowHeight - kColumnLabelHeight) / 2;
    const double prizeX = width - kColumnMargin - kPrizeWidth;
    const double scoreX = prizeX - kColumnGap - kScoreWidth;
    const double playerX = kColumnMargin + kRankWidth + kColumnGap;
    return { graphics::Rect { kColumnMargin, y, kRankWidth, kColumnLabelHeight },
        graphics::Rect { playerX, y, std::max(0.0, scoreX - kColumnGap - playerX), kColumnLabelHeight },
        graphics::Rect { scoreX, y, kScoreWidth, kColumnLabelHeight }, graphics::Rect { prizeX, y, kPrizeWidth, kColumnLabelHeight } };
}

std::array<double, 4> LeaderboardDataCell::labelHeights(const std::array<graphics::Rect, 4>& frames) const
{
    const std::shared_ptr<ui::Label> labels[] = { rank, player, score, prize };
    std::array<double, 4> heights {};
    for (std::size_t column = 0; column < frames.size(); ++column) {
        // The height is left open so that a wrapping label can report all its lines at the
        // column's width; a shorter or empty text still counts as 24.
        const double text = labels[column]->sizeThatFits({ frames[column].width(), std::numeric_limits<double>::max() }).height;
        heights[column] = std::max(kColumnLabelHeight, text);
    }
    return heights;
}

std::array<graphics::Rect, 4> LeaderboardDataCell::rowColumns(double width) const
{
    // A rank or score longer than its column takes room from the player's;
    // the player's name and the prize wrap instead.
    auto frames = columns(width);
    // Player and prize ask for nothing beyond what they have, 0 and the present width, so only
    // rank and score can widen. The index 1 below is the player's column.
    const std::array<double, 4> needs { rank->sizeThatFits({}).width, 0, score->sizeThatFits({}).width, frames[3].width() };
    RowFit::widen(frames, needs, 1);
    return frames;
}

graphics::Size LeaderboardDataCell::intrinsicContentSize() const
{
    const auto heights = labelHeights(rowColumns(bounds().width()));
    const double tallest = *std::max_element(heights.begin(), heights.end());
    // Keeps the 20 points that a one-line row has around its text: a tallest label of 24 gives 44,
    // one of 57 gives 57 + 44 - 24 = 77.
    return { bounds().width(), std::max(kRowHeight, tallest + kRowHeight - kColumnLabelHeight) };
}

void LeaderboardDataCell::layoutSubviews()
{
    bgView->setFrame(bounds());
    // Each column's text centred on the row.
    const auto frames = rowColumns(bounds().width());
    const auto heights = labelHeights(frames);
    const std::shared_ptr<ui::Label> labels[] = { rank, player, score, prize };
    for (std::size_t column = 0; column < frames.size(); ++column) {
        const auto& frame = frames[column];
        // In a row 77 high, a label of 24 starts at 26.5 and one of 57 at 10, so both share the
        // row's middle.
        labels[column]->setFrame(
            { frame.x(), (bounds().height() - heights[column]) / 2, frame.width(), heights[column] });
    }
}

void LeaderboardDataCell::fill(const RuvoLeaderboard* entry, bool ownEntry)
{
    rank->setText(entry ? RuvoUtility::decimal(entry->rank) : "");
    player->setText(entry ? entry->name.value_or("") : "");
    score->setText(entry ? RuvoUtility::decimal(entry->score) : "");
    prize->setText(entry ? RuvoUtility::decimal(entry->prize) + " " + entry->prize_type.value_or("") : "");

    // The colours depend on `ownEntry` alone, so a row without an entry is coloured as well.
    const auto text = ownEntry ? graphics::Color::white() : RuvoUtility::colorFromHex("#323232");
    for (const auto& label : { rank, player, score, prize })
        label->setTextColor(text);
    bgView->setBackgroundColor(
        ownEntry ? RuvoUtility::primaryColor() : graphics::Color::white());
    // A reused row lays out its new texts.
    setNeedsLayout();
}

} // namespace ruvo
