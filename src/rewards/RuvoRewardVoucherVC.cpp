/*
 * Shows a won reward, and its voucher if it has one, in a panel over a dimmed background. A
 * factory makes the controller and sets one of two sources, a typed record or a JSON object, with
 * navigationInfo telling which; shownOf turns either into the same Shown value. Once loadView has
 * built the views, viewDidLoad styles them, fill sets the texts and hides what the voucher's state
 * rules out, and layoutVoucher stacks what remains, so it has to follow fill. The redeem action
 * reads the source again.
 */
#include "rewards/RuvoRewardVoucherVC.h"

#include "core/RuvoUtility.h"
#include "core/ScreenPresenter.h"
#include "core/widgets/HtmlLabel.h"
#include "core/widgets/ImageLoading.h"
#include "core/widgets/LegacyWebScreen.h"
#include "core/widgets/PopupPanel.h"
#include "core/widgets/ScreenAlert.h"
#include "core/widgets/ScreenStyle.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/json/Members.h>
#include <ruvo/platform/ui/Application.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/Pasteboard.h>
#include <ruvo/platform/ui/ScreenRegistry.h>
#include <ruvo/platform/ui/ScrollView.h>
#include <ruvo/platform/ui/TapGestureRecognizer.h>
#include <ruvo/platform/ui/Window.h>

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

// The values are matched by position, so they must keep the order of Shown's members. The first
// five share one type, and a swap among them would still compile.
Shown fromRecord(const RuvoUserOffer& offer)
{
    return { offer.message, offer.reward_title, offer.ref, offer.reward_logo, offer.created_at, offer.voucher };
}

// A member counts only as the type the record declares; anything else is absent.
std::optional<std::string> text(const nlohmann::json& object, const char* key)
{
    // Copies the string out, so that the result does not depend on the JSON object's lifetime.
    const auto* value = json::stringMember(object, key);
    return value ? std::optional(*value) : std::nullopt;
}

Shown fromDictionary(const nlohmann::json& offer)
{
    Shown shown { text(offer, "message"), text(offer, "reward_title"), text(offer, "ref"),
        text(offer, "reward_logo"), text(offer, "created_at"), std::nullopt };
    const auto* voucher = json::objectMember(offer, "voucher");
    // A voucher that is missing or not an object leaves the member empty, as for a record without
    // one. An empty object still counts as a voucher, with its fields absent.
    if (!voucher)
        return shown;
    const auto* expired = json::booleanMember(*voucher, "is_expired");
    // The id is left out because the overlay does not use it. An absent is_expired stays absent
    // here, and fill decides what that means.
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

// The source navigationInfo names, read afresh at each use; none when the
// opener did not hand it over.
std::optional<Shown> shownOf(const RuvoRewardVoucherVC& overlay)
{
    // Only the exact text "Yes" selects the record; any other value, an empty one included,
    // selects the JSON object.
    if (overlay.navigationInfo == "Yes")
        return overlay.userVoucher ? std::optional(fromRecord(*overlay.userVoucher)) : std::nullopt;
    return overlay.getVoucherDetail ? std::optional(fromDictionary(*overlay.getVoucherDetail)) : std::nullopt;
}

} // namespace

// Gives null when the registry makes no controller. The source and its marker are set together and
// before the view loads, because viewDidLoad fills in the texts just once.
std::shared_ptr<RuvoRewardVoucherVC> RuvoRewardVoucherVC::forClaim(const nlohmann::json& userOffer)
{
    auto voucher = ui::ScreenRegistry::shared().makeController<RuvoRewardVoucherVC>("RuvoRewardVoucherVC");
    if (voucher) {
        voucher->getVoucherDetail = userOffer;
        voucher->navigationInfo = "No";
    }
    return voucher;
}

// The counterpart for a typed record. The marker must fit the source: "No" beside userVoucher
// would make shownOf look at the unset getVoucherDetail and find nothing to show.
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
    // Leaves 20 free on each side: a window 375 wide gives a panel of 335. The heights of 0 below
    // are provisional until layoutVoucher has measured the contents.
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
        made->setTextColor(ScreenStyle::secondaryText());
        return made;
    };

    voucherCongratsView = voucherInnerView->add("voucherCongratsView", { 0, 0, width, 0 });
    voucherCongratsView->setBackgroundColor(graphics::Color::fromRGB(0xFF, 0xF4, 0xE0));
    topTitle = centredLabel(*voucherCongratsView, "topTitle");
    topTitle->setFont(graphics::Font::boldSystem(18));
    // This size is the one the logo keeps: layoutVoucher reads it back from the frame, as it does
    // for redeemBtn.
    scratchImg = voucherCongratsView->add<ui::ImageView>("scratchImg", { 0, 0, 160, 80 });
    voucherScratchTitle = centredLabel(*voucherCongratsView, "voucherScratchTitle");
    voucherScratchTitle->setFont(graphics::Font::system(17, graphics::Font::Weight::Semibold));
    refNum = centredLabel(*voucherCongratsView, "refNum");
    refNum->setFont(graphics::Font::system(15));
    earnedOn = centredLabel(*voucherCongratsView, "earnedOn");
    earnedOn->setFont(graphics::Font::system(15));
    auto closeBtn = ScreenStyle::addCloseButton(*voucherInnerView, "closeBtn");

    scrollView = voucherInnerView->add<ui::ScrollView>("scrollView", { 0, 0, width, 0 });
    bottomView = scrollView->add("bottomView", { 16, 16, width - 32, 0 });
    voucherTopTitle = centredLabel(*bottomView, "voucherTopTitle");
    voucherTopTitle->setFont(graphics::Font::boldSystem(16));
    voucherTitle = centredLabel(*bottomView, "voucherTitle");
    // The code, with the copy control at its right end.
    const double copyWidth = 80;
    // In a panel 335 wide the card is 303. The code then gets 335 - 32 - 32 - 80 - 8 = 183, from
    // 16 to 199, and the copy control starts at 303 - 16 - 80 = 207, which leaves a gap of 8 and
    // the same margin of 16 at the right.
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
    // No member holds this label; layoutVoucher finds it by name, so the name has to be the same
    // in both places.
    auto expiredNotice = centredLabel(*voucherExpiryView, "expiredNotice");
    expiredNotice->setText("This voucher has expired");
    expiredNotice->setFont(graphics::Font::system(17, graphics::Font::Weight::Semibold));
    expiryDateLbl = centredLabel(*voucherExpiryView, "expiryDateLbl");
    setView(root);

    auto overlay = std::static_pointer_cast<RuvoRewardVoucherVC>(shared_from_this());
    closeBtn->addTarget(overlay, &RuvoRewardVoucherVC::closeAction, ui::ControlEvent::TouchUpInside);
    redeemBtn->addTarget(overlay, &RuvoRewardVoucherVC::redeemAction, ui::ControlEvent::TouchUpInside);
    // The copy control is a label, not a button, so it gets a tap recognizer, and user interaction
    // is switched on for the tap to reach it.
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
    // The starting state, which lasts unless fill finds an expired voucher; fill returns early
    // when there is no voucher at all.
    voucherExpiryView->setHidden(true);
    copyBottom->setBackgroundColor(primary);
    copyBottom->layer().cornerRadius = 22;
    // Only the right corners are rounded. The radius of 22 is half the control's height of 44, so
    // that end is a half circle while the side facing the code stays straight.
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
    // A field absent from the source empties its label instead of leaving it untouched.
    topTitle->setText(shown->message.value_or(""));
    voucherScratchTitle->setText(shown->rewardTitle.value_or(""));
    refNum->setText("Ref number:#" + shown->ref.value_or("qwe"));
    loadImage(scratchImg, shown->rewardLogo, ui::ImageView::ContentMode::ScaleAspectFit);
    earnedOn->setText("Earned on: " + (shown->createdAt ? RuvoUtility::displayDateTimeIST(*shown->createdAt) : ""));
    // Without a voucher the remaining views stay as loadView and viewDidLoad set them up.
    if (!shown->voucher)
        return;

    const auto& voucher = *shown->voucher;
    voucherCode->setText(voucher.code.value_or(""));
    voucherTopTitle->setText(voucher.card_title.value_or(""));
    voucherTitle->setText(voucher.title.value_or(""));
    // The date goes into two labels because they belong to different states: expiryDate to a
    // voucher that can still be redeemed, expiryDateLbl to the notice shown for an expired one.
    expiryDate->setText(voucher.expiry_date.value_or(""));
    expiryDateLbl->setText(voucher.expiry_date.value_or(""));
    voucherExpire->setText(voucher.expires_in.value_or(""));
    HtmlLabel::fill(*detail, voucher.details.value_or(""), graphics::Font::named("Avenir", 18));
    redeemBtn->setTitle(voucher.button_text);

    // A voucher that does not say whether it has expired is treated as still redeemable.
    const bool expired = voucher.is_expired.value_or(false);
    // The code, its copy control and both titles are not in this list and stay visible in either
    // state. The element type is spelled out because the views are of different classes, from
    // which a braced list cannot deduce one.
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
    PopupPanel::stackInPlace(*voucherCongratsView, 52,
        { { topTitle, 0, 28 }, { scratchImg, 16, scratchImg->frame().size }, { voucherScratchTitle, 12 },
            { refNum, 6 }, { earnedOn, 2 } },
        20, 24);

    // The voucher on its card, which scrolls; what its state hides takes no
    // room. The copy control sits at the code's right end, on its line.
    PopupPanel::stackInPlace(*bottomView, 16,
        { { voucherTopTitle, 0 }, { voucherTitle, 4 }, PopupPanel::Row::asPlaced(voucherCode, 16),
            { voucherExpire, 16 }, { expiryDateHdng, 12 }, { expiryDate, 2 }, { detailHdng, 16 }, { detail, 4 },
            { redeemBtn, 20, redeemBtn->frame().size } },
        16, 16);
    // The copy control is not a row of the stack, so it is moved by hand once the stack has
    // settled the code's position; only its y changes.
    copyBottom->setFrame({ { copyBottom->frame().x(), voucherCode->frame().y() }, copyBottom->frame().size });
    // The scrolled content ends 16 below the card: a card that ends at 316 gives a content height
    // of 332.
    const double cardHeight = bottomView->frame().maxY() + 16;

    PopupPanel::stackInPlace(*voucherExpiryView, 16,
        { { voucherExpiryView->find<ui::Label>("expiredNotice"), 0 }, { expiryDateLbl, 4 } }, 16, 16);
    // A hidden notice takes neither height nor gap. A visible one 80 high takes 96, the extra 16
    // staying free beneath it.
    const double noticeHeight = voucherExpiryView->isHidden() ? 0 : voucherExpiryView->frame().height();
    const double noticeRoom = voucherExpiryView->isHidden() ? 0 : noticeHeight + 16;

    // As tall as it all, within the screen; the card scrolls for the rest.
    const double screenHeight = view()->bounds().height();
    const double top = voucherCongratsView->frame().maxY();
    // On a screen 812 high the limit is 812 - 2 * 40 = 732. With a top of 240, a card of 400 and
    // no notice the panel is 640 high and starts at (812 - 640) / 2 = 86. A card of 600 would need
    // 840, so the panel stops at 732 and the scroll view gets 732 - 240 = 492.
    const double height = std::min(top + cardHeight + noticeRoom, screenHeight - 2 * kVoucherMargin);
    // Kept from going negative when the congratulation and the notice alone fill the height
    // allowed.
    const double scrollHeight = std::max(0.0, height - top - noticeRoom);
    scrollView->setFrame({ 0, top, width, scrollHeight });
    // Always the card's full height, even where the scroll view is shorter; the difference is what
    // can be scrolled.
    scrollView->setContentSize({ width, cardHeight });
    // Placed below the scroll view and not inside it, so the notice does not move with the card.
    voucherExpiryView->setFrame({ 16, top + scrollHeight, voucherExpiryView->frame().width(), noticeHeight });
    voucherInnerView->setFrame({ voucherInnerView->frame().x(), (screenHeight - height) / 2, width, height });
}

// Copies the text the label shows, whichever source it came from. An empty label hands the
// pasteboard nullopt in place of an empty string.
void RuvoRewardVoucherVC::copyVoucherCodeWith_sender()
{
    const auto& code = voucherCode->text();
    ui::Pasteboard::general().setString(code.empty() ? std::nullopt : std::optional(code));
    ScreenAlert::show(*this, "Voucher Code has been copied.");
}

void RuvoRewardVoucherVC::redeemAction()
{
    const auto shown = shownOf(*this);
    // Each test relies on the one before it. Without a source, a voucher or an address the tap
    // does nothing.
    if (!shown || !shown->voucher || !shown->voucher->redemption_url)
        return;
    // Refers into the local shown, so the lambda below captures a copy of the address, which stays
    // valid after this method returns.
    const auto& address = *shown->voucher->redemption_url;
    // Only the exact value "webview" keeps the link inside the app. Any other value, or none,
    // since an empty optional does not equal a text, hands the address to the application's open.
    if (shown->voucher->open_with == "webview") {
        // The voucher-link screen belongs to the navigation: handed its address by name.
        ScreenPresenter::pushNibFromScreen<LegacyWebScreen>(navigationController(), "RuvoVoucherLink", true,
            [address](LegacyWebScreen& link) { link.urlToOpen = address; });
        return;
    }
    ui::Application::shared().open(address);
}

// The usual order for a child controller: it is told that it is leaving while its view is still in
// place, then the view goes, and the parent lets go of it last.
void RuvoRewardVoucherVC::closeAction()
{
    // Detached as well, so that closed overlays do not pile up as children.
    willMove(nullptr);
    view()->removeFromSuperview();
    removeFromParent();
}

} // namespace ruvo
