/*
 * Drives the offers list: each appearance resets the views, loads the app info and then the
 * wallet, and shows one table section per offer. A successful app-info reply becomes jsonData,
 * which the table callbacks read by section number, so a section is also the offer's index.
 * cellForRow picks a check-in, banner or general card by type code, and heightForRow makes its own
 * choice by the same codes, so a change to one usually needs a look at the other. Building a card
 * also resizes the list inside the outer scroll view. Failed loads fall back to the jsonData
 * already held.
 */
#include "offers/RuvoOffersVC.h"

#include "core/models/RuvoOfferTypeCode.h"
#include "core/widgets/DisplayFlags.h"
#include "core/widgets/HeaderBar.h"
#include "core/widgets/HeaderPanel.h"
#include "core/widgets/IconPicture.h"
#include "core/widgets/ImageLoading.h"
#include "core/widgets/LoaderLabel.h"
#include "core/widgets/OfferTexts.h"
#include "core/widgets/OfflineAlert.h"
#include "core/widgets/ScreenAlert.h"
#include "core/widgets/ScreenRequest.h"
#include "core/widgets/StatusBarBand.h"
#include "core/widgets/TintedPicture.h"
#include "core/widgets/WalletStrip.h"
#include "offers/CheckinOfferCell.h"
#include "offers/OfferCardStyle.h"
#include "offers/OffersQuizCell.h"

#include <ruvo/Reachability.h>
#include <ruvo/Ruvo.h>
#include <ruvo/platform/dispatch/MainQueue.h>
#include <ruvo/platform/graphics/Image.h>
#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/notify/NotificationCenter.h>
#include <ruvo/platform/store/DefaultsStore.h>
#include <ruvo/platform/ui/Application.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/CollectionView.h>
#include <ruvo/platform/ui/FlowLayout.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/LayoutConstraint.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/ui/ScrollView.h>
#include <ruvo/platform/ui/TableView.h>
#include <ruvo/platform/ui/TableViewCell.h>
#include <ruvo/platform/ui/TapGestureRecognizer.h>
#include <ruvo/platform/ui/Window.h>

#include <limits>

namespace ruvo {

namespace {

// How an OffersQuizCell shows an offer, by its type code.
enum class Look { Quiz, Game, Referral, GamifiedReferral, Daily, Bonanza, Bare };

bool is(const RuvoOffers& offer, std::string_view code)
{
    return offer.offer_type_code == code;
}

bool showsBanner(const RuvoOffers& offer)
{
    // A missing flag counts as false, so such an offer gets the text card instead of a banner.
    return offer.show_banner.value_or(false);
}

} // namespace

// Works only while a shared_ptr owns the screen, so it cannot be used from a constructor.
std::shared_ptr<RuvoOffersVC> RuvoOffersVC::self()
{
    return std::static_pointer_cast<RuvoOffersVC>(shared_from_this());
}

void RuvoOffersVC::loadView()
{
    const auto size = ui::Window::kDefaultSize;
    auto root = std::make_shared<ui::View>(graphics::Rect({}, size));
    root->setBackgroundColor(graphics::Color::white());

    scrollView = root->add<ui::ScrollView>("scrollView", { {}, size });
    bgView = scrollView->add("bgView", { 0, 0, size.width, 220 });
    const auto bar = HeaderBar::walletBar();
    backBtn = HeaderBar::addBack(*bgView, bar);
    HeaderBar::layOut(*bgView, bar, *backBtn, nullptr);
    userName = bgView->add<ui::Label>("userName", { 56, 52, size.width - 72, 28 });
    userName->setTextColor(graphics::Color::white());
    userName->setFont(graphics::Font::boldSystem(20));
    userLevel = bgView->add<ui::Label>("userLevel", { 56, 82, size.width - 112, 22 });
    userLevel->setTextColor(graphics::Color::white());
    userLevel->setFont(graphics::Font::system(15));
    levelImg = bgView->add<ui::ImageView>("levelImg", { size.width - 48, 80, 28, 28 });
    // Occupies the same frame as rewardView below. Both are hidden on each appearance, and a reply
    // reveals rewardView.
    scratchView = bgView->add("scratchView", { 16, 120, size.width - 32, 84 });
    scratchImg = scratchView->add<ui::ImageView>("scratchImg", { 8, 12, 60, 60 });
    rewardView = bgView->add("rewardView", { 16, 120, size.width - 32, 84 });
    rewardImg = rewardView->add<ui::ImageView>("rewardImg", { 10, 24, 36, 36 });
    rewardImg->setImage(IconPicture::gift());
    walletData = rewardView->add<ui::CollectionView>("walletData", { 56, 12, size.width - 32 - 56 - 8, 60 });
    auto strip = std::make_shared<ui::FlowLayout>();
    strip->setScrollDirection(ui::FlowLayout::ScrollDirection::Horizontal);
    strip->setMinimumLineSpacing(8);
    walletData->setCollectionViewLayout(strip);

    constexpr double listTop = 230;
    offerListView = scrollView->add<ui::TableView>("offerListView", { 0, listTop, size.width, size.height - listTop });
    // A starting height that fills the window below the header. It is kept as a member because
    // setHeightConstraint changes its constant when cards are built.
    heightConstraint = ui::LayoutConstraint::height(offerListView, size.height - listTop);
    offerListView->addConstraint(heightConstraint);
    noDataView = scrollView->add("noDataView", { 0, listTop, size.width, 200 });
    auto noData = noDataView->add<ui::Label>("noDataLbl", { 20, 80, size.width - 40, 40 });
    noData->setText("No offers right now");
    noData->setTextAlignment(graphics::TextAlignment::Center);
    // Added to the root rather than to the scroll view, so the loading text stays in place when
    // the content scrolls.
    loaderLbl = LoaderLabel::add(*root, "loaderLbl");
    loaderLbl->setText("Loading Offers...");
    setView(root);
}

void RuvoOffersVC::viewDidLoad()
{
    auto screen = self();
    offerListView->setDataSource(screen);
    offerListView->setDelegate(screen);
    walletData->setDataSource(screen);
    walletData->setDelegate(screen);
    backBtn->addTarget(screen, &RuvoOffersVC::backAction, ui::ControlEvent::TouchUpInside);
    // Routing: the reward icon, and background links (before the will-terminate observer).
    auto rewardTap = std::make_shared<ui::TapGestureRecognizer>();
    rewardTap->addTarget(screen, &RuvoOffersVC::rewardAction);
    rewardImg->addGestureRecognizer(rewardTap);
    rewardImg->setUserInteractionEnabled(true);
    // Both observers capture the screen weakly. The screen owns them as members, so a strong
    // capture would form a cycle and keep it alive after it is popped.
    m_backgroundLink.emplace([weak = std::weak_ptr(screen)](const notify::Notification& notification) {
        if (auto screen = weak.lock())
            screen->backgroundNotification(notification);
    });
    m_terminateObservation = notify::NotificationCenter::defaultCenter().addObserver(
        ui::Application::kWillTerminateNotification, nullptr,
        [weak = std::weak_ptr(screen)](const notify::Notification&) {
            if (auto screen = weak.lock())
                screen->appMovedToBackground();
        });
}

// Runs again on each return to this screen, for example after a detail screen is popped, so it
// must undo whatever the last visit left visible and load afresh. It relies on viewDidLoad having
// created m_backgroundLink, which is dereferenced here without a check.
void RuvoOffersVC::viewWillAppear(bool)
{
    setOverrideUserInterfaceStyle(InterfaceStyle::Light);
    // Posted to the main queue, so the bar is hidden after the current appearance step has
    // returned. The navigation controller is looked up at that later moment and may be gone by
    // then.
    dispatch::MainQueue::async([weak = std::weak_ptr(self())] {
        auto screen = weak.lock();
        if (auto navigation = screen ? screen->navigationController() : nullptr)
            navigation->setNavigationBarHidden(true, true);
    });
    Ruvo::RUVO_CHECK_ROOT_VIEW.set("no");
    m_backgroundLink->appeared();
    // Everything that depends on a reply starts hidden. Each path that ends a load has to bring
    // back what it needs: applyAppInfo shows the wallet strip and the back button, and showOffers
    // picks the list or the empty view.
    for (const auto& hidden : std::initializer_list<std::shared_ptr<ui::View>> {
             loaderLbl, scratchView, userLevel, levelImg, offerListView, rewardView, backBtn, noDataView })
        hidden->setHidden(true);
    // Painted before any reply, as the wallet's: the white back button shows
    // on it also when the load fails.
    HeaderPanel::shape(*bgView);
    HeaderPanel::paint(*bgView);
    WalletStrip::frame(*rewardView);
    for (const char* cell : { "OffersQuizCell", "DailyOffersCell", "CheckinOfferCell", "RuvoQuizLeaderboardImgCell" })
        offerListView->registerCell(cell, cell);
    walletData->registerCell("ReferralWalletCell", "ReferralWalletCell");

    // Offline, the method ends here: neither request is started and the table is not reloaded.
    if (!Reachability::isConnectedToNetwork()) {
        LoaderLabel::stopLoading(*view(), *loaderLbl);
        OfflineAlert::present(shared_from_this());
        return;
    }
    LoaderLabel::startLoading(*view(), *loaderLbl);
    loadAppInfo();
}

void RuvoOffersVC::loadAppInfo()
{
    std::weak_ptr<RuvoOffersVC> weak = self();
    // Begun here, on the main queue, for the wallet asked for on the session's.
    const auto wallet = m_walletRequest.begin();
    ScreenRequest::get<RuvoAppInfo>(self(), &RuvoOffersVC::m_appInfoRequest, "v7/ruvo_app_info",
        [](RuvoOffersVC& screen, std::optional<RuvoAppInfo> reply) { return screen.handleAppInfoReply(std::move(reply)); },
        // The wallet is asked for as soon as the app info arrived, whether or not it decodes.
        [weak, wallet] { loadWallet(weak, wallet); });
}

// Returns true only when the reply became the list on show. A missing reply, or one that reports
// failure, returns false and leaves jsonData untouched.
bool RuvoOffersVC::handleAppInfoReply(std::optional<RuvoAppInfo> reply)
{
    if (!reply) {
        recover();
        return false;
    }
    // Done before anything counts or indexes the offers. Section numbers, card tags and the index
    // passed to a cell all refer to the list after this removal.
    reply->dropStampCampaigns();
    log::debug("offers: app info, success " + std::string(reply->success ? "true" : "false") + ", "
        + std::to_string(reply->info.offers ? reply->info.offers->size() : 0) + " offers shown");
    // Must come before the move below, which empties the reply. It also stores the theme colour
    // before showOffers has the cards built and tinted.
    applyAppInfo(*reply);
    if (reply->success) {
        jsonData = std::move(reply);
        showOffers();
        return true;
    }
    // A reply that failed fills the header but is not the list: the offers
    // held from an earlier reply stay on show, under its message too.
    if (reply->message) {
        LoaderLabel::stopLoading(*view(), *loaderLbl);
        // With no earlier list, neither the table nor the empty view is shown here; the user sees
        // the header and the server's message.
        if (jsonData)
            showOffers();
        ScreenAlert::show(*this, *reply->message);
    } else {
        recover();
    }
    return false;
}

void RuvoOffersVC::applyAppInfo(const RuvoAppInfo& reply)
{
    rewardView->setHidden(false);
    backBtn->setHidden(false);
    const auto name = Ruvo::RUVO_USER_NAME.get();
    // The greeting uses the name stored in the SDK's settings, not one from the reply. A stored
    // "Sam" gives "Hello Sam", and no stored name gives "Hello User".
    userName->setText(name ? "Hello " + *name : "Hello User");
    const auto& info = reply.info;
    // Both colours take the same theme value, and a reply without a theme keeps the earlier ones.
    // They are stored before the header is painted again below, so the new paint can use them.
    if (info.bg_theme) {
        Ruvo::RUVO_COLOR_PRIMARY.set(*info.bg_theme);
        Ruvo::RUVO_COLOR_PRIMARY_DARK.set(*info.bg_theme);
    }
    DisplayFlags::fill(info.offers_show_currency_name, info.offers_show_currency_list, info.show_wallet);
    StatusBarBand::show(*view());
    HeaderPanel::paint(*bgView);
}

// The common end of a good load and of a recovery. It relies on jsonData being settled beforehand,
// since both the reload and the section count read it.
void RuvoOffersVC::showOffers()
{
    LoaderLabel::stopLoading(*view(), *loaderLbl);
    offerListView->reloadData();
    // Asks the screen's own data source, so a missing list and an empty one both count as no
    // offers. The table and the empty view are set to opposite states and never show together.
    const bool any = numberOfSections(*offerListView) > 0;
    offerListView->setHidden(!any);
    noDataView->setHidden(any);
    if (!any)
        view()->layoutIfNeeded();
}

void RuvoOffersVC::recover()
{
    // The offers held from an earlier reply come back with their wallet
    // strip, which the appearance hid; else the empty view.
    LoaderLabel::recover(*view(), *loaderLbl, *backBtn);
    // Without an earlier reply the strip stays hidden, and showOffers then finds no sections and
    // brings up the empty view.
    if (jsonData)
        rewardView->setHidden(false);
    showOffers();
}

// Takes the screen weakly because it runs from the app-info request's callback, when the screen
// may already be closed.
void RuvoOffersVC::loadWallet(const std::weak_ptr<RuvoOffersVC>& screen, LatestRequest::Ticket wallet)
{
    // Nobody would see the wallet of a closed screen.
    if (screen.expired() || !Reachability::isConnectedToNetwork())
        return;
    ScreenRequest::get<RuvoWalletModel>(screen, "v1/web_wallet",
        [wallet](RuvoOffersVC& self, std::optional<RuvoWalletModel> reply) {
            // The ticket is marked as shown only after handleWalletReply accepts the reply. A
            // failed or unusable wallet therefore leaves the mark where it was. An outdated ticket
            // stops at the first test, and its reply is not even looked at.
            if (self.m_walletRequest.wants(wallet) && self.handleWalletReply(std::move(reply)))
                self.m_walletRequest.shown(wallet);
        });
}

bool RuvoOffersVC::handleWalletReply(std::optional<RuvoWalletModel> reply)
{
    return WalletStrip::take(jsonWalletData, std::move(reply), *walletData, *this);
}

// Lets a throwaway label do the measuring: a fixed width, practically unlimited height and no line
// limit make sizeToFit wrap the text and shrink to the height it needs. The label is never added
// to a view.
double RuvoOffersVC::labelHeight(const std::string& text, const graphics::Font& font, double width)
{
    ui::Label label;
    label.setFrame({ 0, 0, width, std::numeric_limits<double>::max() });
    label.setNumberOfLines(0);
    label.setLineBreakMode(ui::Label::LineBreakMode::WordWrapping);
    label.setFont(font);
    label.setText(text);
    label.sizeToFit();
    return label.frame().size.height;
}

void RuvoOffersVC::backAction()
{
    // Stored before the listener is called, so a host that reads the setting inside onSDKClosed
    // already finds "yes". The listener also hears of the closing before the pop starts.
    Ruvo::RUVO_CHECK_ROOT_VIEW.set("yes");
    if (auto listener = Ruvo::sharedInstance().delegate.get())
        listener->onSDKClosed("Offers");
    if (auto navigation = navigationController())
        navigation->popViewController(true);
}

// Despite its name, this runs on the will-terminate notification registered in viewDidLoad, not
// each time the app goes to the background.
void RuvoOffersVC::appMovedToBackground()
{
    auto& store = store::DefaultsStore::standard();
    store.setString("backgroundState", "KillState");
    // Asks for the write at once, since the process is about to end and a delayed one might not
    // happen.
    store.synchronize();
}

// Table -------------------------------------------------------------------

int RuvoOffersVC::numberOfSections(ui::TableView&)
{
    // One section per offer, each with a single row, so that the section headers can form the gaps
    // between cards. Three offers give sections 0 to 2, matching their indices in info.offers.
    return jsonData && jsonData->info.offers ? static_cast<int>(jsonData->info.offers->size()) : 0;
}

int RuvoOffersVC::numberOfRows(ui::TableView&, int)
{
    return 1;
}

std::optional<double> RuvoOffersVC::heightForHeader(ui::TableView&, int)
{
    return cellSpacingHeight;
}

// A clear view, so the gap shows the background behind the cards.
std::shared_ptr<ui::View> RuvoOffersVC::viewForHeader(ui::TableView&, int)
{
    auto header = std::make_shared<ui::View>();
    header->setBackgroundColor(graphics::Color::clear());
    return header;
}

std::shared_ptr<ui::TableViewCell> RuvoOffersVC::cellForRow(ui::TableView& tableView, ui::IndexPath indexPath)
{
    const auto* offer = jsonData ? jsonData->offerAt(indexPath.section) : nullptr;
    // A section without an offer still needs a cell, so a blank record goes through the general
    // card.
    if (!offer)
        return quizCard(tableView, indexPath, RuvoOffers {});
    const bool banner = showsBanner(*offer);
    if (is(*offer, RuvoOfferTypeCode::CHECKIN))
        return checkinCard(tableView, indexPath, *offer);
    // A banner replaces the text card for these three types only. A quiz with show_banner set, for
    // example, still gets the general card.
    if ((is(*offer, RuvoOfferTypeCode::DAILY_OFFER) || is(*offer, RuvoOfferTypeCode::VOUCHER)
            || is(*offer, RuvoOfferTypeCode::BONANZA))
        && banner)
        return bannerCard(tableView, indexPath, *offer);
    return quizCard(tableView, indexPath, *offer);
}

// Fills the one card class shared by all the general looks. Cells are reused, so each look must
// set or clear every part that another look may have filled; setting only what the current offer
// has would leave another offer's icon or text behind.
std::shared_ptr<ui::TableViewCell> RuvoOffersVC::quizCard(ui::TableView& tableView, ui::IndexPath indexPath,
    const RuvoOffers& offer)
{
    Look look = Look::Bare;
    if (is(offer, RuvoOfferTypeCode::QUIZ))
        look = Look::Quiz;
    else if (is(offer, RuvoOfferTypeCode::GAME))
        look = Look::Game;
    else if (is(offer, RuvoOfferTypeCode::INVITE_EARN))
        look = Look::Referral;
    else if (is(offer, RuvoOfferTypeCode::INVITE_EARN_GAMIFICATION))
        look = Look::GamifiedReferral;
    else if (is(offer, RuvoOfferTypeCode::DAILY_OFFER) || is(offer, RuvoOfferTypeCode::VOUCHER))
        look = Look::Daily;
    else if (is(offer, RuvoOfferTypeCode::BONANZA))
        look = Look::Bonanza;

    // Changes the screen's header, not just the card. The level label and icon stay visible until
    // the next appearance hides them.
    if (look == Look::GamifiedReferral) {
        userLevel->setHidden(false);
        levelImg->setHidden(false);
    }
    auto cell = tableView.dequeue<OffersQuizCell>("OffersQuizCell", indexPath);
    if (!cell)
        return cell;
    // The parts whose visibility depends on the look. A new look-specific picture has to be added
    // here, or a reused cell could go on showing it under another look.
    const std::shared_ptr<ui::View> marks[] = { cell->quizImg, cell->gameZone, cell->diwaliStamp, cell->inviteEventImg,
        cell->rewardImg, cell->dailyOfferImg, cell->bonanzaImg, cell->statusLbl };

    if (look == Look::Bare) {
        // A reused card must not show its previous row's offer; the marks keep their pictures.
        OfferTexts::fill(*cell->quizTitle, *cell->quizDesc, RuvoOffers {});
        for (const auto& label : { cell->currencyLbl, cell->statusLbl })
            label->setText("");
        OfferCardStyle::fillCaption(*cell->playBtn, "");
        clearImage(cell->currencyImg);
        clearImage(cell->rewardImg);
        for (const auto& mark : marks)
            mark->setHidden(true);
        return cell;
    }

    OfferTexts::fill(*cell->quizTitle, *cell->quizDesc, offer);
    // For the other looks, the label and icon are left to fillCurrency even when the offer has no
    // currency label.
    if (look == Look::Quiz || look == Look::Game || look == Look::GamifiedReferral) {
        // Joined: the icon only with its currency's name.
        if (offer.currency_label) {
            OfferCardStyle::fillCurrency(*cell->currencyLbl, cell->currencyImg, offer);
        } else {
            cell->currencyLbl->setText("");
            clearImage(cell->currencyImg);
        }
    } else {
        OfferCardStyle::fillCurrency(*cell->currencyLbl, cell->currencyImg, offer);
    }
    if (look == Look::Daily)
        keepTerms(offer);

    std::shared_ptr<ui::ImageView> own;
    std::vector<std::shared_ptr<ui::View>> shown;
    switch (look) {
    case Look::Quiz:
        own = cell->quizImg;
        break;
    case Look::Game:
        own = cell->gameZone;
        break;
    case Look::Referral:
        own = cell->inviteEventImg;
        break;
    case Look::GamifiedReferral:
        own = cell->inviteEventImg;
        shown = { cell->rewardImg, cell->statusLbl };
        break;
    case Look::Daily:
        own = cell->dailyOfferImg;
        break;
    case Look::Bonanza:
        own = cell->bonanzaImg;
        break;
    case Look::Bare:
        break;
    }
    // The look's own picture joins any extras. A gamified referral ends with three of the eight
    // marks visible: rewardImg, statusLbl and inviteEventImg. A quiz ends with quizImg alone.
    shown.push_back(own);
    for (const auto& mark : marks)
        mark->setHidden(std::find(shown.begin(), shown.end(), mark) == shown.end());

    // Shown or hidden for every look: a card reused from a daily offer without
    // a button text would keep its caption hidden.
    const bool plays = look == Look::Quiz || look == Look::Game;
    OfferCardStyle::fillCaption(*cell->playBtn, plays ? "PLAY" : OfferCardStyle::buttonCaption(offer));
    // own is set here for each look that gets this far, because Look::Bare returned earlier. A new
    // look without a case in the switch would dereference null.
    TintedPicture::tintPrimary(*own);

    if (look == Look::GamifiedReferral) {
        // Without a level icon, neither the reused card nor the header keeps another's.
        loadImage(cell->rewardImg, offer.current_level_icon_url, ui::ImageView::ContentMode::ScaleToFill);
        // The header shares the icon with the card, so with several gamified referrals the header
        // shows the one whose card was built last.
        loadImage(levelImg, offer.current_level_icon_url, ui::ImageView::ContentMode::ScaleToFill);
        const auto level = offer.current_level.value_or("");
        cell->statusLbl->setText("Your Current Level: " + level);
        userLevel->setText(level);
    }

    setHeightConstraint(0);
    if (look == Look::Quiz)
        view()->layoutIfNeeded();
    return cell;
}

std::shared_ptr<ui::TableViewCell> RuvoOffersVC::checkinCard(ui::TableView& tableView, ui::IndexPath indexPath,
    const RuvoOffers& offer)
{
    auto cell = tableView.dequeue<CheckinOfferCell>("CheckinOfferCell", indexPath);
    if (!cell)
        return cell;
    // jsonData can be dereferenced without a check because cellForRow calls this only after
    // finding the offer in it.
    cell->configure(*jsonData, indexPath.section);
    OfferTexts::fill(*cell->checkinTitle, *cell->checkinDesc, offer);
    OfferCardStyle::fillCurrency(*cell->currencyLbl, cell->currencyImg, offer);
    const auto caption = OfferCardStyle::buttonCaption(offer);
    // The checked-in state comes first and hides any caption from the server. Otherwise the
    // offer's caption is used, and an empty one becomes "CHECK IN".
    OfferCardStyle::fillCaption(*cell->checkinBtn,
        offer.checked_in.value_or(false) ? "CHECKED IN" : caption.empty() ? "CHECK IN" : caption);
    TintedPicture::tintPrimary(*cell->checkInImg);
    // The section is the offer's index, so the tag ties the button to its offer. It is set on each
    // build because a reused cell still carries its former section.
    cell->checkInBtn->setTag(indexPath.section);
    cell->checkInBtn->addTarget(self(), &RuvoOffersVC::checkInAction, ui::ControlEvent::TouchUpInside);
    setHeightConstraint(0);
    return cell;
}

std::shared_ptr<ui::TableViewCell> RuvoOffersVC::bannerCard(ui::TableView& tableView, ui::IndexPath indexPath,
    const RuvoOffers& offer)
{
    // Dequeued as a plain cell, so the code depends on the outlet name below. If that view is not
    // found, the banner is skipped and the cell is returned without a picture.
    auto cell = tableView.dequeueReusableCell("RuvoQuizLeaderboardImgCell", indexPath);
    if (!cell)
        return cell;
    // The banner cell belongs to the quizzes: reached by its outlet's name, not its header.
    if (auto banner = cell->find<ui::ImageView>("quizMainImg"))
        loadImage(banner, offer.image_url, ui::ImageView::ContentMode::ScaleAspectFit);
    keepTerms(offer);
    setHeightConstraint(50);
    return cell;
}

// sendTncData is one string for the whole screen, shared by the daily and banner cards; the card
// with terms that was built last sets it.
void RuvoOffersVC::keepTerms(const RuvoOffers& offer)
{
    if (offer.tnc)
        sendTncData = *offer.tnc;
}

// Makes the table as tall as its content, so the outer scroll view does the scrolling. The
// constant is replaced, not added to, so the last card built decides the extra space. A content
// height of 900 with an extra of 50 gives 950, and with the list at y 230 the scroll content
// becomes 1180 high.
void RuvoOffersVC::setHeightConstraint(double extra)
{
    heightConstraint->setConstant(offerListView->contentSize().height + extra);
    scrollView->setContentSize({ scrollView->frame().width(), offerListView->frame().y() + heightConstraint->constant() });
}

// Chooses by type code like cellForRow, but returns fixed or measured heights without looking at
// the built cell. Codes not tested here, vouchers among them, take 180.
std::optional<double> RuvoOffersVC::heightForRow(ui::TableView&, ui::IndexPath indexPath)
{
    const auto* offer = jsonData ? jsonData->offerAt(indexPath.section) : nullptr;
    if (!offer)
        return 180.0;
    if (is(*offer, RuvoOfferTypeCode::QUIZ) || is(*offer, RuvoOfferTypeCode::GAME)
        || is(*offer, RuvoOfferTypeCode::INVITE_EARN) || is(*offer, RuvoOfferTypeCode::INVITE_EARN_GAMIFICATION))
        return textRowHeight(*offer);
    if (is(*offer, RuvoOfferTypeCode::CHECKIN))
        return 257.0;
    if (is(*offer, RuvoOfferTypeCode::DAILY_OFFER) || is(*offer, RuvoOfferTypeCode::BONANZA))
        return showsBanner(*offer) ? bannerRowHeight(*offer) : textRowHeight(*offer);
    return 180.0;
}

double RuvoOffersVC::textRowHeight(const RuvoOffers& offer) const
{
    // Measured as plain text (markup counts as characters) in the card's
    // description font, at the description's width in a row of this table.
    const double width = OffersQuizCell::descriptionWidth(offerListView->bounds().size.width);
    // Two heights only: a description measuring up to and including 40 points gives 190, anything
    // taller gives 220. A missing description is measured as empty text.
    return labelHeight(offer.description.value_or(""), OfferTexts::descriptionFont(), width) <= 40 ? 190 : 220;
}

// Returns at once in every case. An unknown size starts a download whose end reloads the table,
// and that reload asks this method again, now with the size in the map.
double RuvoOffersVC::bannerRowHeight(const RuvoOffers& offer)
{
    if (!offer.image_url)
        return ui::TableView::kAutomaticDimension;
    const auto& address = *offer.image_url;
    if (const auto known = m_bannerSizes.find(address); known != m_bannerSizes.end()) {
        const auto size = known->second;
        // Scales the picture to the list's width: 600 by 300 in a list 375 wide gives 300 * (375 /
        // 600) = 187.5. The test keeps a zero width out of the division; such a size stays in the
        // map, so the picture is not fetched again for it.
        if (size.width > 0 && size.height > 0)
            return size.height * (offerListView->frame().size.width / size.width);
        return ui::TableView::kAutomaticDimension;
    }
    // Never downloaded on the main thread: the row is automatic until the size is known.
    if (m_bannerFetches.insert(address).second) {
        // The address is captured by copy: the local name refers to the offer's own string, which
        // a new reply may replace before the download ends.
        fetchImage(address, [weak = std::weak_ptr(self()), address](std::shared_ptr<const graphics::Image> image) {
            auto screen = weak.lock();
            if (!screen)
                return;
            // Removed on failure as well as on success. An address left in the set would block
            // every later attempt.
            screen->m_bannerFetches.erase(address);
            // A failure is no size: the row asks again the next time it is built.
            if (!image)
                return;
            // Stored before the reload, so the new height query finds it and does not start
            // another download.
            screen->m_bannerSizes[address] = image->size();
            screen->getImage = image;
            screen->offerListView->reloadData();
        });
    }
    return ui::TableView::kAutomaticDimension;
}

// Wallet strip ------------------------------------------------------------

int RuvoOffersVC::numberOfItems(ui::CollectionView&, int)
{
    // The strip's callbacks pass jsonWalletData on to WalletStrip, so count, cells and sizes all
    // come from the same wallet reply.
    return WalletStrip::numberOfItems(jsonWalletData, DisplayFlags::offersShowCurrencyList);
}

std::shared_ptr<ui::CollectionViewCell> RuvoOffersVC::cellForItem(ui::CollectionView& collectionView,
    ui::IndexPath indexPath)
{
    return WalletStrip::cellForItem(collectionView, indexPath, jsonWalletData);
}

std::optional<graphics::Size> RuvoOffersVC::sizeForItem(ui::CollectionView&, ui::IndexPath indexPath)
{
    return WalletStrip::sizeForItem(jsonWalletData, indexPath);
}

} // namespace ruvo
