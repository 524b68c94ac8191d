#include "offers/OffersQuizCell.h"

#include "core/widgets/TintedPicture.h"
#include "offers/OfferCardStyle.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

namespace ruvo {

void OffersQuizCell::awakeFromNib()
{
    auto mark = [this](const char* name, graphics::Rect frame) {
        auto view = add<ui::ImageView>(name, frame);
        view->setImage(TintedPicture::markPicture());
        return view;
    };
    // The type marks share the top-left corner: one look shows one of them.
    quizImg = mark("quizImg", { 16, 12, 24, 24 });
    gameZone = mark("gameZone", { 16, 12, 24, 24 });
    diwaliStamp = mark("diwaliStamp", { 16, 12, 24, 24 });
    inviteEventImg = mark("inviteEventImg", { 16, 12, 24, 24 });
    dailyOfferImg = mark("dailyOfferImg", { 16, 12, 24, 24 });
    bonanzaImg = mark("bonanzaImg", { 16, 12, 24, 24 });
    rewardImg = add<ui::ImageView>("rewardImg", { 335, 12, 24, 24 });
    statusLbl = add<ui::Label>("statusLbl", { 48, 12, 280, 24 });
    quizTitle = add<ui::Label>("quizTitle", { 16, 44, 343, 24 });
    quizDesc = add<ui::Label>("quizDesc", { 52, 72, 270, 44 });
    quizDesc->setNumberOfLines(0);
    currencyImg = add<ui::ImageView>("currencyImg", { 16, 128, 20, 20 });
    currencyLbl = add<ui::Label>("currencyLbl", { 44, 128, 150, 20 });
    playBtn = add<ui::Label>("playBtn", { 255, 124, 104, 30 });
    playBtn->setTextAlignment(graphics::TextAlignment::Center);
    playBtn->setTextColor(graphics::Color::white());
    OfferCardStyle::styleCaption(*playBtn);
}

} // namespace ruvo
