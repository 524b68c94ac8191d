/*
 * Shows one offer of an already decoded reply in a table of three sections: the texts, the prize
 * bands and the dates. The opener sets jsonData and getindex before the table asks for its rows;
 * the data source methods and the share action then reach the offer through offer(), which may
 * give null. loadView builds the views and connects the buttons, and viewDidLoad styles them and
 * registers the cells that cellForRow dequeues.
 */
#include "referrals/RuvoInviteGamificationDetail.h"

#include "core/widgets/HeaderBar.h"
#include "core/widgets/HeaderPanel.h"
#include "core/widgets/HtmlLabel.h"
#include "core/widgets/ImageLoading.h"
#include "core/widgets/ShareLink.h"
#include "core/widgets/StatusBarBand.h"
#include "referrals/RuvoGamificationBadgeCell.h"
#include "referrals/RuvoGamificationCell.h"
#include "referrals/RuvoInviteEarnDateCell.h"

#include <ruvo/platform/device/Device.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/ui/TableView.h>
#include <ruvo/platform/ui/Window.h>

namespace ruvo {

namespace {

constexpr const char* kHeaderCell = "RuvoGamificationCell";
constexpr const char* kBadgeCell = "RuvoGamificationBadgeCell";
constexpr const char* kGamificationDateCell = "RuvoInviteEarnDateCell";

// A missing bound counts as 0, so no low with a high of 5 reads "0 to 5".
std::string range(const std::optional<std::int64_t>& low, const std::optional<std::int64_t>& high)
{
    return std::to_string(low.value_or(0)) + " to " + std::to_string(high.value_or(0));
}

} // namespace

void RuvoInviteGamificationDetail::loadView()
{
    const auto size = ui::Window::kDefaultSize;
    const double top = device::Device::current().facts().statusBarHeight;
    setView(std::make_shared<ui::View>(graphics::Rect({}, size)));
    auto root = view();
    root->setBackgroundColor(graphics::Color::white());
    // The buttons and the table are handed this screen as a shared pointer, so a shared pointer
    // must already own it when loadView runs.
    auto self = std::static_pointer_cast<RuvoInviteGamificationDetail>(shared_from_this());
    // The panel behind the bar and the picture at the top of the first card.
    const auto bar = HeaderBar::referralBar();
    // Reaches 60 beyond the bar, so that the table, which starts at the bar's lower edge, overlaps
    // it.
    bgView = root->add("bgView", { 0, 0, size.width, top + bar.height + 60 });
    backBtn = HeaderBar::addBack(*root, bar);
    backBtn->addTarget(self, &RuvoInviteGamificationDetail::backAction, ui::ControlEvent::TouchUpInside);
    shareBtn = HeaderBar::addButton(*root, bar, "shareBtn", "Share");
    shareBtn->addTarget(self, &RuvoInviteGamificationDetail::shareAction, ui::ControlEvent::TouchUpInside);
    HeaderBar::layOut(*root, bar, *backBtn, nullptr, { shareBtn.get() });
    const double listY = top + bar.height;
    gameView = root->add<ui::TableView>("gameView", { 16, listY, size.width - 32, size.height - listY - 16 });
    gameView->setDataSource(self);
    gameView->setDelegate(self);
}

void RuvoInviteGamificationDetail::viewDidLoad()
{
    setOverrideUserInterfaceStyle(InterfaceStyle::Light);
    // The cells' contents decide the row heights, since the texts differ in length; 44 is only the
    // estimate.
    gameView->setEstimatedRowHeight(44);
    gameView->setRowHeight(ui::TableView::kAutomaticDimension);
    gameView->layer().cornerRadius = 5;
    gameView->setClipsToBounds(true);
    HeaderPanel::shape(*bgView);
    HeaderPanel::paint(*bgView);
    StatusBarBand::add(*view());
    // These are the identifiers cellForRow dequeues with, so a new kind of row needs its
    // registration here as well.
    gameView->registerCell(kHeaderCell, kHeaderCell);
    gameView->registerCell(kBadgeCell, kBadgeCell);
    gameView->registerCell(kGamificationDateCell, kGamificationDateCell);
}

// Looked up at each call, not cached, so the result follows jsonData and getindex; callers have to
// check for null.
const RuvoOffers* RuvoInviteGamificationDetail::offer() const
{
    return jsonData ? jsonData->offerAt(getindex) : nullptr;
}

int RuvoInviteGamificationDetail::numberOfSections(ui::TableView&)
{
    return 3;
}

// The first and last sections have their single row even without an offer. The middle one has a
// row per prize band, and none while the offer or its prize list is absent.
int RuvoInviteGamificationDetail::numberOfRows(ui::TableView&, int section)
{
    if (section != 1)
        return 1;
    const auto* shown = offer();
    return shown && shown->offer_prizes ? static_cast<int>(shown->offer_prizes->size()) : 0;
}

// The section picks the cell type. Without an offer the dequeued cell goes back unfilled, so the
// table still gets a row for the sections that count one.
std::shared_ptr<ui::TableViewCell> RuvoInviteGamificationDetail::cellForRow(ui::TableView& tableView,
    ui::IndexPath indexPath)
{
    const auto* shown = offer();
    if (indexPath.section == 0) {
        auto cell = tableView.dequeue<RuvoGamificationCell>(kHeaderCell, indexPath);
        if (!cell)
            return cell;
        if (shown) {
            // Emptied without a text: a reused row would show another offer's.
            HtmlLabel::fill(*cell->inviteTitle, shown->title.value_or(""), graphics::Font::boldSystem(18));
            HtmlLabel::fill(*cell->inviteDesc, shown->description.value_or(""), graphics::Font::named("Avenir", 16),
                graphics::TextAlignment::Center);
        }
        cell->layer().cornerRadius = 10;
        cell->setClipsToBounds(true);
        return cell;
    }
    if (indexPath.section == 1) {
        auto cell = tableView.dequeue<RuvoGamificationBadgeCell>(kBadgeCell, indexPath);
        // The order of the tests matters: the offer is checked before its prize list, and the list
        // before its size. A negative row is turned away before the cast to size_t, which would
        // turn it into a huge index.
        if (!cell || !shown || !shown->offer_prizes || indexPath.row < 0
            || indexPath.row >= static_cast<int>(shown->offer_prizes->size()))
            return cell;
        const auto& band = (*shown->offer_prizes)[static_cast<std::size_t>(indexPath.row)];
        cell->titleLbl->setText(band.label.value_or(""));
        // Bounds of 1 and 5 read "For referral 1 to 5"; winnings of 10 and 50 make the button's
        // title "10 to 50".
        cell->descLbl->setText("For referral " + range(band.min_ref, band.max_ref));
        cell->prize->setTitle(range(band.min_win, band.max_win));
        // Emptied when absent: a reused row would show another offer's currency.
        cell->rewardLbl->setText(shown->currency_label.value_or(""));
        loadImage(cell->rewardImg, shown->currency_icon_url, ui::ImageView::ContentMode::ScaleToFill);
        return cell;
    }
    auto cell = tableView.dequeue<RuvoInviteEarnDateCell>(kGamificationDateCell, indexPath);
    if (cell && shown)
        cell->fill(*shown);
    return cell;
}

// Rows lead nowhere, so the selection is cleared at once and the tapped row does not stay
// highlighted.
void RuvoInviteGamificationDetail::didSelectRow(ui::TableView& tableView, ui::IndexPath indexPath)
{
    tableView.deselectRow(indexPath, true);
}

// Has no effect when the screen is not inside a navigation controller.
void RuvoInviteGamificationDetail::backAction()
{
    if (auto navigation = navigationController())
        navigation->popViewController(true);
}

// Without an offer, or with one that has no id, the share is requested for id 0. The progress
// returned replaces the one held from an earlier tap.
void RuvoInviteGamificationDetail::shareAction()
{
    const auto* shown = offer();
    m_shareProgress
        = ShareLink::share(shared_from_this(), shown ? shown->id.value_or(0) : 0, ShareLink::Sheet::AfterDismissal);
}

} // namespace ruvo
