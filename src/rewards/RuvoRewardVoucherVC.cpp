#include "rewards/RuvoRewardVoucherVC.h"

#include "core/RuvoUtility.h"
#include "core/ScreenPresenter.h"
#include "core/widgets/HtmlLabel.h"
#include "core/widgets/ImageLoading.h"
#include "core/widgets/ScreenAlert.h"
#include "navigation/RuvoVoucherLink.h"
#include "platform/json/Members.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Pasteboard.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/Window.h"

#include <ruvo/Ruvo.h>

namespace ruvo {

namespace {

// What the overlay shows, read alike from either source.
struct Shown {
    std::optional<std::string> message;
    std::optional<std::string> rewardTitle;
    std::optional<std::string> ref;
    std::optional<std::string> rewardLogo;
    std::optional<std::string> createdAt;
    // Without a voucher only the user offer's fields above are shown.
    std::optional<RuvoUserVoucher> voucher;
};

Shown fromRecord(const RuvoUserOffer& offer)
{
    return { offer.message, offer.reward_title, offer.ref, offer.reward_logo, offer.created_at, offer.voucher };
}

// A member counts only as the type the record declares; anything else is absent.
std::optional<std::string> text(const nlohmann::json& object, const char* key)
{
    const auto* value = json::stringMember(object, key);
    return value ? std::optional(*value) : std::nullopt;
}

Shown fromDictionary(const nlohmann::json& offer)
{
    Shown shown { text(offer, "message"), text(offer, "reward_title"), text(offer, "ref"),
        text(offer, "reward_logo"), text(offer, "created_at"), std::nullopt };
    const auto* voucher = json::objectMember(offer, "voucher");
    if (!voucher)
        return shown;
    const auto* expired = json::booleanMember(*voucher, "is_expired");
    shown.voucher = RuvoUserVoucher {
        .id = std::nullopt,
        .is_expired = expired ? std::optional(*expired) : std::nullopt,
        .card_title = text(*voucher, "card_title"),
        .code = text(*voucher, "code"),
        .title = text(*voucher, "title"),
        .expiry_date = text(*voucher, "expiry_date"),
        .details = text(*voucher, "details"),
        .expires_in = text(*voucher, "expires_in"),
        .button_text = text(*voucher, "button_text"),
        .open_with = text(*voucher, "open_with"),
        .redemption_url = text(*voucher, "redemption_url"),
    };
    return shown;
}

// The source navigationInfo names, read afresh at each use; none when the
// opener did not hand it over.
std::optional<Shown> shownOf(const RuvoRewardVoucherVC& overlay)
{
    if (overlay.navigationInfo == "Yes")
        return overlay.userVoucher ? std::optional(fromRecord(*overlay.userVoucher)) : std::nullopt;
    return overlay.getVoucherDetail ? std::optional(fromDictionary(*overlay.getVoucherDetail)) : std::nullopt;
}

} // namespace

std::shared_ptr<RuvoRewardVoucherVC> RuvoRewardVoucherVC::forClaim(const nlohmann::json& userOffer)
{
    auto voucher = ui::ScreenRegistry::shared().makeController<RuvoRewardVoucherVC>("RuvoRewardVoucherVC");
    if (voucher) {
        voucher->getVoucherDetail = userOffer;
        voucher->navigationInfo = "No";
    }
    return voucher;
}

std::shared_ptr<RuvoRewardVoucherVC> RuvoRewardVoucherVC::forCard(const RuvoUserOffer& card)
{
    auto voucher = ui::ScreenRegistry::shared().makeController<RuvoRewardVoucherVC>("RuvoRewardVoucherVC");
    if (voucher) {
        voucher->userVoucher = card;
        voucher->navigationInfo = "Yes";
    }
    return voucher;
}

void RuvoRewardVoucherVC::loadView()
{
    const auto size = ui::Window::kDefaultSize;
    auto root = std::make_shared<ui::View>(graphics::Rect({}, size));
    root->setBackgroundColor(graphics::Color::black().withAlpha(0.5));
    const double width = size.width - 40;
    voucherInnerView = root->add("voucherInnerView", { 20, 70, width, 700 });
    voucherInnerView->setBackgroundColor(graphics::Color::white());
    auto label = [width](ui::View& parent, const char* name, double y, double height = 24) {
        auto made = parent.add<ui::Label>(name, { 20, y, width - 40, height });
        made->setTextAlignment(graphics::TextAlignment::Center);
        return made;
    };

    voucherCongratsView = voucherInnerView->add("voucherCongratsView", { 0, 0, width, 250 });
    voucherCongratsView->setBackgroundColor(graphics::Color::fromRGB(0xFF, 0xF4, 0xE0));
    topTitle = label(*voucherCongratsView, "topTitle", 48, 44);
    topTitle->setNumberOfLines(0);
    topTitle->setFont(graphics::Font::boldSystem(18));
    scratchImg = voucherCongratsView->add<ui::ImageView>("scratchImg", { (width - 90) / 2, 96, 90, 70 });
    voucherScratchTitle = label(*voucherCongratsView, "voucherScratchTitle", 170);
    refNum = label(*voucherCongratsView, "refNum", 196);
    earnedOn = label(*voucherCongratsView, "earnedOn", 220);
    auto closeBtn = voucherInnerView->add<ui::Button>("closeBtn", { width - 44, 8, 36, 36 });
    closeBtn->setTitle("X");

    scrollView = voucherInnerView->add<ui::ScrollView>("scrollView", { 0, 250, width, 450 });
    scrollView->setContentSize({ width, 560 });
    bottomView = scrollView->add("bottomView", { 12, 12, width - 24, 536 });
    voucherTopTitle = label(*bottomView, "voucherTopTitle", 12);
    voucherTopTitle->setFont(graphics::Font::boldSystem(16));
    voucherTitle = label(*bottomView, "voucherTitle", 40);
    voucherCode = bottomView->add<ui::Label>("voucherCode", { 20, 76, width - 144, 44 });
    voucherCode->setFont(graphics::Font::boldSystem(18));
    copyBottom = bottomView->add<ui::Label>("copyBottom", { width - 124, 76, 80, 44 });
    copyBottom->setText("COPY");
    copyBottom->setTextAlignment(graphics::TextAlignment::Center);
    copyBottom->setTextColor(graphics::Color::white());
    voucherExpire = label(*bottomView, "voucherExpire", 128);
    expiryDateHdng = label(*bottomView, "expiryDateHdng", 160);
    expiryDateHdng->setText("Expiry date");
    expiryDate = label(*bottomView, "expiryDate", 184);
    detailHdng = label(*bottomView, "detailHdng", 220);
    detailHdng->setText("Details");
    detail = bottomView->add<ui::Label>("detail", { 20, 248, width - 64, 200 });
    detail->setNumberOfLines(0);
    redeemBtn = bottomView->add<ui::Button>("redeemBtn", { 20, 470, width - 64, 48 });
    redeemBtn->setTitleColor(graphics::Color::white());

    voucherExpiryView = voucherInnerView->add("voucherExpiryView", { 20, 330, width - 40, 100 });
    voucherExpiryView->setBackgroundColor(graphics::Color::fromRGB(0xFD, 0xEC, 0xEA));
    auto expiredNotice = voucherExpiryView->add<ui::Label>("expiredNotice", { 12, 16, width - 64, 28 });
    expiredNotice->setText("This voucher has expired");
    expiredNotice->setTextAlignment(graphics::TextAlignment::Center);
    expiryDateLbl = voucherExpiryView->add<ui::Label>("expiryDateLbl", { 12, 52, width - 64, 24 });
    expiryDateLbl->setTextAlignment(graphics::TextAlignment::Center);
    setView(root);

    auto overlay = std::static_pointer_cast<RuvoRewardVoucherVC>(shared_from_this());
    closeBtn->addTarget(overlay, &RuvoRewardVoucherVC::closeAction, ui::ControlEvent::TouchUpInside);
    redeemBtn->addTarget(overlay, &RuvoRewardVoucherVC::redeemAction, ui::ControlEvent::TouchUpInside);
    auto copyTap = std::make_shared<ui::TapGestureRecognizer>();
    copyTap->addTarget(overlay, &RuvoRewardVoucherVC::copyVoucherCodeWith_sender);
    copyBottom->addGestureRecognizer(copyTap);
    copyBottom->setUserInteractionEnabled(true);
}

void RuvoRewardVoucherVC::viewDidLoad()
{
    setOverrideUserInterfaceStyle(InterfaceStyle::Light);
    const auto primary = RuvoUtility::primaryColor();
    bottomView->layer().borderWidth = 1;
    bottomView->layer().borderColor = RuvoUtility::colorFromHex("#F0F0F0");
    voucherExpiryView->setHidden(true);
    copyBottom->setBackgroundColor(primary);
    copyBottom->layer().cornerRadius = 22;
    copyBottom->layer().maskedCorners = ui::Layer::kTopRight | ui::Layer::kBottomRight;
    copyBottom->setClipsToBounds(true);
    redeemBtn->setBackgroundColor(primary);
    voucherExpire->setTextColor(primary);
    voucherInnerView->layer().cornerRadius = 25;
    voucherInnerView->setClipsToBounds(true);
    voucherCongratsView->layer().cornerRadius = 15;
    voucherCongratsView->layer().maskedCorners = ui::Layer::kTopLeft | ui::Layer::kTopRight;
    voucherCongratsView->setClipsToBounds(true);

    // Without the source it was opened for, the overlay keeps its builder's texts.
    const auto shown = shownOf(*this);
    if (!shown)
        return;
    topTitle->setText(shown->message.value_or(""));
    voucherScratchTitle->setText(shown->rewardTitle.value_or(""));
    refNum->setText("Ref number:#" + shown->ref.value_or("qwe"));
    loadImage(scratchImg, shown->rewardLogo, ui::ImageView::ContentMode::ScaleAspectFit);
    earnedOn->setText("Earned on: " + (shown->createdAt ? RuvoUtility::displayDateTimeIST(*shown->createdAt) : ""));
    if (!shown->voucher)
        return;

    const auto& voucher = *shown->voucher;
    voucherCode->setText(voucher.code.value_or(""));
    voucherTopTitle->setText(voucher.card_title.value_or(""));
    voucherTitle->setText(voucher.title.value_or(""));
    expiryDate->setText(voucher.expiry_date.value_or(""));
    expiryDateLbl->setText(voucher.expiry_date.value_or(""));
    voucherExpire->setText(voucher.expires_in.value_or(""));
    HtmlLabel::fill(*detail, voucher.details.value_or(""), graphics::Font::named("Avenir", 18));
    redeemBtn->setTitle(voucher.button_text);

    const bool expired = voucher.is_expired.value_or(false);
    for (const auto& redeemable : std::initializer_list<std::shared_ptr<ui::View>> {
             redeemBtn, voucherExpire, expiryDate, expiryDateHdng, detail, detailHdng })
        redeemable->setHidden(expired);
    voucherExpiryView->setHidden(!expired);
    scrollView->setScrollEnabled(!expired);
}

void RuvoRewardVoucherVC::copyVoucherCodeWith_sender()
{
    const auto& code = voucherCode->text();
    ui::Pasteboard::general().setString(code.empty() ? std::nullopt : std::optional(code));
    ScreenAlert::show(*this, "Voucher Code has been copied.");
}

void RuvoRewardVoucherVC::redeemAction()
{
    const auto shown = shownOf(*this);
    if (!shown || !shown->voucher || !shown->voucher->redemption_url)
        return;
    const auto& address = *shown->voucher->redemption_url;
    if (shown->voucher->open_with == "webview") {
        ScreenPresenter::pushNibFromScreen<RuvoVoucherLink>(navigationController(), "RuvoVoucherLink", true,
            [address](RuvoVoucherLink& link) { link.urlToOpen = address; });
        return;
    }
    ui::Application::shared().open(address);
}

void RuvoRewardVoucherVC::closeAction()
{
    // Detached as well, so that closed overlays do not pile up as children.
    willMove(nullptr);
    view()->removeFromSuperview();
    removeFromParent();
}

} // namespace ruvo
