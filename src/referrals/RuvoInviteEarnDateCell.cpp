#include "referrals/RuvoInviteEarnDateCell.h"

#include "core/RuvoUtility.h"
#include "core/models/RuvoOffers.h"
#include "platform/ui/Label.h"

#include <algorithm>
#include <limits>

namespace ruvo {

namespace {

constexpr double kDateMargin = 16;
constexpr double kGap = 8;

} // namespace

void RuvoInviteEarnDateCell::awakeFromNib()
{
    setBackgroundColor(graphics::Color::white());
    dateLbl = add<ui::Label>("dateLbl");
    dateLbl->setFont(graphics::Font::boldSystem(14));
    dateLbl->setText("Campaign ends soon");
    descLbl = add<ui::Label>("descLbl");
    descLbl->setNumberOfLines(0);
    descLbl->setText("Terms and conditions apply.");
}

void RuvoInviteEarnDateCell::fill(const RuvoOffers& offer)
{
    if (offer.ends_at) {
        if (const auto date = RuvoUtility::displayDate(*offer.ends_at); !date.empty())
            dateLbl->setText("Campaign ends on " + date);
    }
    if (const auto& terms = offer.details ? offer.details : offer.offer_terms) {
        if (auto text = RuvoUtility::htmlAttributedText(*terms); !text.text().empty())
            descLbl->setAttributedText(std::move(text));
    }
}

graphics::Size RuvoInviteEarnDateCell::intrinsicContentSize() const
{
    const double width = std::max(0.0, bounds().width() - 2 * kDateMargin);
    const double descHeight = descLbl->sizeThatFits({ width, std::numeric_limits<double>::max() }).height;
    return { bounds().width(), kDateMargin + dateLbl->sizeThatFits({}).height + kGap + descHeight + kDateMargin };
}

void RuvoInviteEarnDateCell::layoutSubviews()
{
    const double width = std::max(0.0, bounds().width() - 2 * kDateMargin);
    const double dateHeight = dateLbl->sizeThatFits({}).height;
    dateLbl->setFrame({ kDateMargin, kDateMargin, width, dateHeight });
    const double descHeight = descLbl->sizeThatFits({ width, std::numeric_limits<double>::max() }).height;
    descLbl->setFrame({ kDateMargin, kDateMargin + dateHeight + kGap, width, descHeight });
}

} // namespace ruvo
