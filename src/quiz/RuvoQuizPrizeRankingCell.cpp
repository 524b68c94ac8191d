#include "quiz/RuvoQuizPrizeRankingCell.h"

#include "platform/ui/Label.h"

namespace ruvo {

namespace {

graphics::Font columnFont()
{
    return graphics::Font::named("Avenir", 14);
}

} // namespace

void RuvoQuizPrizeRankingCell::awakeFromNib()
{
    bgView = add("bgView", { 16, 0, 358, 40 });
    headingTitle = bgView->add<ui::Label>("headingTitle", { 12, 0, 334, 40 });
    headingTitle->setFont(graphics::Font::named("Avenir Medium", 18));
    leftTitle = bgView->add<ui::Label>("leftTitle", { 12, 0, 167, 40 });
    leftTitle->setFont(columnFont());
    rightTitle = bgView->add<ui::Label>("rightTitle", { 179, 0, 167, 40 });
    rightTitle->setFont(columnFont());
    rightTitle->setTextAlignment(graphics::TextAlignment::Right);
}

void RuvoQuizPrizeRankingCell::showHeading(const std::string& text)
{
    headingTitle->setHidden(false);
    headingTitle->setText(text);
    leftTitle->setHidden(true);
    rightTitle->setHidden(true);
}

void RuvoQuizPrizeRankingCell::showColumns(const std::string& left, const std::string& right)
{
    headingTitle->setHidden(true);
    for (const auto& [label, text] : { std::pair { leftTitle, left }, { rightTitle, right } }) {
        label->setHidden(false);
        label->setText(text);
        label->setFont(columnFont());
    }
}

void RuvoQuizPrizeRankingCell::showTotal(const std::string& left, const std::string& right)
{
    showColumns(left, right);
    leftTitle->setFont(graphics::Font::boldSystem(14));
    rightTitle->setFont(graphics::Font::boldSystem(14));
}

} // namespace ruvo
