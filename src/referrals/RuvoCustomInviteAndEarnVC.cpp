#include "referrals/RuvoCustomInviteAndEarnVC.h"

#include "core/RuvoUtility.h"
#include "core/ScreenPresenter.h"
#include "core/widgets/ImageLoading.h"
#include "core/widgets/LoaderLabel.h"
#include "core/widgets/OfflineAlert.h"
#include "core/widgets/ScreenAlert.h"
#include "core/widgets/ShareLink.h"
#include "core/widgets/TintedPicture.h"
#include "platform/device/Device.h"
#include "platform/graphics/Image.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutConstraint.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Pasteboard.h"
#include "platform/ui/Window.h"
#include "referrals/OfferDetailsLoad.h"

#include <ruvo/Reachability.h>
#include <ruvo/Ruvo.h>

namespace ruvo {

namespace {


// The label shows the plain text of `html`; absent HTML, or HTML that gives
// no text, leaves it as it is.
void fillPlain(ui::Label& label, const std::optional<std::string>& html)
{
    if (!html)
        return;
    if (auto text = RuvoUtility::htmlAttributedText(*html).text(); !text.empty())
        label.setText(std::move(text));
}

} // namespace

void RuvoCustomInviteAndEarnVC::loadView()
{
    const auto size = ui::Window::kDefaultSize;
    const double top = device::Device::current().facts().statusBarHeight;
    const double width = size.width - 32;
    setView(std::make_shared<ui::View>(graphics::Rect({}, size)));
    auto root = view();
    root->setBackgroundColor(graphics::Color::white());
    auto self = std::static_pointer_cast<RuvoCustomInviteAndEarnVC>(shared_from_this());

    backBtn = root->add<ui::Button>("backBtn", { 8, top + 6, 44, 44 });
    backBtn->setTitle("Back");
    backBtn->addTarget(self, &RuvoCustomInviteAndEarnVC::backAction, ui::ControlEvent::TouchUpInside);
    referEarn = root->add<ui::Button>("referEarn", { 60, top + 6, width - 44, 44 });
    referEarn->setTitle("Refer & Earn");
    bannerImg = root->add<ui::ImageView>("bannerImg", { 16, top + 56, width, 160 });
    bannerImg->setClipsToBounds(true);
    imgHeight = ui::LayoutConstraint::height(bannerImg, 160);
    bannerImg->addConstraint(imgHeight);
    descriptionLbl = root->add<ui::Label>("descriptionLbl", { 16, top + 224, width, 40 });
    descriptionLbl->setNumberOfLines(0);
    detail = root->add<ui::Label>("detail", { 16, top + 268, width, 60 });
    detail->setNumberOfLines(0);

    copyBgView = root->add("copyBgView", { 16, top + 336, width, 56 });
    copyLbl = copyBgView->add<ui::Label>("copyLbl", { 12, 4, 160, 20 });
    copyLbl->setText("Your referral code");
    refNum = copyBgView->add<ui::Label>("refNum", { 12, 26, width - 80, 24 });
    refNum->setText("------");
    copyImg = copyBgView->add<ui::ImageView>("copyImg", { width - 60, 16, 24, 24 });
    copyImg->setImage(TintedPicture::markPicture());
    copyBtn = copyBgView->add<ui::Button>("copyBtn", { width - 68, 8, 40, 40 });
    copyBtn->addTarget(self, &RuvoCustomInviteAndEarnVC::copyText, ui::ControlEvent::TouchUpInside);

    shareReferral = root->add<ui::Label>("shareReferral", { 16, top + 400, width, 20 });
    shareReferral->setText("Share your referral code");
    referNow = root->add<ui::Button>("referNow", { 16, top + 428, width, 48 });
    referNow->setTitle("Refer Now");
    referNow->setTitleColor(graphics::Color::white());
    referNow->addTarget(self, &RuvoCustomInviteAndEarnVC::referNowAction, ui::ControlEvent::TouchUpInside);
    referImg = root->add<ui::ImageView>("referImg", { 28, top + 440, 24, 24 });
    referImg->setImage(TintedPicture::markPicture());
    referralView = root->add("referralView", { 16, top + 484, width, 48 });
    referralStatus = root->add<ui::Button>("referralStatus", { 16, top + 484, width, 48 });
    referralStatus->setTitle("Referral Status");
    referralStatus->addTarget(self, &RuvoCustomInviteAndEarnVC::navigateToReferrals, ui::ControlEvent::TouchUpInside);
    rulesBtn = root->add<ui::Button>("rulesBtn", { 16, top + 540, width, 32 });
    rulesBtn->setTitle("Rules");
    rulesBtn->addTarget(self, &RuvoCustomInviteAndEarnVC::ruleAction, ui::ControlEvent::TouchUpInside);

    rulesBgView = root->add("rulesBgView", graphics::Rect({}, size));
    rulesBgView->setBackgroundColor(graphics::Color::fromRGB(0, 0, 0, 0.4));
    rulesView = root->add("rulesView", { 16, size.height / 3, width, 250 });
    rulesView->setBackgroundColor(graphics::Color::white());
    ruleViewHeight = ui::LayoutConstraint::height(rulesView, 250);
    rulesView->addConstraint(ruleViewHeight);
    ruleLbl = rulesView->add<ui::Label>("ruleLbl", { 16, 40, width - 32, 160 });
    ruleLbl->setNumberOfLines(0);
    ruleCrossBtn = rulesView->add<ui::Button>("ruleCrossBtn", { width - 44, 4, 40, 32 });
    ruleCrossBtn->setTitle("\u2715");
    ruleCrossBtn->addTarget(self, &RuvoCustomInviteAndEarnVC::ruleCrossAction, ui::ControlEvent::TouchUpInside);

    loaderLbl = LoaderLabel::add(*root, "loaderLbl");
    loaderLbl->setText("Loading...");
}

void RuvoCustomInviteAndEarnVC::viewDidLoad()
{
    for (const auto& hidden : std::initializer_list<std::shared_ptr<ui::View>> {
             copyBgView, referralView, referNow, referralStatus, shareReferral, rulesBgView, rulesView })
        hidden->setHidden(true);
    copyLbl->setTextColor(RuvoUtility::primaryColor());
    setOverrideUserInterfaceStyle(InterfaceStyle::Light);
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

void RuvoCustomInviteAndEarnVC::showOfferDetails()
{
    LoaderLabel::stopLoading(*view(), *loaderLbl);
    const auto* offer = jsonData->offer ? &*jsonData->offer : nullptr;
    if (offer && offer->image_url) {
        imgUrl = *offer->image_url;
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
    if (!offer)
        return;
    fillPlain(*refNum, offer->button_text);
    fillPlain(*descriptionLbl, offer->title);
    fillPlain(*detail, offer->description);
    fillPlain(*ruleLbl, offer->details);
}

void RuvoCustomInviteAndEarnVC::showBanner(const std::shared_ptr<const graphics::Image>& image)
{
    if (!image)
        return;
    mainImage = image;
    bannerImg->setContentMode(ui::ImageView::ContentMode::ScaleToFill);
    bannerImg->setImage(image);
    const auto size = image->size();
    if (size.width > 0 && size.height > 0)
        imgHeight->setConstant(size.height * (bannerImg->frame().width() / size.width));
}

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
    ruleViewHeight->setConstant(ruleLbl->frame().height() + 50);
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
    ui::Pasteboard::general().setString(refNum->text());
    ScreenAlert::show(*this, "Text has been copied.");
}

void RuvoCustomInviteAndEarnVC::referNowAction()
{
    m_shareProgress = ShareLink::share(shared_from_this(), offerId, ShareLink::Sheet::HalfSecondLater);
}

void RuvoCustomInviteAndEarnVC::navigateToReferrals()
{
    ScreenPresenter::pushNibFromScreen(navigationController(), "ReferralHistoryVC", true);
}

} // namespace ruvo
