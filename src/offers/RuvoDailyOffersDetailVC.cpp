/*
 * Shows one daily offer as a single-row card with a countdown, an action button and a terms panel
 * that can cover the screen. The offers come from jsonInfoData, either set before the view loads
 * or requested in viewDidLoad(). getIndex picks the offer out of info.offers, and the row, the
 * terms, the countdown and the button each look it up again through that index. Filling the row
 * starts the timer, whose ticks rewrite the date text until the target time has passed. Replies to
 * the requests come back to handlers that update the same views.
 */
#include "offers/RuvoDailyOffersDetailVC.h"

#include "core/RuvoUtility.h"
#include "core/models/RuvoOfferTypeCode.h"
#include "core/widgets/HeaderPanel.h"
#include "core/widgets/LoaderLabel.h"
#include "core/widgets/OfflineAlert.h"
#include "core/widgets/ScreenAlert.h"
#include "core/widgets/ScreenRequest.h"
#include "core/widgets/StatusBarBand.h"
#include "offers/OfferCountdown.h"
#include "offers/OfferDeeplink.h"
#include "offers/OfferDeeplinkRouter.h"
#include "offers/OfferDetailCard.h"
#include "offers/RuvoDailyOffersDetailCell.h"
#include "quiz/RuvoQuizWebVC.h"

#include <ruvo/Reachability.h>
#include <ruvo/Ruvo.h>
#include <ruvo/platform/device/Device.h>
#include <ruvo/platform/dispatch/Timer.h>
#include <ruvo/platform/text/Unicode.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/LayoutConstraint.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/ui/ScreenRegistry.h>
#include <ruvo/platform/ui/ScrollView.h>
#include <ruvo/platform/ui/TableView.h>
#include <ruvo/platform/ui/Window.h>

#include <algorithm>
#include <limits>

namespace ruvo {

namespace {

constexpr const char* kDailyOffersDetailCell = "RuvoDailyOffersDetailCell";
// The two values of listViewConstraint's constant. 100 is also the room the card leaves at the
// foot when it is built, 10 points more than the 90 of bottomView.
constexpr double kBarShown = 100;
constexpr double kBarHidden = 10;
constexpr double kTermsMargin = 16;

} // namespace

// The views are built at the default window size. The order of adding matters: the terms panel
// comes last and so covers the card, the bottom bar and the loader.
void RuvoDailyOffersDetailVC::loadView()
{
    const auto size = ui::Window::kDefaultSize;
    setView(std::make_shared<ui::View>(graphics::Rect({}, size)));
    auto root = view();
    const auto card = OfferDetailCard::add(*root, kBarShown);
    bgView = card.bgView;
    backBtn = card.backBtn;
    offerDetailView = card.offerDetailView;
    listViewConstraint = std::make_shared<ui::LayoutConstraint>(offerDetailView, ui::LayoutConstraint::Attribute::Bottom,
        root, ui::LayoutConstraint::Attribute::Bottom, 1, kBarShown);
    root->addConstraint(listViewConstraint);

    bottomView = root->add("bottomView", { 0, size.height - 90, size.width, 90 });
    bottomView->setBackgroundColor(graphics::Color::white());
    acceptBtn = bottomView->add<ui::Button>("acceptBtn", { 16, 20, size.width - 32, 50 });
    acceptBtn->layer().cornerRadius = 5;
    acceptBtn->setTitleColor(graphics::Color::white());
    acceptBtn->titleLabel()->setFont(graphics::Font::boldSystem(17));

    loaderLbl = LoaderLabel::add(*root, "loaderLbl");
    loaderLbl->setText("Loading...");

    // The terms panel over everything: the text, scrolling when it is long,
    // and the accept button in its bottom part. layoutTerms() sizes it to the text.
    termConditionView = root->add("termConditionView", { {}, size });
    termConditionView->setBackgroundColor(graphics::Color(0, 0, 0, 0.5));
    termMiddleView = termConditionView->add("termMiddleView", { kTermsMargin, 0, size.width - 2 * kTermsMargin, 0 });
    termMiddleView->setBackgroundColor(graphics::Color::white());
    // In a panel 343 wide the button starts at 291 and ends at 335, which leaves 8 points at the
    // edge.
    crossBtn = termMiddleView->add<ui::Button>("crossBtn", { termMiddleView->frame().width() - 52, 8, 44, 44 });
    crossBtn->setTitle("✕");
    m_termScroll = termMiddleView->add<ui::ScrollView>("termScroll");
    termLbl = m_termScroll->add<ui::Label>("termLbl");
    termLbl->setNumberOfLines(0);
    termBottomView = termMiddleView->add("termBottomView");
    acceptTermBtn = termBottomView->add<ui::Button>("acceptTermBtn");
    acceptTermBtn->setTitle("I ACCEPT");
    acceptTermBtn->setTitleColor(graphics::Color::white());
    acceptTermBtn->titleLabel()->setFont(graphics::Font::boldSystem(17));
    acceptTermBtn->layer().cornerRadius = 5;
    // The text is still empty here, so this gives the panel its smallest height; it is laid out
    // again whenever terms are written.
    layoutTerms();

    // shared_from_this() needs the screen to be owned by a shared_ptr already when its view loads.
    auto self = std::static_pointer_cast<RuvoDailyOffersDetailVC>(shared_from_this());
    backBtn->addTarget(self, &RuvoDailyOffersDetailVC::backAction, ui::ControlEvent::TouchUpInside);
    crossBtn->addTarget(self, &RuvoDailyOffersDetailVC::crossAction, ui::ControlEvent::TouchUpInside);
    acceptTermBtn->addTarget(self, &RuvoDailyOffersDetailVC::acceptTermAction, ui::ControlEvent::TouchUpInside);
    acceptBtn->addTarget(self, &RuvoDailyOffersDetailVC::acceptAction, ui::ControlEvent::TouchUpInside);
}

void RuvoDailyOffersDetailVC::viewDidLoad()
{
    setOverrideUserInterfaceStyle(InterfaceStyle::Light);
    auto self = std::static_pointer_cast<RuvoDailyOffersDetailVC>(shared_from_this());
    offerDetailView->setDataSource(self);
    offerDetailView->setDelegate(self);
    OfferDetailCard::prepare(*view(), *bgView, *offerDetailView, kDailyOffersDetailCell);
    acceptBtn->setBackgroundColor(RuvoUtility::primaryColor());
    acceptTermBtn->setBackgroundColor(RuvoUtility::primaryColor());
    // Everything that depends on the offer starts hidden, and the steps below reveal what applies.
    // The early returns therefore leave a plain screen without loader, terms or button.
    termConditionView->setHidden(true);
    acceptBtn->setHidden(true);
    bottomView->setHidden(true);
    loaderLbl->setHidden(true);
    listViewConstraint->setConstant(kBarShown);
    HeaderPanel::shape(*termMiddleView);

    // With a reply already handed over there is no request: the table fills its row from
    // jsonInfoData, and just the terms have to be set up.
    if (jsonInfoData) {
        setupTermsView();
        return;
    }
    if (!Reachability::isConnectedToNetwork()) {
        showOffline();
        return;
    }
    loaderLbl->setHidden(false);
    // The handler captures nothing and gets the screen as an argument. What is passed in is a weak
    // pointer, which by itself does not keep the screen alive.
    ScreenRequest::get<RuvoAppInfo>(std::weak_ptr(self), "v7/ruvo_app_info",
        [](RuvoDailyOffersDetailVC& screen, std::optional<RuvoAppInfo> reply) {
            if (reply)
                screen.applyAppInfo(std::move(*reply));
            else
                screen.loaderLbl->setHidden(true);
        });
}

void RuvoDailyOffersDetailVC::viewWillAppear(bool)
{
    // The flag is set when a row is filled and cleared when the target time has passed, so
    // returning to the screen does not revive a finished countdown.
    if (m_countdownWanted)
        startCountdown();
}

void RuvoDailyOffersDetailVC::viewDidDisappear(bool)
{
    // Paused, not over: the next appearance starts it again.
    pauseCountdown();
}

void RuvoDailyOffersDetailVC::applyAppInfo(RuvoAppInfo reply)
{
    jsonInfoData = std::move(reply);
    // Has to happen before the offers are applied: applyDailyOffer() repaints the buttons, which
    // viewDidLoad() coloured before this reply was there.
    if (const auto& theme = jsonInfoData->info.bg_theme)
        Ruvo::RUVO_COLOR_PRIMARY.set(*theme);

    // Holds positions in the full offers list, not copies, because getIndex has to be an index
    // into that list.
    std::vector<std::size_t> daily;
    const auto& offers = jsonInfoData->info.offers;
    for (std::size_t i = 0; offers && i < offers->size(); ++i) {
        if ((*offers)[i].offer_type_code == RuvoOfferTypeCode::DAILY_OFFER)
            daily.push_back(i);
    }
    // The offer asked for, when the reply has it; else every daily offer in turn, the last one staying.
    const auto asked = std::find_if(daily.begin(), daily.end(), [&](std::size_t i) { return (*offers)[i].id == offerId; });
    // The search is done before the loop, as applyDailyOffer() changes offerId. With daily offers
    // at 2 and 5, an offerId matching the one at 2 leaves just 2; without a match both are applied
    // and getIndex ends at 5.
    if (asked != daily.end())
        daily = { *asked };
    if (daily.empty()) {
        loaderLbl->setHidden(true);
        return;
    }
    for (auto i : daily) {
        // Set before the call, since setupTermsView() finds its offer through getIndex.
        getIndex = static_cast<std::int64_t>(i);
        applyDailyOffer((*offers)[i]);
    }
}

void RuvoDailyOffersDetailVC::applyDailyOffer(const RuvoOffers& offer)
{
    setupTermsView();
    // An offer without an id leaves offerId as it was, and the requests go on using that value.
    if (offer.id)
        offerId = *offer.id;
    // Both flags are optional, and a missing one does not equal true: an offer counts as accepted
    // when both were sent as true.
    const bool accepted = offer.show_tnc == true && offer.tnc_accepted == true;
    termConditionView->setHidden(accepted);
    if (accepted)
        requestChallengeDetails();
    if (offer.tnc) {
        tncData = *offer.tnc;
        termLbl->setText(tncData);
        // setupTermsView() has just written the same text at 16 points. The smaller font changes
        // the text's height, so the panel must be measured again.
        termLbl->setFont(graphics::Font::named("Avenir", 14));
        layoutTerms();
    }
    acceptBtn->setBackgroundColor(RuvoUtility::primaryColor());
    acceptTermBtn->setBackgroundColor(RuvoUtility::primaryColor());
    StatusBarBand::show(*view());
}

void RuvoDailyOffersDetailVC::setupTermsView()
{
    HeaderPanel::shape(*termBottomView);
    const auto* offer = jsonInfoData ? jsonInfoData->offerAt(getIndex) : nullptr;
    if (!offer)
        return;
    // The panel shows for show_tnc true with tnc_accepted false or missing; a missing show_tnc
    // hides it.
    termConditionView->setHidden(offer->show_tnc != true || offer->tnc_accepted == true);
    if (!offer->tnc)
        return;
    tncData = *offer->tnc;
    termLbl->setText(tncData);
    termLbl->setFont(graphics::Font::named("Avenir", 16));
    layoutTerms();
}

// Relies on the panel's x and width from loadView() and sets the rest, so it can run again after
// each change of text or font.
void RuvoDailyOffersDetailVC::layoutTerms()
{
    // The panel centred on the screen, as high as its text up to most of the
    // screen; a longer text scrolls between the close button and the accept bar.
    constexpr double textTop = 56;
    constexpr double bar = 70;
    constexpr double pad = 16;
    const auto screen = termConditionView->bounds().size;
    const double width = termMiddleView->frame().width();
    const double textWidth = std::max(0.0, width - 2 * pad);
    const double textHeight
        = termLbl->text().empty() ? 0 : termLbl->sizeThatFits({ textWidth, std::numeric_limits<double>::max() }).height;
    const double margin = device::Device::current().facts().statusBarHeight + pad;
    // The most height the text may take. With a screen 667 high and a status bar of 20, the margin
    // is 36 and the room 667 - 72 - 56 - 70 = 469. A text of 200 gives a panel of 326 at y 170.5;
    // a text of 900 is cut to 469, which gives a panel of 595 at y 36, exactly the margin.
    const double room = std::max(0.0, screen.height - 2 * margin - textTop - bar);
    const double shown = std::min(textHeight, room);
    const double height = textTop + shown + bar;
    termMiddleView->setFrame({ termMiddleView->frame().x(), (screen.height - height) / 2, width, height });
    m_termScroll->setFrame({ 0, textTop, width, shown });
    termLbl->setFrame({ pad, 0, textWidth, textHeight });
    // The content keeps the text's full height while the frame has the shown one; the difference
    // is what can be scrolled.
    m_termScroll->setContentSize({ width, textHeight });
    termBottomView->setFrame({ 0, textTop + shown, width, bar });
    acceptTermBtn->setFrame({ pad, 10, textWidth, 50 });
}

void RuvoDailyOffersDetailVC::requestChallengeDetails()
{
    if (!Reachability::isConnectedToNetwork())
        return;
    auto self = std::static_pointer_cast<RuvoDailyOffersDetailVC>(shared_from_this());
    // Noted before the request goes out, with the same id text as in the path, so the newest
    // question is known when a reply lands.
    m_latestChallenge.askFor(std::to_string(offerId));
    ScreenRequest::get<DailyOfferDetailModel>(self, &RuvoDailyOffersDetailVC::m_latestChallenge,
        "challange_details/" + std::to_string(offerId),
        [](RuvoDailyOffersDetailVC& screen, std::optional<DailyOfferDetailModel> reply) {
            return screen.handleChallengeDetails(std::move(reply));
        });
}

// Returns whether the reply was taken: false leaves jsonData and the row as they were.
bool RuvoDailyOffersDetailVC::handleChallengeDetails(std::optional<DailyOfferDetailModel> reply)
{
    loaderLbl->setHidden(true);
    // Nothing that came, and a refusal without a message, change nothing on
    // screen: a challenge still on its way fills the row when it lands.
    if (!reply || (!reply->success && !reply->message))
        return false;
    // A refusal with a message is taken: its alert is what shows.
    jsonData = std::move(reply);
    if (jsonData->success)
        offerDetailView->reloadData();
    else
        ScreenAlert::show(*this, *jsonData->message);
    return true;
}

void RuvoDailyOffersDetailVC::acceptTermAction()
{
    if (!Reachability::isConnectedToNetwork()) {
        loaderLbl->setHidden(true);
        showOffline();
        return;
    }
    loaderLbl->setHidden(false);
    auto self = std::static_pointer_cast<RuvoDailyOffersDetailVC>(shared_from_this());
    ScreenRequest::get<OfferActionReply>(std::weak_ptr(self), "accept_tnc/" + std::to_string(offerId),
        [](RuvoDailyOffersDetailVC& screen, std::optional<OfferActionReply> reply) {
            if (reply)
                screen.handleAcceptTerms(*reply);
            else
                screen.loaderLbl->setHidden(true);
        });
}

// A refusal leaves the panel open, so the user can accept again or close it; without a message
// just the loader goes away.
void RuvoDailyOffersDetailVC::handleAcceptTerms(const OfferActionReply& reply)
{
    loaderLbl->setHidden(true);
    if (reply.success) {
        termConditionView->setHidden(true);
        offerDetailView->reloadData();
    } else if (reply.message) {
        ScreenAlert::show(*this, *reply.message);
    }
}

int RuvoDailyOffersDetailVC::numberOfRows(ui::TableView&, int)
{
    // Fixed, also before a reply is there: cellForRow() then gives back a cell it has not filled.
    return 1;
}

std::shared_ptr<ui::TableViewCell> RuvoDailyOffersDetailVC::cellForRow(ui::TableView& tableView, ui::IndexPath indexPath)
{
    auto cell = tableView.dequeue<RuvoDailyOffersDetailCell>(kDailyOffersDetailCell, indexPath);
    const auto* offer = jsonInfoData ? jsonInfoData->offerAt(getIndex) : nullptr;
    // Without an offer neither the countdown nor the bottom bar is touched.
    if (!cell || !offer)
        return cell;

    cell->configure(*jsonInfoData, getIndex);
    OfferDetailCard::fill(*cell->offerTitle, *cell->offerDesc, *cell->offerDetail, cell->mainImg, *offer,
        offer->details.value_or(""));

    // Runs on each fill, so a reload also restarts a countdown that had stopped. startCountdown()
    // ends the earlier timer first, and reloads do not pile up timers.
    startCountdown();

    // A missing text and an empty one both mean no button; "Play now" would show as "PLAY NOW".
    const auto buttonText = offer->button_text.value_or("");
    if (buttonText.empty()) {
        hideBottomBar();
    } else {
        listViewConstraint->setConstant(kBarShown);
        acceptBtn->setHidden(false);
        bottomView->setHidden(false);
        acceptBtn->setTitle(text::Unicode::uppercased(buttonText));
    }
    return cell;
}

void RuvoDailyOffersDetailVC::didSelectRow(ui::TableView& tableView, ui::IndexPath indexPath)
{
    tableView.deselectRow(indexPath, true);
}

// Runs on each tick and works from the current time, not from a counter, so late or lost ticks do
// not add up to an error.
void RuvoDailyOffersDetailVC::getDiff(dispatch::Timer&)
{
    auto cell = std::dynamic_pointer_cast<RuvoDailyOffersDetailCell>(offerDetailView->cellForRow({ 0, 0 }));
    const auto* offer = jsonInfoData ? jsonInfoData->offerAt(getIndex) : nullptr;
    if (!offer)
        return;
    // A live offer counts down to ends_at, any other to starts_at; a missing is_live counts as not
    // live.
    const bool live = offer->is_live == true;
    const auto remaining = OfferCountdown::until((live ? offer->ends_at : offer->starts_at).value_or(""), dispatch::now());
    // A time that gives no result, or a row without a cell just now, skips this tick; the timer
    // goes on and the next one tries again.
    if (!remaining || !cell)
        return;
    // The zero is written too: a target passed while the screen was covered
    // would otherwise leave the time it read when the user left.
    cell->offerDate->setText((live ? "Ends in: " : "Start in: ") + remaining->text);
    // The countdown's width changes with its digits: the row centres it again.
    cell->setNeedsLayout();
    if (remaining->ended) {
        // Stopped and not merely paused, so that viewWillAppear() does not start it again.
        stopCountdown();
        hideBottomBar();
    }
}

void RuvoDailyOffersDetailVC::acceptAction()
{
    const auto* offer = jsonInfoData ? jsonInfoData->offerAt(getIndex) : nullptr;
    if (!offer || !offer->deeplink)
        return;
    const auto link = *offer->deeplink;
    auto navigation = navigationController();
    // The quiz web page loads web addresses only: any other link is routed in the app.
    if (!OfferDeeplink::isWebPage(link)) {
        // The empty braces give a Rewards with its defaults: an animated push, no level text and
        // no level picture. The router itself copes with a null navigation.
        OfferDeeplinkRouter::route(navigation, link, {});
        return;
    }
    auto web = ui::ScreenRegistry::shared().makeController<RuvoQuizWebVC>("RuvoQuizWebVC");
    if (!web || !navigation)
        return;
    web->urlToOpen = link;
    navigation->pushViewController(web, true);
}

void RuvoDailyOffersDetailVC::backAction()
{
    if (auto navigation = navigationController())
        navigation->popViewController(true);
}

// Closing the terms without accepting them also leaves the screen.
void RuvoDailyOffersDetailVC::crossAction()
{
    termConditionView->setHidden(true);
    backAction();
}

void RuvoDailyOffersDetailVC::startCountdown()
{
    pauseCountdown();
    m_countdownWanted = true;
    // At 0.6 seconds the ticks come faster than the seconds change, so a shown second is not
    // normally skipped.
    timerStart = dispatch::Timer::scheduled(0.6, true,
        std::static_pointer_cast<RuvoDailyOffersDetailVC>(shared_from_this()), &RuvoDailyOffersDetailVC::getDiff);
}

void RuvoDailyOffersDetailVC::stopCountdown()
{
    m_countdownWanted = false;
    pauseCountdown();
}

// Leaves m_countdownWanted alone, which is what sets a pause apart from a stop. The null check
// allows a call when no timer runs.
void RuvoDailyOffersDetailVC::pauseCountdown()
{
    if (timerStart)
        timerStart->invalidate();
    timerStart.reset();
}

// The three settings belong together: cellForRow() reverses all of them when the offer has a
// button text.
void RuvoDailyOffersDetailVC::hideBottomBar()
{
    acceptBtn->setHidden(true);
    bottomView->setHidden(true);
    listViewConstraint->setConstant(kBarHidden);
}

void RuvoDailyOffersDetailVC::showOffline()
{
    OfflineAlert::present(shared_from_this());
}

} // namespace ruvo
