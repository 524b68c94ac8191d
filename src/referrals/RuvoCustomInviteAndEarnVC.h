#pragma once

#include "core/widgets/SpinnerAlert.h"
#include "referrals/RuvoOfferDetailData.h"

#include <ruvo/platform/ui/ViewController.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace ruvo::graphics {
class Image;
}
namespace ruvo::ui {
class Button;
class ImageView;
class Label;
class LayoutConstraint;
class ScrollView;
}

namespace ruvo {

// A one-page invite-and-earn screen for one referral offer, loaded by its id
// (GET offer_details/{offerId}): the banner sized to its picture, the offer's
// title and description, the referral code to copy, a rules panel, the
// referral status and a share that hands the server's share text to the
// share sheet. The page does not scroll: its controls stay on screen, and a
// tall banner or long texts are cut to the room above them. Opened from the
// storyboard with offerId and the colour of `referEarn`.
class RuvoCustomInviteAndEarnVC : public ui::ViewController {
public:
    std::shared_ptr<ui::ImageView> bannerImg;
    std::shared_ptr<ui::ImageView> copyImg;
    std::shared_ptr<ui::ImageView> referImg;
    // The offer's title.
    std::shared_ptr<ui::Label> descriptionLbl;
    // The offer's description.
    std::shared_ptr<ui::Label> detail;
    std::shared_ptr<ui::Label> copyLbl;
    // The referral code: what copying copies.
    std::shared_ptr<ui::Label> refNum;
    std::shared_ptr<ui::Label> shareReferral;
    // The offer's details: the rules, scrolling inside their panel when long.
    std::shared_ptr<ui::Label> ruleLbl;
    std::shared_ptr<ui::Button> referNow;
    std::shared_ptr<ui::Button> referEarn;
    std::shared_ptr<ui::Button> referralStatus;
    std::shared_ptr<ui::View> referralView;
    std::shared_ptr<ui::View> copyBgView;
    std::shared_ptr<ui::View> rulesBgView;
    std::shared_ptr<ui::View> rulesView;
    std::shared_ptr<ui::Label> loaderLbl;
    // The banner's height, following the picture's aspect ratio; the page
    // shows it lower when the texts need the room.
    std::shared_ptr<ui::LayoutConstraint> imgHeight;
    // The rules panel's height, set when it opens: the rules' height, up to
    // the window's bottom.
    std::shared_ptr<ui::LayoutConstraint> ruleViewHeight;
    std::shared_ptr<ui::Button> backBtn;
    std::shared_ptr<ui::Button> rulesBtn;
    std::shared_ptr<ui::Button> ruleCrossBtn;
    std::shared_ptr<ui::Button> copyBtn;

    std::int64_t offerId = 0;
    // The last offer-details reply, a refusal included.
    std::optional<RuvoOfferDetailData> jsonData;
    // The banner's address once the details arrived.
    std::string imgUrl;
    // The banner picture, as fetched.
    std::shared_ptr<const graphics::Image> mainImage;
    // The header colour, a hex text.
    std::string colorForRewardEarn;

    void backAction();
    void ruleAction();
    void ruleCrossAction();
    void copyText();
    // The share flow: the server's share text, shown half a second after the
    // generating alert went.
    void referNowAction();
    void navigateToReferrals();

    // The outcomes of the offer-details load (OfferDetailsLoad).
    void showOfferDetails();
    void showLoadFailure(const std::string& message);
    void endLoading();

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void showBanner(const std::shared_ptr<const graphics::Image>& image);
    // Places the page's texts and controls under one another, from the
    // banner's height and the texts' heights down, within the window.
    void layoutPage();

    // The share link being generated: its alert goes with the screen.
    SpinnerAlert m_shareProgress;
    // Holds ruleLbl in the rules panel.
    std::shared_ptr<ui::ScrollView> m_rulesScroll;
};

} // namespace ruvo
