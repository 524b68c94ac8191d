#include "rewards/RuvoRewardVoucherVC.h"

#include "core/RuvoUtility.h"
#include "core/ScreenPresenter.h"
#include "core/widgets/HtmlLabel.h"
#include "core/widgets/ImageLoading.h"
#include "core/widgets/LegacyWebScreen.h"
#include "core/widgets/ScreenAlert.h"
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

#include <algorithm>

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

// Kept clear above and below the overlay's panel.
constexpr double kVoucherMargin = 40;

// Stacks a view's rows down from `top`: labels as tall as their texts across
// the view less a margin on each side, other views at their own size,
// centred; a hidden row takes no room.
class VoucherColumn {
public:
    VoucherColumn(double width, double margin, double top)
        : m_width(width)
        , m_margin(margin)
        , m_bottom(top)
    {
    }

    // `inset` more on each side than the margin.
    void text(ui::Label& label, double gap, double inset = 0)
    {
        if (label.isHidden())
            return;
        const double side = m_margin + inset;
        const double width = std::max(0.0, m_width - 2 * side);
        const double height = label.sizeThatFits({ width, 0 }).height;
        label.setFrame({ side, m_bottom + gap, width, height });
        m_bottom += gap + height;
    }

    void centred(ui::View& view, double gap)
    {
        if (view.isHidden())
            return;
        const auto size = view.frame().size;
        view.setFrame({ { (m_width - size.width) / 2, m_bottom + gap }, size });
        m_bottom += gap + size.height;
    }

    // Views side by side, each at its own place across and its own size.
    void row(std::initializer_list<ui::View*> views, double gap)
    {
        double height = 0;
        for (auto* view : views) {
            auto frame = view->frame();
            frame.origin.y = m_bottom + gap;
            view->setFrame(frame);
            height = std::max(height, frame.height());
        }
        m_bottom += gap + height;
    }

    double bottom() const { return m_bottom; }

private:
    double m_width;
    double m_margin;
    double m_bottom;
};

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
    // Frames here are where each view sits in its row; layoutVoucher stacks
    // the rows once the texts are in.
    const auto size = ui::Window::kDefaultSize;
    auto root = std::make_shared<ui::View>(graphics::Rect({}, size));
    root->setBackgroundColor(graphics::Color::black().withAlpha(0.5));
    const double width = size.width - 40;
    voucherInnerView = root->add("voucherInnerView", { 20, 0, width, 0 });
    voucherInnerView->setBackgroundColor(graphics::Color::white());
    auto centredLabel = [](ui::View& parent, const char* name) {
        auto made = parent.add<ui::Label>(name);
        made->setTextAlignment(graphics::TextAlignment::Center);
        made->setNumberOfLines(0);
        return made;
    };
    auto heading = [&centredLabel](ui::View& parent, const char* name, const char* text) {
        auto made = centredLabel(parent, name);
        made->setText(text);
        made->setFont(graphics::Font::system(15));
        made->setTextColor(graphics::Color::fromRGB(0x6E, 0x6E, 0x80));
        return made;
    };

    voucherCongratsView = voucherInnerView->add("voucherCongratsView", { 0, 0, width, 0 });
    voucherCongratsView->setBackgroundColor(graphics::Color::fromRGB(0xFF, 0xF4, 0xE0));
    topTitle = centredLabel(*voucherCongratsView, "topTitle");
    topTitle->setFont(graphics::Font::boldSystem(18));
    scratchImg = voucherCongratsView->add<ui::ImageView>("scratchImg", { 0, 0, 160, 80 });
    voucherScratchTitle = centredLabel(*voucherCongratsView, "voucherScratchTitle");
    voucherScratchTitle->setFont(graphics::Font::system(17, graphics::Font::Weight::Semibold));
    refNum = centredLabel(*voucherCongratsView, "refNum");
    refNum->setFont(graphics::Font::system(15));
    earnedOn = centredLabel(*voucherCongratsView, "earnedOn");
    earnedOn->setFont(graphics::Font::system(15));
    auto closeBtn = voucherInnerView->add<ui::Button>("closeBtn", { width - 48, 8, 40, 40 });
    closeBtn->setTitle("X");
    closeBtn->setTitleColor(graphics::Color::fromRGB(0x6E, 0x6E, 0x80));
    closeBtn->titleLabel()->setFont(graphics::Font::system(20));

    scrollView = voucherInnerView->add<ui::ScrollView>("scrollView", { 0, 0, width, 0 });
    bottomView = scrollView->add("bottomView", { 16, 16, width - 32, 0 });
    voucherTopTitle = centredLabel(*bottomView, "voucherTopTitle");
    voucherTopTitle->setFont(graphics::Font::boldSystem(16));
    voucherTitle = centredLabel(*bottomView, "voucherTitle");
    // The code, with the copy control at its right end.
    const double copyWidth = 80;
    voucherCode = bottomView->add<ui::Label>("voucherCode", { 16, 0, width - 32 - 2 * 16 - copyWidth - 8, 44 });
    voucherCode->setFont(graphics::Font::boldSystem(18));
    copyBottom = bottomView->add<ui::Label>("copyBottom", { width - 32 - 16 - copyWidth, 0, copyWidth, 44 });
    copyBottom->setText("COPY");
    copyBottom->setFont(graphics::Font::system(15, graphics::Font::Weight::Semibold));
    copyBottom->setTextAlignment(graphics::TextAlignment::Center);
    copyBottom->setTextColor(graphics::Color::white());
    voucherExpire = centredLabel(*bottomView, "voucherExpire");
    expiryDateHdng = heading(*bottomView, "expiryDateHdng", "Expiry date");
    expiryDate = centredLabel(*bottomView, "expiryDate");
    detailHdng = heading(*bottomView, "detailHdng", "Details");
    detail = bottomView->add<ui::Label>("detail");
    detail->setNumberOfLines(0);
    redeemBtn = bottomView->add<ui::Button>("redeemBtn", { 16, 0, width - 64, 48 });
    redeemBtn->setTitleColor(graphics::Color::white());
    redeemBtn->titleLabel()->setFont(graphics::Font::system(17, graphics::Font::Weight::Semibold));
    redeemBtn->layer().cornerRadius = 8;
    redeemBtn->setClipsToBounds(true);

    voucherExpiryView = voucherInnerView->add("voucherExpiryView", { 16, 0, width - 32, 0 });
    voucherExpiryView->setBackgroundColor(graphics::Color::fromRGB(0xFD, 0xEC, 0xEA));
    voucherExpiryView->layer().cornerRadius = 10;
    auto expiredNotice = centredLabel(*voucherExpiryView, "expiredNotice");
    expiredNotice->setText("This voucher has expired");
    expiredNotice->setFont(graphics::Font::system(17, graphics::Font::Weight::Semibold));
    expiryDateLbl = centredLabel(*voucherExpiryView, "expiryDateLbl");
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

    fill();
    layoutVoucher();
}

void RuvoRewardVoucherVC::fill()
{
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

void RuvoRewardVoucherVC::layoutVoucher()
{
    const double width = voucherInnerView->frame().width();
    // The congratulation: the title clear of the close button, then the
    // logo and the reward.
    VoucherColumn congrats(width, 24, 52);
    congrats.text(*topTitle, 0, 28);
    congrats.centred(*scratchImg, 16);
    congrats.text(*voucherScratchTitle, 12);
    congrats.text(*refNum, 6);
    congrats.text(*earnedOn, 2);
    voucherCongratsView->setFrame({ 0, 0, width, congrats.bottom() + 20 });

    // The voucher on its card, which scrolls; what its state hides takes no room.
    const double cardWidth = bottomView->frame().width();
    VoucherColumn card(cardWidth, 16, 16);
    card.text(*voucherTopTitle, 0);
    card.text(*voucherTitle, 4);
    card.row({ voucherCode.get(), copyBottom.get() }, 16);
    card.text(*voucherExpire, 16);
    card.text(*expiryDateHdng, 12);
    card.text(*expiryDate, 2);
    card.text(*detailHdng, 16);
    card.text(*detail, 4);
    card.centred(*redeemBtn, 20);
    bottomView->setFrame({ bottomView->frame().x(), 16, cardWidth, card.bottom() + 16 });
    const double cardHeight = bottomView->frame().maxY() + 16;

    VoucherColumn notice(cardWidth, 16, 16);
    notice.text(*voucherExpiryView->find<ui::Label>("expiredNotice"), 0);
    notice.text(*expiryDateLbl, 4);
    const double noticeRoom = voucherExpiryView->isHidden() ? 0 : notice.bottom() + 16 + 16;

    // As tall as it all, within the screen; the card scrolls for the rest.
    const double screenHeight = view()->bounds().height();
    const double top = voucherCongratsView->frame().maxY();
    const double height = std::min(top + cardHeight + noticeRoom, screenHeight - 2 * kVoucherMargin);
    const double scrollHeight = std::max(0.0, height - top - noticeRoom);
    scrollView->setFrame({ 0, top, width, scrollHeight });
    scrollView->setContentSize({ width, cardHeight });
    voucherExpiryView->setFrame({ 16, top + scrollHeight, cardWidth, std::max(0.0, noticeRoom - 16) });
    voucherInnerView->setFrame({ voucherInnerView->frame().x(), (screenHeight - height) / 2, width, height });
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
        // The voucher-link screen belongs to the navigation: handed its address by name.
        ScreenPresenter::pushNibFromScreen<LegacyWebScreen>(navigationController(), "RuvoVoucherLink", true,
            [address](LegacyWebScreen& link) { link.urlToOpen = address; });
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
