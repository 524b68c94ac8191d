/*
 * Shows when a campaign ends and, under it, the offer's details or terms. awakeFromNib gives both
 * labels a default text, and fill sets both on each call, so a reused row keeps nothing of the
 * offer before. The height is measured from the labels' current texts, so it has to be asked for
 * again after a fill.
 */
#include "referrals/RuvoInviteEarnDateCell.h"

#include "core/RuvoUtility.h"
#include "core/models/RuvoOffers.h"

#include <ruvo/platform/ui/Label.h>

#include <algorithm>
#include <limits>

namespace ruvo {

namespace {

constexpr double kDateMargin = 16;
constexpr double kGap = 8;
// What the row says of an offer without an end date, or without details or terms.
constexpr const char* kNoEndDate = "Campaign ends soon";
constexpr const char* kNoTerms = "Terms and conditions apply.";

} // namespace

void RuvoInviteEarnDateCell::awakeFromNib()
{
    setBackgroundColor(graphics::Color::white());
    dateLbl = add<ui::Label>("dateLbl");
    dateLbl->setFont(graphics::Font::boldSystem(14));
    dateLbl->setText(kNoEndDate);
    descLbl = add<ui::Label>("descLbl");
    descLbl->setNumberOfLines(0);
    descLbl->setText(kNoTerms);
}

void RuvoInviteEarnDateCell::fill(const RuvoOffers& offer)
{
    // Without them the row says what a fresh row says, not what the offer it
    // showed before said.
    const auto date = offer.ends_at ? RuvoUtility::displayDate(*offer.ends_at) : std::string();
    // An empty string stands both for an offer without an end date and for a date that displayDate
    // returns no text for.
    dateLbl->setText(date.empty() ? std::string(kNoEndDate) : "Campaign ends on " + date);
    // Presence decides, not content: details that are set but give no text still win over the
    // terms, and the row then shows kNoTerms.
    const auto& terms = offer.details ? offer.details : offer.offer_terms;
    auto text = RuvoUtility::htmlAttributedText(terms.value_or(""));
    if (text.text().empty())
        descLbl->setText(kNoTerms);
    else
        descLbl->setAttributedText(std::move(text));
}

graphics::Size RuvoInviteEarnDateCell::intrinsicContentSize() const
{
    const double width = std::max(0.0, bounds().width() - 2 * kDateMargin);
    const double descHeight = descLbl->sizeThatFits({ width, std::numeric_limits<double>::max() }).height;
    // The sum follows the frames in layoutSubviews: with a date 17 high and terms 40 high, the
    // terms begin at 16 + 17 + 8 = 41 and the row is 41 + 40 + 16 = 97.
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
