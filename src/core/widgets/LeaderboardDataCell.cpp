#include "core/widgets/LeaderboardDataCell.h"

#include "core/RuvoUtility.h"
#include "core/models/RuvoLeaderboard.h"
#include "platform/ui/Label.h"

#include <ruvo/Ruvo.h>

namespace ruvo {

void LeaderboardDataCell::awakeFromNib()
{
    bgView = add("bgView", { 0, 0, 390, 44 });
    rank = bgView->add<ui::Label>("rank", { 8, 10, 56, 24 });
    player = bgView->add<ui::Label>("player", { 68, 10, 140, 24 });
    score = bgView->add<ui::Label>("score", { 212, 10, 70, 24 });
    prize = bgView->add<ui::Label>("prize", { 286, 10, 96, 24 });
    for (const auto& label : { rank, player, score, prize })
        label->setFont(graphics::Font::named("Avenir", 14));
}

void LeaderboardDataCell::layoutSubviews()
{
    bgView->setFrame(bounds());
}

void LeaderboardDataCell::fill(const RuvoLeaderboard* entry, bool ownEntry)
{
    rank->setText(entry ? RuvoUtility::decimal(entry->rank) : "");
    player->setText(entry ? entry->name.value_or("") : "");
    score->setText(entry ? RuvoUtility::decimal(entry->score) : "");
    prize->setText(entry ? RuvoUtility::decimal(entry->prize) + " " + entry->prize_type.value_or("") : "");

    const auto text = ownEntry ? graphics::Color::white() : RuvoUtility::colorFromHex("#323232");
    for (const auto& label : { rank, player, score, prize })
        label->setTextColor(text);
    bgView->setBackgroundColor(
        ownEntry ? RuvoUtility::primaryColor() : graphics::Color::white());
}

} // namespace ruvo
