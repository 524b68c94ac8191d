/*
 * Builds and runs a one-page referral offer screen out of code-made views. loadView creates the
 * controls, viewDidLoad hides what depends on the offer and starts the load, and the load's
 * outcome comes back through showOfferDetails, showLoadFailure or endLoading. Texts, the status
 * button's visibility and the banner's wanted height are the inputs of layoutPage, which must run
 * again after one of them changes. The rules panel depends on that pass too, since ruleAction
 * reads the text height it leaves behind.
 */
#include "referrals/RuvoCustomInviteAndEarnVC.h"

#include "core/RuvoUtility.h"
#include "core/ScreenPresenter.h"
#include "core/widgets/HeaderBar.h"
#include "core/widgets/ImageLoading.h"
#include "core/widgets/LoaderLabel.h"
#include "core/widgets/OfflineAlert.h"
#include "core/widgets/ScreenAlert.h"
#include "core/widgets/ShareLink.h"
#include "core/widgets/TintedPicture.h"
#include "referrals/OfferDetailsLoad.h"

#include <ruvo/Reachability.h>
#include <ruvo/Ruvo.h>
#include <ruvo/platform/device/Device.h>
#include <ruvo/platform/graphics/Image.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/LayoutConstraint.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/ui/Pasteboard.h>
#include <ruvo/platform/ui/ScrollView.h>
#include <ruvo/platform/ui/Window.h>

#include <algorithm>

namespace ruvo {

namespace {

constexpr double kCustomMargin = 16;
constexpr double kCodeBoxHeight = 64;
constexpr double kCustomButtonHeight = 48;
constexpr double kRulesButtonHeight = 36;
// Above the rules text in its panel, and below it.
constexpr double kRulesTextTop = 40;
constexpr double kRulesTextBottom = 10;
// The tallest a banner is shown when the page has no room for it: a wide
// banner's shape at the page's width.
constexpr double kBannerMostShape = 9.0 / 16;

// The label shows the plain text of `html`; absent HTML, or HTML that gives
// no text, leaves it as it is.
void fillPlain(ui::Label& label, const std::optional<std::string>& html)
{
    // Leaving the label alone keeps what it already shows, such as the dashes set for refNum in
    // loadView.
    if (!html)
        return;
    if (auto text = RuvoUtility::htmlAttributedText(*html).text(); !text.empty())
        label.setText(std::move(text));
}

// The height `label` takes at `width`, at most `room`: a longer text shows
// the lines that fit, the last one ending in "…".
double heightWithin(const ui::Label& label, double width, double room)
{
    // The height of 0 asks for the whole text's height at this width, without a limit.
    const double whole = label.sizeThatFits({ width, 0 }).height;
    if (whole <= room)
        return whole;
    // The layout is asked for at least 1 of height even when there is no room, while the outer
    // minimum still returns 0 in that case.
    return std::min(room, label.textLayout({ width, std::max(room, 1.0) }).size().height);
}

} // namespace

// Frames with a y of 0 are provisional here: layoutPage at the end stacks those controls. Sibling
// order matters, as later views lie over earlier ones.
void RuvoCustomInviteAndEarnVC::loadView()
{
    const auto size = ui::Window::kDefaultSize;
    const double top = device::Device::current().facts().statusBarHeight;
    const double width = size.width - 2 * kCustomMargin;
    // The view has to be set before view() is read below.
    setView(std::make_shared<ui::View>(graphics::Rect({}, size)));
    auto root = view();
    root->setBackgroundColor(graphics::Color::white());
    // The targets need a shared pointer of this exact class for its member functions, so the
    // screen must already be owned by a shared_ptr when its view loads.
    auto self = std::static_pointer_cast<RuvoCustomInviteAndEarnVC>(shared_from_this());

    const auto bar = HeaderBar::inviteBar();
    backBtn = HeaderBar::addBack(*root, bar);
    backBtn->addTarget(self, &RuvoCustomInviteAndEarnVC::backAction, ui::ControlEvent::TouchUpInside);
    referEarn = HeaderBar::addTitleButton(*root, bar, "referEarn", "Refer & Earn");
    HeaderBar::layOut(*root, bar, *backBtn, referEarn.get());
    bannerImg = root->add<ui::ImageView>("bannerImg", { kCustomMargin, top + 56, width, 160 });
    bannerImg->layer().cornerRadius = 10;
    bannerImg->setClipsToBounds(true);
    // This constant is the height the banner asks for, not the one it gets: layoutPage reads it
    // and may show less. The 160 stands until showBanner has a picture.
    imgHeight = ui::LayoutConstraint::height(bannerImg, 160);
    bannerImg->addConstraint(imgHeight);
    descriptionLbl = root->add<ui::Label>("descriptionLbl");
    descriptionLbl->setNumberOfLines(0);
    descriptionLbl->setFont(graphics::Font::boldSystem(20));
    detail = root->add<ui::Label>("detail");
    detail->setNumberOfLines(0);
    detail->setFont(graphics::Font::named("Avenir", 16));
    detail->setTextColor(graphics::Color::darkGray());

    // The code in a box; a tap anywhere on it copies the code.
    copyBgView = root->add("copyBgView", { kCustomMargin, 0, width, kCodeBoxHeight });
    copyBgView->setBackgroundColor(graphics::Color::fromRGB(244, 244, 246));
    copyBgView->layer().cornerRadius = 10;
    copyLbl = copyBgView->add<ui::Label>("copyLbl", { 16, 10, width - 72, 18 });
    copyLbl->setText("Your referral code");
    copyLbl->setFont(graphics::Font::system(13, graphics::Font::Weight::Medium));
    refNum = copyBgView->add<ui::Label>("refNum", { 16, 30, width - 72, 26 });
    refNum->setText("------");
    refNum->setFont(graphics::Font::boldSystem(20));
    copyImg = copyBgView->add<ui::ImageView>("copyImg", { width - 40, (kCodeBoxHeight - 24) / 2, 24, 24 });
    copyImg->setImage(TintedPicture::markPicture());
    // Added last and as large as the box, so it lies over the label, code and icon and takes the
    // taps for all of them.
    copyBtn = copyBgView->add<ui::Button>("copyBtn", { 0, 0, width, kCodeBoxHeight });
    copyBtn->addTarget(self, &RuvoCustomInviteAndEarnVC::copyText, ui::ControlEvent::TouchUpInside);

    referImg = root->add<ui::ImageView>("referImg", { kCustomMargin, 0, 20, 20 });
    referImg->setImage(TintedPicture::markPicture());
    shareReferral = root->add<ui::Label>("shareReferral", { kCustomMargin + 28, 0, width - 28, 20 });
    shareReferral->setText("Share your referral code");
    shareReferral->setFont(graphics::Font::system(15, graphics::Font::Weight::Semibold));
    referNow = root->add<ui::Button>("referNow", { kCustomMargin, 0, width, kCustomButtonHeight });
    referNow->setTitle("Refer Now");
    referNow->setTitleColor(graphics::Color::white());
    referNow->titleLabel()->setFont(graphics::Font::system(17, graphics::Font::Weight::Semibold));
    referNow->addTarget(self, &RuvoCustomInviteAndEarnVC::referNowAction, ui::ControlEvent::TouchUpInside);
    // The tinted background is a sibling under the status button rather than its parent, so the
    // 0.2 alpha set in viewDidLoad fades this view and not the button's title.
    referralView = root->add("referralView", { kCustomMargin, 0, width, kCustomButtonHeight });
    referralStatus = root->add<ui::Button>("referralStatus", { kCustomMargin, 0, width, kCustomButtonHeight });
    referralStatus->setTitle("Referral Status");
    referralStatus->titleLabel()->setFont(graphics::Font::system(17, graphics::Font::Weight::Semibold));
    referralStatus->addTarget(self, &RuvoCustomInviteAndEarnVC::navigateToReferrals, ui::ControlEvent::TouchUpInside);
    rulesBtn = root->add<ui::Button>("rulesBtn", { kCustomMargin, 0, width, kRulesButtonHeight });
    rulesBtn->setTitle("Rules");
    rulesBtn->setTitleColor(graphics::Color::darkGray());
    rulesBtn->titleLabel()->setFont(graphics::Font::system(15, graphics::Font::Weight::Medium));
    rulesBtn->addTarget(self, &RuvoCustomInviteAndEarnVC::ruleAction, ui::ControlEvent::TouchUpInside);

    // Covers the whole window and is added after the page's controls, so the page is dimmed behind
    // the panel, which is added next and stays bright.
    rulesBgView = root->add("rulesBgView", graphics::Rect({}, size));
    rulesBgView->setBackgroundColor(graphics::Color::fromRGB(0, 0, 0, 0.4));
    // The panel grows downwards with the rules up to the window's bottom,
    // where the rules scroll inside it: ruleAction sizes it.
    rulesView = root->add("rulesView", { kCustomMargin, top + 120, width, 250 });
    rulesView->setBackgroundColor(graphics::Color::white());
    rulesView->layer().cornerRadius = 10;
    ruleViewHeight = ui::LayoutConstraint::height(rulesView, 250);
    rulesView->addConstraint(ruleViewHeight);
    auto rulesTitle = rulesView->add<ui::Label>("rulesTitle", { 16, 10, width - 80, 24 });
    rulesTitle->setText("Rules");
    rulesTitle->setFont(graphics::Font::boldSystem(17));
    m_rulesScroll = rulesView->add<ui::ScrollView>("rulesScroll", { 0, kRulesTextTop, width, 0 });
    ruleLbl = m_rulesScroll->add<ui::Label>("ruleLbl", { 16, 0, width - 32, 0 });
    ruleLbl->setNumberOfLines(0);
    ruleLbl->setFont(graphics::Font::named("Avenir", 15));
    ruleCrossBtn = rulesView->add<ui::Button>("ruleCrossBtn", { width - 48, 4, 44, 36 });
    ruleCrossBtn->setTitle("\u2715");
    ruleCrossBtn->addTarget(self, &RuvoCustomInviteAndEarnVC::ruleCrossAction, ui::ControlEvent::TouchUpInside);

    loaderLbl = LoaderLabel::add(*root, "loaderLbl");
    loaderLbl->setText("Loading...");
    layoutPage();
}

// Heights are settled first, then the items are placed from the top down. Calling it repeatedly is
// harmless because the banner's top is written back unchanged and its wanted height comes from
// imgHeight, not from its frame.
void RuvoCustomInviteAndEarnVC::layoutPage()
{
    const auto page = view()->bounds();
    const double width = page.width() - 2 * kCustomMargin;
    const double shareHeight = shareReferral->sizeThatFits({}).height;
    // A hidden status button takes no row, so callers set its visibility before laying out. The
    // row and its gap free 60 for the banner and the texts.
    const bool showStatus = !referralStatus->isHidden();

    // The controls keep their room above the window's bottom; the banner and
    // the texts take what is left above them. The banner gives up height to
    // the texts down to a wide banner's shape, never more than the room;
    // the title, then the description, are cut to the lines that fit.
    const double controls = kCodeBoxHeight + 24 + shareHeight + 10 + kCustomButtonHeight + 12
        + (showStatus ? kCustomButtonHeight + 12 : 0) + kRulesButtonHeight;
    const double bannerTop = bannerImg->frame().y();
    // The 20, 8 and 20 are the gaps under the banner, title and description placed below. For a
    // page 812 high, a banner top of 100, a share label 18 high and the status row shown, the
    // controls take 272 and the room is 812 - 16 - 272 - 100 - 48 = 376. A window too short for
    // the controls gives 0, not a negative height.
    const double room = std::max(0.0, page.height() - kCustomMargin - controls - bannerTop - 20 - 8 - 20);
    const double titleNeeds = descriptionLbl->sizeThatFits({ width, 0 }).height;
    const double detailNeeds = detail->sizeThatFits({ width, 0 }).height;
    const double bannerNeeds = imgHeight->constant();
    const double bannerHeight
        = std::min({ bannerNeeds, room, std::max(width * kBannerMostShape, room - titleNeeds - detailNeeds) });
    // With a room of 376, a width of 343, a banner wanting 250, a title of 24 and a description of
    // 200, the texts would leave the banner 152, but its floor is 343 * 9 / 16, about 193. So the
    // banner gets 193 and the texts share 183.
    const double textRoom = std::max(0.0, room - bannerHeight);
    // The title may use what the description does not need, or half the text room if that is more.
    // With 183 to share and a description of 200 the title may take up to 91.5; it needs 24, so
    // the description is cut to the lines that fit in 159.
    const double titleHeight
        = heightWithin(*descriptionLbl, width, std::max(textRoom - detailNeeds, textRoom / 2));
    const double detailHeight = heightWithin(*detail, width, textRoom - titleHeight);

    // A banner shown lower than its picture keeps the picture's shape, narrower.
    const double bannerWidth = bannerNeeds > 0 ? width * bannerHeight / bannerNeeds : width;
    // A banner wanting 250 but given 193 becomes 343 * 193 / 250, about 265 wide, and is centred
    // between the margins. A wanted height of 0 keeps the full width and avoids the division.
    bannerImg->setFrame({ kCustomMargin + (width - bannerWidth) / 2, bannerTop, bannerWidth, bannerHeight });
    double y = bannerTop + bannerHeight + 20;
    auto place = [&](ui::View& item, double height, double gapAfter) {
        item.setFrame({ kCustomMargin, y, width, height });
        y += height + gapAfter;
    };
    place(*descriptionLbl, titleHeight, 8);
    place(*detail, detailHeight, 20);
    place(*copyBgView, kCodeBoxHeight, 24);
    shareReferral->setFrame({ kCustomMargin + 28, y, width - 28, shareHeight });
    // Icon and label share one row, so y advances once for both. The icon is centred on the label
    // and may rise above it: a label 18 high puts the icon 1 higher.
    referImg->setFrame({ kCustomMargin, y + (shareHeight - 20) / 2, 20, 20 });
    y += shareHeight + 10;
    place(*referNow, kCustomButtonHeight, 12);
    if (showStatus) {
        // Placed without moving y, so that the button on the next line gets exactly the same frame
        // over it.
        referralView->setFrame({ kCustomMargin, y, width, kCustomButtonHeight });
        place(*referralStatus, kCustomButtonHeight, 12);
    }
    place(*rulesBtn, kRulesButtonHeight, 0);
    // Never cut to the page's room, unlike the title and description: the full height is what
    // ruleAction uses to size the panel and its scrolling.
    ruleLbl->setFrame({ 16, 0, width - 32, ruleLbl->sizeThatFits({ width - 32, 0 }).height });
}

// Relies on the controls made by loadView. The rules panel and its backdrop stay hidden until
// ruleAction, the other views hidden here until showOfferDetails reveals them.
void RuvoCustomInviteAndEarnVC::viewDidLoad()
{
    for (const auto& hidden : std::initializer_list<std::shared_ptr<ui::View>> {
             copyBgView, referralView, referNow, referralStatus, shareReferral, rulesBgView, rulesView })
        hidden->setHidden(true);
    copyLbl->setTextColor(RuvoUtility::primaryColor());
    setOverrideUserInterfaceStyle(InterfaceStyle::Light);
    // An opener that passes no colour gets a black header title.
    const auto earnColor = RuvoUtility::colorFromHex(colorForRewardEarn.empty() ? "#000000" : colorForRewardEarn);
    referEarn->setTitleColor(earnColor);
    referEarn->setTintColor(earnColor);
    TintedPicture::tintPrimary(*referImg);
    TintedPicture::tintPrimary(*copyImg);
    referNow->setBackgroundColor(RuvoUtility::primaryColor());
    referNow->layer().cornerRadius = 5;
    referralStatus->setTitleColor(RuvoUtility::primaryColor());
    referralStatus->layer().borderColor = RuvoUtility::primaryColor();
    referralStatus->layer().borderWidth = 1;
    referralStatus->layer().cornerRadius = 5;
    referralView->setBackgroundColor(RuvoUtility::primaryColor());
    referralView->setAlpha(0.2);
    referralView->layer().borderColor = RuvoUtility::primaryColor();
    referralView->layer().borderWidth = 1;
    referralView->layer().cornerRadius = 5;

    if (Reachability::isConnectedToNetwork()) {
        // The loader leaves touches on: back stays usable while it loads.
        loaderLbl->setHidden(false);
        // The load is given the member that receives the reply, which showOfferDetails then reads.
        // Offline, no load starts, so the hidden controls stay hidden behind the alert.
        OfferDetailsLoad::start(std::static_pointer_cast<RuvoCustomInviteAndEarnVC>(shared_from_this()), offerId,
            &RuvoCustomInviteAndEarnVC::jsonData);
    } else {
        loaderLbl->setHidden(true);
        OfflineAlert::present(shared_from_this());
    }
}

void RuvoCustomInviteAndEarnVC::endLoading()
{
    // Nothing to show: the loader goes and back stays, never a frozen screen.
    LoaderLabel::recover(*view(), *loaderLbl, *backBtn);
}

// Needs jsonData to hold a reply, as it is dereferenced unchecked. The offer inside may still be
// absent: the page then appears with its initial texts and without the status button.
void RuvoCustomInviteAndEarnVC::showOfferDetails()
{
    LoaderLabel::stopLoading(*view(), *loaderLbl);
    const auto* offer = jsonData->offer ? &*jsonData->offer : nullptr;
    if (offer && offer->image_url) {
        imgUrl = *offer->image_url;
        // A weak pointer keeps a slow picture fetch from holding a closed screen alive; a picture
        // that arrives after the screen is gone is dropped.
        std::weak_ptr weak = std::static_pointer_cast<RuvoCustomInviteAndEarnVC>(shared_from_this());
        fetchImage(imgUrl, [weak](std::shared_ptr<const graphics::Image> image) {
            if (auto screen = weak.lock())
                screen->showBanner(image);
        });
    }
    const bool showStatus = offer && offer->show_referral_button == true;
    referralStatus->setHidden(!showStatus);
    referralView->setHidden(!showStatus);
    copyBgView->setHidden(false);
    referNow->setHidden(false);
    shareReferral->setHidden(false);
    if (offer) {
        fillPlain(*refNum, offer->button_text);
        fillPlain(*descriptionLbl, offer->title);
        fillPlain(*detail, offer->description);
        fillPlain(*ruleLbl, offer->details);
    }
    // Has to follow both the visibility changes and the new texts, since their heights and the
    // status row decide every position. The banner may arrive later and triggers its own pass.
    layoutPage();
}

// Without a picture the banner's present image and height stay.
void RuvoCustomInviteAndEarnVC::showBanner(const std::shared_ptr<const graphics::Image>& image)
{
    if (!image)
        return;
    mainImage = image;
    bannerImg->setContentMode(ui::ImageView::ContentMode::ScaleToFill);
    bannerImg->setImage(image);
    // The wanted height scales the picture to the frame's current width: 686 by 400 in a frame 343
    // wide gives 200. A picture with an empty side leaves the constant alone, which also avoids
    // dividing by zero.
    const auto size = image->size();
    if (size.width > 0 && size.height > 0)
        imgHeight->setConstant(size.height * (bannerImg->frame().width() / size.width));
    layoutPage();
}

// Reveals nothing: the controls hidden in viewDidLoad stay hidden under the alert.
void RuvoCustomInviteAndEarnVC::showLoadFailure(const std::string& message)
{
    LoaderLabel::stopLoading(*view(), *loaderLbl);
    ScreenAlert::show(*this, message);
}

void RuvoCustomInviteAndEarnVC::backAction()
{
    if (auto navigation = navigationController())
        navigation->popViewController(true);
}

void RuvoCustomInviteAndEarnVC::ruleAction()
{
    // As high as the rules, up to the window's bottom; longer rules scroll.
    const double textHeight = ruleLbl->frame().height();
    // The panel's top is fixed by loadView, so this is the distance from there to the bottom
    // margin, or 0 when the window ends above it.
    const double most = std::max(0.0, view()->bounds().height() - kCustomMargin - rulesView->frame().y());
    // Rules 300 high ask for 300 + 40 + 10 = 350. With 400 available, rules 600 high get a panel
    // of 400, a scroll area of 350 and 250 left to scroll.
    ruleViewHeight->setConstant(std::min(textHeight + kRulesTextTop + kRulesTextBottom, most));
    const double width = rulesView->frame().width();
    m_rulesScroll->setFrame(
        { 0, kRulesTextTop, width, std::max(0.0, ruleViewHeight->constant() - kRulesTextTop - kRulesTextBottom) });
    // The content keeps the full text height even when the panel was limited; this difference is
    // what makes the rules scroll.
    m_rulesScroll->setContentSize({ width, textHeight });
    rulesBgView->setHidden(false);
    rulesView->setHidden(false);
}

void RuvoCustomInviteAndEarnVC::ruleCrossAction()
{
    rulesBgView->setHidden(true);
    rulesView->setHidden(true);
}

void RuvoCustomInviteAndEarnVC::copyText()
{
    // Copies the label's plain text, so the pasteboard gets what the user sees and not the offer's
    // HTML.
    ui::Pasteboard::general().setString(refNum->text());
    ScreenAlert::show(*this, "Text has been copied.");
}

void RuvoCustomInviteAndEarnVC::referNowAction()
{
    // The returned progress is kept in the screen because a discarded temporary would be destroyed
    // at the end of this statement. Sharing again replaces the earlier one.
    m_shareProgress = ShareLink::share(shared_from_this(), offerId, ShareLink::Sheet::HalfSecondLater);
}

void RuvoCustomInviteAndEarnVC::navigateToReferrals()
{
    // The name must equal the one registered for the controller in registerReferralsScreens.
    // Nothing else is passed, as that screen loads its own data.
    ScreenPresenter::pushNibFromScreen(navigationController(), "ReferralHistoryVC", true);
}

} // namespace ruvo
