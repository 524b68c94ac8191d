/*
 * Runs the stamps screen: builds its views in code, loads the campaign once and answers for both
 * the table and the gift picker from the one reply in jsonData. A decoded, successful reply stops
 * the loader, reloads both lists and sizes the gift pop-up. The stamps row reaches the screen
 * through notifications, while challenge buttons call it directly with their row as tag. Gifts are
 * sent from a picker tap, read on the session's queue and finished on the main queue, where the
 * in-flight set and the views are used.
 */
#include "stamps/StampsVC.h"

#include "core/RuvoNetworkCalls.h"
#include "core/widgets/HeaderBar.h"
#include "core/widgets/HeaderPanel.h"
#include "core/widgets/HtmlLabel.h"
#include "core/widgets/ImageLoading.h"
#include "core/widgets/LoaderLabel.h"
#include "core/widgets/OfflineAlert.h"
#include "core/widgets/ScreenAlert.h"
#include "core/widgets/ScreenRequest.h"
#include "core/widgets/ShareSheet.h"
#include "core/widgets/StatusBarBand.h"
#include "stamps/StampChallangeCell.h"
#include "stamps/StampDescriptionCell.h"
#include "stamps/StampHeadingCell.h"
#include "stamps/StampRuleCell.h"
#include "stamps/StampsCollectionCell.h"
#include "stamps/StampsCollectionViewCell.h"

#include <ruvo/Reachability.h>
#include <ruvo/Ruvo.h>
#include <ruvo/platform/device/Device.h>
#include <ruvo/platform/dispatch/MainQueue.h>
#include <ruvo/platform/graphics/Font.h>
#include <ruvo/platform/json/Parse.h>
#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/net/URL.h>
#include <ruvo/platform/notify/NotificationCenter.h>
#include <ruvo/platform/text/LinkDetector.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/CollectionView.h>
#include <ruvo/platform/ui/FlowLayout.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/ui/TableView.h>
#include <ruvo/platform/ui/Window.h>

#include <nlohmann/json.hpp>

#include <algorithm>

namespace ruvo {

namespace {

// The order is the order of the sections in the table. StampsSectionCount has to stay last,
// because numberOfSections returns it: five sections, numbered 0 to 4.
enum StampsSection { StampsRow, DescriptionRow, HeadingRow, ChallengeRows, RulesRow, StampsSectionCount };

// The gift picker offers a stamp only while the user keeps one.
constexpr std::int64_t kGiftableFrom = 2;

constexpr double kPopupPadding = 24;
// The gift picker: three stamps a line, at most three lines in sight.
constexpr int kPickerColumns = 3;
constexpr int kPickerLinesShown = 3;
constexpr double kPickerSpacing = 12;
// Clears the title, which ends at 16 + 28 = 44, and the close button, which ends at 8 + 44 = 52.
constexpr double kPickerTop = 60;
// Exactly three items and the two gaps between them, 3 * 80 + 2 * 12 = 264, so that the flow
// layout has no room for a fourth on the line.
constexpr double kPickerWidth
    = kPickerColumns * StampsCollectionViewCell::kSide + (kPickerColumns - 1) * kPickerSpacing;

// Each string is both of the names viewDidLoad passes to registerCell, and the one cellForRow
// dequeues by. A new kind of row needs its entry here.
const char* const kTableCells[] = { "StampsCollectionCell", "StampDescriptionCell", "StampChallangeCell",
    "StampHeadingCell", "StampRuleCell" };

} // namespace

// Needs a shared_ptr that already owns the screen, so it must not be called from a constructor.
std::shared_ptr<StampsVC> StampsVC::self()
{
    return std::static_pointer_cast<StampsVC>(shared_from_this());
}

// Lays everything out for the default window size. The pop-ups get their left edge and width here
// but a height of 0; fitCollectView and fitGiftView supply the top edge and the height later, once
// the content is known.
void StampsVC::loadView()
{
    const auto size = ui::Window::kDefaultSize;
    const double top = device::Device::current().facts().statusBarHeight;
    auto root = std::make_shared<ui::View>(graphics::Rect({}, size));
    root->setBackgroundColor(graphics::Color::white());

    // The bar under the status bar: back and the title, white on the primary colour.
    const auto bar = HeaderBar::stampsBar();
    bgView = root->add("bgView", { 0, 0, size.width, top + bar.height });
    backBtn = HeaderBar::addBack(*bgView, bar);
    const auto title = HeaderBar::addTitle(*bgView, bar, "titleLbl", "Stamps");
    HeaderBar::layOut(*bgView, bar, *backBtn, title.get());
    const double listTop = top + bar.height;
    // The list takes what the bar leaves, so its top and its height both come from listTop and
    // have to change together.
    stampView = root->add<ui::TableView>("stampView", { 0, listTop, size.width, size.height - listTop });

    // Added after the bar and the table, so that it dims them, and before the pop-ups, which have
    // to lie above it.
    transparentView = root->add("transparentView", { {}, size });
    transparentView->setBackgroundColor(graphics::Color(0, 0, 0, 0.5));

    const double collectWidth = size.width - 48;
    collectView = root->add("collectView", { 24, 0, collectWidth, 0 });
    collectView->setBackgroundColor(graphics::Color::white());
    collectView->layer().cornerRadius = 10;
    auto closeCollect = collectView->add<ui::Button>("closeBtn", { collectWidth - 48, 4, 44, 44 });
    closeCollect->setTitle("\u2715");
    collectImg = collectView->add<ui::ImageView>("collectImg", { (collectWidth - 80) / 2, kPopupPadding, 80, 80 });
    collectImg->layer().cornerRadius = 8;
    collectImg->setClipsToBounds(true);
    collectTitle = collectView->add<ui::Label>("collectTitle");
    collectTitle->setNumberOfLines(0);
    collectDesc = collectView->add<ui::Label>("collectDesc");
    collectDesc->setNumberOfLines(0);

    const double giftWidth = size.width - 48;
    giftView = root->add("giftView", { 24, 0, giftWidth, 0 });
    giftView->setBackgroundColor(graphics::Color::white());
    giftView->layer().cornerRadius = 10;
    auto giftTitle = giftView->add<ui::Label>("giftTitle", { kPopupPadding, 16, giftWidth - 2 * kPopupPadding - 44, 28 });
    giftTitle->setText("Gift a stamp");
    giftTitle->setFont(graphics::Font::boldSystem(18));
    auto closeGift = giftView->add<ui::Button>("closeGiftBtn", { giftWidth - 48, 8, 44, 44 });
    closeGift->setTitle("\u2715");
    // Starts one line high and centred in the pop-up; fitGiftView changes only the height.
    stampsCollection = giftView->add<ui::CollectionView>("stampsCollection",
        { (giftWidth - kPickerWidth) / 2, kPickerTop, kPickerWidth, StampsCollectionViewCell::kSide });
    auto picker = std::make_shared<ui::FlowLayout>();
    picker->setMinimumLineSpacing(kPickerSpacing);
    picker->setMinimumInteritemSpacing(kPickerSpacing);
    stampsCollection->setCollectionViewLayout(picker);

    loaderLbl = LoaderLabel::add(*root, "loaderLbl");
    loaderLbl->setText("Loading Stamps...");
    setView(root);

    auto screen = self();
    backBtn->addTarget(screen, &StampsVC::backAction, ui::ControlEvent::TouchUpInside);
    closeCollect->addTarget(screen, &StampsVC::closeAction, ui::ControlEvent::TouchUpInside);
    closeGift->addTarget(screen, &StampsVC::closeGiftViewAction, ui::ControlEvent::TouchUpInside);
}

void StampsVC::viewDidLoad()
{
    ViewController::viewDidLoad();
    auto screen = self();
    // Only the notifications of this screen's own stamps row.
    auto& center = notify::NotificationCenter::defaultCenter();
    // The callbacks hold the screen weakly, so a registered observer doesn't keep it alive after
    // it has been popped.
    m_giftObservation = center.addObserver(StampsCollectionCell::kGiftNotification, this,
        [weak = std::weak_ptr(screen)](const notify::Notification& notification) {
            if (auto target = weak.lock())
                target->methodOfReceivedNotification(notification);
        });
    m_requestObservation = center.addObserver(StampsCollectionCell::kRequestNotification, this,
        [weak = std::weak_ptr(screen)](const notify::Notification& notification) {
            if (auto target = weak.lock())
                target->methodOfNotification(notification);
        });

    // The overlay and the pop-ups stay hidden until collectAction or the gift notification shows
    // them.
    for (const auto& popup : { transparentView, collectView, giftView })
        popup->setHidden(true);

    stampView->setDataSource(screen);
    stampView->setDelegate(screen);
    stampView->setEstimatedRowHeight(44);
    // Rows are sized by their content, since the texts of the rule, the challenges and the
    // campaign rules vary in length; 44 is only the estimate.
    stampView->setRowHeight(ui::TableView::kAutomaticDimension);
    stampView->layer().cornerRadius = 5;
    stampView->setClipsToBounds(true);
    stampsCollection->setDataSource(screen);
    stampsCollection->setDelegate(screen);

    HeaderPanel::shape(*bgView);
    HeaderPanel::paint(*bgView);
    StatusBarBand::add(*view());
    // The dimming and the pop-ups cover the status-bar band too.
    for (const auto& over : { transparentView, collectView, giftView, std::static_pointer_cast<ui::View>(loaderLbl) })
        view()->addSubview(over);

    // The names have to be registered before the table first asks cellForRow for a cell, which
    // dequeues by them.
    for (const char* cell : kTableCells)
        stampView->registerCell(cell, cell);
    stampsCollection->registerCell("StampsCollectionViewCell", "StampsCollectionViewCell");

    // Comes after the observers and data sources are in place, so an offline screen still has its
    // rows and working buttons. Nothing is requested on this path, so jsonData stays empty and
    // campaignId keeps its value.
    if (!Reachability::isConnectedToNetwork()) {
        LoaderLabel::stopLoading(*view(), *loaderLbl);
        OfflineAlert::present(screen);
        return;
    }
    // Started before the request, because each way through the reply handler ends the loading
    // state.
    LoaderLabel::startLoading(*view(), *loaderLbl);
    loadUserStamps();
}

void StampsVC::loadUserStamps()
{
    ScreenRequest::get<UserStampsResponse>(std::weak_ptr(self()), "users/stamps?" + std::to_string(campaignId),
        [](StampsVC& screen, std::optional<UserStampsResponse> reply) {
            screen.handleUserStampsReply(std::move(reply));
        });
}

// Three outcomes: no reply gives the way back through recover, an unsuccessful one only stops the
// loader, and a successful one fills the screen.
void StampsVC::handleUserStampsReply(std::optional<UserStampsResponse> reply)
{
    if (!reply) {
        // No reply or none that decodes (ScreenRequest said why): never a frozen screen.
        LoaderLabel::recover(*view(), *loaderLbl, *backBtn);
        return;
    }
    // Stored before anything is shown, since the table, the picker and fitGiftView all read
    // jsonData and not a parameter.
    jsonData = std::move(reply);
    if (!jsonData->success) {
        LoaderLabel::stopLoading(*view(), *loaderLbl);
        return;
    }
    // A reply that names no campaign leaves campaignId as it was requested.
    if (jsonData->id)
        campaignId = *jsonData->id;
    showStamps();
}

void StampsVC::showStamps()
{
    LoaderLabel::stopLoading(*view(), *loaderLbl);
    stampView->reloadData();
    stampsCollection->reloadData();
    // Counts the stamps through numberOfItems, so it has to follow the storing of the reply.
    fitGiftView();
}

// Does nothing when the screen isn't inside a navigation controller.
void StampsVC::backAction()
{
    if (auto navigation = navigationController())
        navigation->popViewController(true);
}

void StampsVC::closeAction()
{
    hidePopup(*collectView);
}

void StampsVC::closeGiftViewAction()
{
    hidePopup(*giftView);
}

// Both pop-ups share the one overlay, so closing either has to hide it too; otherwise it would go
// on covering the table.
void StampsVC::hidePopup(ui::View& popup)
{
    transparentView->setHidden(true);
    popup.setHidden(true);
}

// Finds the challenge again by the row that cellForRow put in the button's tag. A tag without a
// challenge leaves the pop-up closed.
void StampsVC::collectAction(ui::Button& sender)
{
    const auto* challenge = jsonData ? jsonData->challengeAt(sender.tag()) : nullptr;
    if (!challenge)
        return;
    HtmlLabel::fill(*collectTitle, challenge->what_to.value_or(""), graphics::Font::named("Avenir Medium", 14),
        graphics::TextAlignment::Center);
    HtmlLabel::fill(*collectDesc, challenge->how_to.value_or(""), graphics::Font::named("Avenir", 14),
        graphics::TextAlignment::Center);
    loadImage(collectImg, challenge->logo, ui::ImageView::ContentMode::ScaleToFill);
    // Has to follow the filling of both labels, because it measures their new text, and comes
    // before the pop-up is shown so that it doesn't appear at its old size.
    fitCollectView();
    transparentView->setHidden(false);
    collectView->setHidden(false);
}

// With a title 20 high and a text 40 high, the title starts at 24 + 80 + 16 = 120, the text at 120
// + 20 + 8 = 148, and the pop-up is 148 + 40 + 24 = 212 high.
void StampsVC::fitCollectView()
{
    // The picture, the title and the text under one another.
    const double width = collectView->frame().width();
    // Never negative, even if the pop-up is narrower than its two paddings.
    const double textWidth = std::max(0.0, width - 2 * kPopupPadding);
    double y = kPopupPadding + collectImg->frame().height() + 16;
    const double titleHeight = collectTitle->sizeThatFits({ textWidth, 0 }).height;
    collectTitle->setFrame({ kPopupPadding, y, textWidth, titleHeight });
    y += titleHeight + 8;
    const double descHeight = collectDesc->sizeThatFits({ textWidth, 0 }).height;
    collectDesc->setFrame({ kPopupPadding, y, textWidth, descHeight });
    const double height = y + descHeight + kPopupPadding;
    const auto screen = view()->bounds().size;
    // Content taller than the screen starts at 0 instead of above the edge, which keeps the close
    // button at the pop-up's top in sight.
    collectView->setFrame({ collectView->frame().x(), std::max(0.0, (screen.height - height) / 2), width, height });
}

// Seven stamps need three lines: the picker is 3 * 80 + 2 * 12 = 264 high and the pop-up 60 + 264
// + 24 = 348. Without stamps there is still room for one line, which makes 60 + 80 + 24 = 164.
void StampsVC::fitGiftView()
{
    const int stamps = numberOfItems(*stampsCollection, 0);
    // Adding 2 before dividing by 3 rounds up: 4 stamps give 6 / 3 = 2 lines. Ten stamps need 4
    // lines but are held to 3, and the rest is reached by scrolling.
    const int lines = std::clamp((stamps + kPickerColumns - 1) / kPickerColumns, 1, kPickerLinesShown);
    const double pickerHeight = lines * StampsCollectionViewCell::kSide + (lines - 1) * kPickerSpacing;
    auto picker = stampsCollection->frame();
    picker.size.height = pickerHeight;
    stampsCollection->setFrame(picker);
    const double height = kPickerTop + pickerHeight + kPopupPadding;
    const auto screen = view()->bounds().size;
    giftView->setFrame({ giftView->frame().x(), std::max(0.0, (screen.height - height) / 2), giftView->frame().width(), height });
}

// Table -------------------------------------------------------------------

int StampsVC::numberOfSections(ui::TableView&)
{
    return StampsSectionCount;
}

// The other four sections have their single row even before a reply, so cellForRow has to cope
// with an empty jsonData.
int StampsVC::numberOfRows(ui::TableView&, int section)
{
    if (section != ChallengeRows)
        return 1;
    // No reply and a reply without challenges both give an empty section.
    return jsonData && jsonData->stamp_actions ? static_cast<int>(jsonData->stamp_actions->size()) : 0;
}

std::optional<double> StampsVC::heightForHeader(ui::TableView&, int section)
{
    // The challenges follow their heading without a gap; the other sections each get 10 above
    // them.
    return section == ChallengeRows ? 0 : cellSpacingHeight;
}

// Has to agree with heightForHeader: no view where the height is 0, and a clear one elsewhere so
// that the table's background shows through the gap.
std::shared_ptr<ui::View> StampsVC::viewForHeader(ui::TableView&, int section)
{
    if (section == ChallengeRows)
        return nullptr;
    auto gap = std::make_shared<ui::View>();
    gap->setBackgroundColor(graphics::Color::clear());
    return gap;
}

// Fills a row from jsonData as it stands at that moment; showStamps reloads the table so that rows
// made before the reply are filled. A dequeue that yields no cell is passed on as null, and the
// checks keep the code from writing to it.
std::shared_ptr<ui::TableViewCell> StampsVC::cellForRow(ui::TableView& tableView, ui::IndexPath indexPath)
{
    switch (indexPath.section) {
    case StampsRow: {
        auto cell = tableView.dequeue<StampsCollectionCell>("StampsCollectionCell", indexPath);
        if (!cell)
            return cell;
        // Before any reply too: the row's buttons work whatever the reply was.
        cell->stampsScreen = self();
        // The row keeps its own copy of the reply, so a new one reaches it only when the table
        // asks for the row again. The tag passed is the section, 0.
        if (jsonData)
            cell->configure(*jsonData, indexPath.section);
        return cell;
    }
    case DescriptionRow: {
        auto cell = tableView.dequeue<StampDescriptionCell>("StampDescriptionCell", indexPath);
        if (!cell)
            return cell;
        if (jsonData) {
            // An absent rule becomes an empty one, so that a reused cell loses its old texts
            // instead of keeping them.
            const auto rule = jsonData->stamp_rule.value_or(SingleStampRuleObject {});
            cell->toptitle->setText(rule.what_to.value_or(""));
            cell->desc->setText(rule.how_to.value_or(""));
            loadImage(cell->logoImg, rule.logo, ui::ImageView::ContentMode::ScaleToFill);
        }
        auto& card = cell->bgView->layer();
        card.shadowOpacity = 1.0;
        card.shadowOffset = { 2, 2 };
        card.shadowRadius = 2.0;
        card.shadowColor = graphics::Color::darkGray();
        // The shadow is drawn outside the card's bounds and would be cut off by masking.
        card.masksToBounds = false;
        return cell;
    }
    case HeadingRow: {
        auto cell = tableView.dequeue<StampHeadingCell>("StampHeadingCell", indexPath);
        if (cell)
            cell->topTitle->setText("Challanges");
        return cell;
    }
    case ChallengeRows: {
        auto cell = tableView.dequeue<StampChallangeCell>("StampChallangeCell", indexPath);
        // Without a challenge for the row the cell is returned unfilled, and its button gets no
        // tag or target here.
        const auto* challenge = jsonData ? jsonData->challengeAt(indexPath.row) : nullptr;
        if (!cell || !challenge)
            return cell;
        HtmlLabel::fill(*cell->toptitle, challenge->what_to.value_or(""), graphics::Font::named("Avenir Medium", 14));
        HtmlLabel::fill(*cell->desc, challenge->how_to.value_or(""), graphics::Font::named("Avenir", 14));
        cell->collect->setTitle(challenge->button_text);
        // One of three earned today reads "Daily: 1/3"; numbers absent from the reply count as 0.
        cell->maxCount->setText("Daily: " + std::to_string(challenge->earned_today.value_or(0)) + "/"
            + std::to_string(challenge->max_count.value_or(0)));
        loadImage(cell->logoImg, challenge->logo, ui::ImageView::ContentMode::ScaleToFill);
        // Set on every dequeue, because a reused cell may have served another row, and
        // collectAction would then open that row's challenge.
        cell->collect->setTag(indexPath.row);
        cell->collect->addTarget(self(), &StampsVC::collectAction, ui::ControlEvent::TouchUpInside);
        return cell;
    }
    // This is RulesRow, the one section without a case of its own.
    default: {
        auto cell = tableView.dequeue<StampRuleCell>("StampRuleCell", indexPath);
        if (cell && jsonData)
            HtmlLabel::fill(*cell->rulesLbl, jsonData->game_rules.value_or(""), graphics::Font::named("Avenir", 14));
        return cell;
    }
    }
}

void StampsVC::didSelectRow(ui::TableView& tableView, ui::IndexPath indexPath)
{
    tableView.deselectRow(indexPath, true);
}

// Gift picker -------------------------------------------------------------

int StampsVC::numberOfItems(ui::CollectionView&, int)
{
    // Counts every stamp in the reply, not just those that can be given away. fitGiftView calls it
    // too, and the arguments play no part.
    return jsonData && jsonData->stamps ? static_cast<int>(jsonData->stamps->size()) : 0;
}

std::shared_ptr<ui::CollectionViewCell> StampsVC::cellForItem(ui::CollectionView& collectionView,
    ui::IndexPath indexPath)
{
    auto item = collectionView.dequeue<StampsCollectionViewCell>("StampsCollectionViewCell", indexPath);
    const auto* stamp = jsonData ? jsonData->stampAt(indexPath.item()) : nullptr;
    // With this threshold a stamp held once looks like one not held at all: faded and without a
    // badge.
    if (item && stamp)
        item->show(*stamp, kGiftableFrom);
    return item;
}

std::optional<graphics::Size> StampsVC::sizeForItem(ui::CollectionView&, ui::IndexPath)
{
    // Has to stay the side from which kPickerWidth is worked out, or the lines no longer hold
    // three items.
    return graphics::Size { StampsCollectionViewCell::kSide, StampsCollectionViewCell::kSide };
}

void StampsVC::didSelectItem(ui::CollectionView& collectionView, ui::IndexPath indexPath)
{
    collectionView.deselectItem(indexPath, true);
    const auto* stamp = jsonData ? jsonData->stampAt(indexPath.item()) : nullptr;
    // The same threshold that cellForItem passes to show, so a faded item doesn't react to a tap:
    // a count of 1 or none is ignored, 2 is enough. A stamp without an id can't be named in the
    // request and is ignored as well.
    if (stamp && stamp->id && stamp->count.value_or(0) >= kGiftableFrom)
        giftStamp(*stamp->id);
}

// Stamp requests and gifts ------------------------------------------------

void StampsVC::methodOfReceivedNotification(const notify::Notification&)
{
    // Fitted at each opening, because the stamps reply may not have come; the pop-up would then
    // still have the height of 0 from loadView.
    fitGiftView();
    transparentView->setHidden(false);
    giftView->setHidden(false);
}

void StampsVC::methodOfNotification(const notify::Notification&)
{
    requestStamp();
}

// Uses the campaign from the stamps reply, or the initial 0 if none has named one.
void StampsVC::requestStamp()
{
    ScreenRequest::get<ShareLinkResponseObj>(std::weak_ptr(self()),
        "request_stamp?campaign_id=" + std::to_string(campaignId),
        [](StampsVC& screen, std::optional<ShareLinkResponseObj> reply) {
            screen.handleRequestStampReply(std::move(reply));
        });
}

void StampsVC::handleRequestStampReply(std::optional<ShareLinkResponseObj> reply)
{
    if (!reply)
        return;
    // Stored first, because shareRequestedStampLink reads the message and the link from
    // stampsJsonData.
    stampsJsonData = std::move(reply);
    if (stampsJsonData->success) {
        shareRequestedStampLink();
        return;
    }
    LoaderLabel::stopLoading(*view(), *loaderLbl);
    if (stampsJsonData->message)
        ScreenAlert::show(*this, *stampsJsonData->message);
}

// Requires a stored stampsJsonData, which it reads without checking; handleRequestStampReply calls
// it only after storing one.
void StampsVC::shareRequestedStampLink()
{
    LoaderLabel::stopLoading(*view(), *loaderLbl);
    // The share text may hold more than a link. If several are found the last one is taken, and if
    // none is, the link stays empty and isn't encoded.
    const auto links = text::LinkDetector::links(stampsJsonData->share_link.value_or(""));
    std::string link = links.empty() ? "" : links.back().text;
    // A link that is an address already is shared as it is: encoding it again
    // would turn its escapes and its fragment into other characters.
    if (!link.empty() && !net::URL::parse(link))
        link = net::URL::encodeQueryAllowed(link);
    ShareSheet::present(*this, stampsJsonData->message.value_or(""), link);
}

// The set holds a stamp's id from here until handleGiftStampReply removes it. Different stamps can
// be on their way at the same time.
void StampsVC::giftStamp(std::int64_t stampId)
{
    // A double tap gives one stamp.
    if (!m_giftsInFlight.insert(stampId).second)
        return;
    const nlohmann::json body = { { "gift", { { "id", stampId }, { "share_token", 0 } } } };
    RuvoNetworkCalls::sendJSONRequest(Ruvo::MAIN_URL.get() + "gift_stamp?campaign_id=" + std::to_string(campaignId),
        body, "POST", [weak = std::weak_ptr(self()), stampId](bool success, std::string data) {
            // Read here, on the session's queue; the screen is only touched on the main queue.
            std::optional<nlohmann::json> reply;
            // Leaves three cases for the handler: no value for a failed or empty reply, a
            // discarded value for text that isn't JSON, and otherwise the parsed reply.
            if (success && !data.empty())
                reply = json::parse(data).value_or(nlohmann::json::value_t::discarded);
            // The id and the reply travel by value, since this runs after the network callback has
            // returned. If the screen has gone by then, the reply is dropped.
            dispatch::MainQueue::async([weak, stampId, reply = std::move(reply)] {
                if (auto screen = weak.lock())
                    screen->handleGiftStampReply(stampId, reply);
            });
        });
}

void StampsVC::handleGiftStampReply(std::int64_t stampId, const std::optional<nlohmann::json>& reply)
{
    // Comes before every early return, because an id left in the set would block further gifts of
    // that stamp for as long as the screen lives.
    m_giftsInFlight.erase(stampId);
    if (!reply) {
        log::debug("gift_stamp: no reply");
        return;
    }
    const auto success = reply->is_object() ? reply->find("success") : reply->end();
    // A discarded value is no object and ends here too. The Boolean check matters for the
    // get<bool> below, which throws on another type.
    if (!reply->is_object() || success == reply->end() || !success->is_boolean()) {
        log::debug("gift_stamp: reply is no object with a Boolean \"success\"");
        return;
    }
    const auto message = reply->find("message");
    // Without a message no alert appears, whatever "success" says, and so there is no sharing step
    // either.
    if (message == reply->end())
        return;
    if (!message->is_string()) {
        log::debug("gift_stamp: \"message\" is no text");
        return;
    }
    if (success->get<bool>())
        showGiftLinkAlert(message->get<std::string>(), *reply);
    else
        ScreenAlert::show(*this, message->get<std::string>());
}

// Sharing waits for the alert's callback, so that the message is shown before the share sheet.
void StampsVC::showGiftLinkAlert(const std::string& message, const nlohmann::json& reply)
{
    // The reply is captured as a copy, because the reference passed in may no longer be valid when
    // the callback runs.
    ScreenAlert::show(*this, message, [weak = std::weak_ptr(self()), reply] {
        if (auto screen = weak.lock())
            screen->shareGiftLink(reply);
    });
}

// Expects the reply to be an object, which handleGiftStampReply has checked. A link that is
// missing or not text is only logged, since get<std::string> would throw on it.
void StampsVC::shareGiftLink(const nlohmann::json& reply)
{
    const auto link = reply.find("share_link");
    if (link == reply.end() || !link->is_string()) {
        log::debug("gift_stamp: no \"share_link\" text to share");
        return;
    }
    ShareSheet::present(*this, "Hi there", link->get<std::string>());
}

} // namespace ruvo
