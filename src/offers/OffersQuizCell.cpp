#include "offers/OffersQuizCell.h"

#include "core/widgets/TintedPicture.h"
#include "offers/OfferCardStyle.h"

#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>

#include <algorithm>
#include <limits>

namespace ruvo {

namespace {

constexpr double kQuizMark = 24;
constexpr double kQuizGap = 8;

} // namespace

void OffersQuizCell::awakeFromNib()
{
    m_panel = OfferCardStyle::addPanel(*this);
    auto mark = [this](const char* name) {
        auto view = add<ui::ImageView>(name);
        view->setImage(TintedPicture::markPicture());
        return view;
    };
    // The type marks share the top-left corner: one look shows one of them.
    quizImg = mark("quizImg");
    gameZone = mark("gameZone");
    diwaliStamp = mark("diwaliStamp");
    inviteEventImg = mark("inviteEventImg");
    dailyOfferImg = mark("dailyOfferImg");
    bonanzaImg = mark("bonanzaImg");
    rewardImg = add<ui::ImageView>("rewardImg");
    statusLbl = add<ui::Label>("statusLbl");
    statusLbl->setFont(graphics::Font::boldSystem(14));
    quizTitle = add<ui::Label>("quizTitle");
    quizDesc = add<ui::Label>("quizDesc");
    quizDesc->setNumberOfLines(0);
    currencyImg = add<ui::ImageView>("currencyImg");
    currencyLbl = add<ui::Label>("currencyLbl");
    currencyLbl->setFont(graphics::Font::system(15));
    playBtn = OfferCardStyle::addCaption(*this, "playBtn");
}

double OffersQuizCell::descriptionWidth(double width)
{
    const auto panel = OfferCardStyle::panelFrame({ width, 0 });
    return std::max(0.0, panel.width() - 2 * OfferCardStyle::kPadding - 2 * kQuizGap);
}

void OffersQuizCell::layoutSubviews()
{
    // The mark in the top-left corner; on its line the title, centred, or the
    // level line with the level icon at the trailing edge, and the title under
    // them. The description under the title, the currency and the caption
    // under it; the whole centred in the card, as its height is the row's.
    const auto panel = OfferCardStyle::panelFrame(bounds().size);
    m_panel->setFrame(panel);
    constexpr double pad = OfferCardStyle::kPadding;
    constexpr double unbounded = std::numeric_limits<double>::max();
    const double left = panel.x() + pad;
    const double right = panel.maxX() - pad;
    const bool levelLine = !statusLbl->isHidden();
    const double titleWidth = std::max(0.0, right - left - 2 * (kQuizMark + kQuizGap));
    const double titleHeight = quizTitle->sizeThatFits({ titleWidth, unbounded }).height;
    const double headHeight = levelLine ? kQuizMark + kQuizGap + titleHeight : std::max(kQuizMark, titleHeight);
    const double descWidth = descriptionWidth(bounds().size.width);
    const double caption = OfferCardStyle::bottomLineHeight(panel, *currencyLbl, *playBtn);
    const double others = headHeight + kQuizGap + pad + caption;
    const double descHeight = std::min(std::max(0.0, panel.height() - 2 * pad - others),
        quizDesc->sizeThatFits({ descWidth, unbounded }).height);
    const double top = OfferCardStyle::contentTop(panel, others + descHeight);

    for (const auto& view : { quizImg, gameZone, diwaliStamp, inviteEventImg, dailyOfferImg, bonanzaImg })
        view->setFrame({ left, top, kQuizMark, kQuizMark });
    rewardImg->setFrame({ right - kQuizMark, top, kQuizMark, kQuizMark });
    const double besideMark = left + kQuizMark + kQuizGap;
    statusLbl->setFrame({ besideMark, top, std::max(0.0, right - kQuizMark - kQuizGap - besideMark), kQuizMark });
    const double titleY = levelLine ? top + kQuizMark + kQuizGap : top + (headHeight - titleHeight) / 2;
    quizTitle->setFrame({ besideMark, titleY, titleWidth, titleHeight });
    const double descY = top + headHeight + kQuizGap;
    quizDesc->setFrame({ left + kQuizGap, descY, descWidth, descHeight });
    OfferCardStyle::layoutBottomLine(panel, descY + descHeight + pad, *currencyImg, *currencyLbl, *playBtn);
}

} // namespace ruvo
