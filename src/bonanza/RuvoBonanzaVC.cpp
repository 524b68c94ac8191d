/*
 * Shows the running bonanza contest as a table of five sections, with a rules panel laid over it.
 * Each appearance hides the panel and may start a request; handleBonanzaReply then hands
 * applyBonanzaReply two outcomes, showContest, which reloads the table, and showAlert, which hides
 * it. The table methods read the contest from jsonData through contest(), so new data shows up
 * with the next reload. Banner pictures take a path of their own: filling the card asks for the
 * picture, and its arrival reloads the table so that the card finds it.
 */
#include "bonanza/RuvoBonanzaVC.h"

#include "bonanza/BonanzaEventCell.h"
#include "bonanza/BonanzaPage.h"
#include "bonanza/BonanzaReply.h"
#include "bonanza/ContestLeaderboardCell.h"
#include "bonanza/RuvoBonanzaContestCell.h"
#include "bonanza/RuvoBonanzaLeaderBoardVC.h"
#include "bonanza/RuvoBonanzaPrizeCell.h"
#include "core/widgets/HeaderPanel.h"
#include "core/widgets/HtmlLabel.h"
#include "core/widgets/IconPicture.h"
#include "core/widgets/ImageLoading.h"
#include "core/widgets/LoaderLabel.h"
#include "core/widgets/ScreenAlert.h"
#include "core/widgets/ScreenRequest.h"
#include "core/widgets/TintedPicture.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/graphics/Image.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/ui/StoryboardSegue.h>
#include <ruvo/platform/ui/TableView.h>
#include <ruvo/platform/ui/Window.h>

#include <algorithm>
#include <limits>

namespace ruvo {

namespace {

// The values are the table's section numbers from top to bottom and also the index into the
// identifiers in cellForRow, so the two must change together. ContestSectionCount has to stay
// last, where it equals the number of sections, 5.
enum ContestSection { ContestCard, ContestPrizes, ContestEventHeadings, ContestEvents, ContestStanding, ContestSectionCount };

// A missing number becomes empty text, not "0": a prize band with no from_rank and a to_rank of 10
// reads " to 10".
std::string decimal(const std::optional<std::int64_t>& number)
{
    return number ? std::to_string(*number) : "";
}

// Null when the list is absent or the index lies past its end. The pointer leads into the list
// itself, so it holds only until the list is changed or replaced.
template <class T>
const T* entry(const std::optional<std::vector<T>>& list, std::size_t index)
{
    return list && index < list->size() ? &(*list)[index] : nullptr;
}

} // namespace

// Works only once a shared_ptr owns the screen, so it cannot be used in a constructor.
std::shared_ptr<RuvoBonanzaVC> RuvoBonanzaVC::self()
{
    return std::static_pointer_cast<RuvoBonanzaVC>(shared_from_this());
}

void RuvoBonanzaVC::loadView()
{
    const auto size = ui::Window::kDefaultSize;
    setView(std::make_shared<ui::View>(graphics::Rect({}, size)));
    auto root = view();

    // The rules control at the bar's trailing edge.
    constexpr double kRulesSide = 44;
    const auto page = BonanzaPage::add(*root, "", kRulesSide + 8, 0, "Loading Contest...");
    bgView = page.bgView;
    backBtn = page.backBtn;
    bonanzaListView = page.bonanzaListView;
    loaderLbl = page.loaderLbl;
    HeaderPanel::shape(*bgView);
    const double barMiddle = backBtn->frame().y() + backBtn->frame().height() / 2;
    ruleImg = bgView->add<ui::ImageView>("ruleImg", { size.width - 16 - 24, barMiddle - 12, 24, 24 });
    ruleImg->setImage(IconPicture::info());
    // The 44-point button and the 24-point icon share one centre, 28 points from the trailing
    // edge, so the touch area reaches 10 points past the icon on each side.
    ruleBtn = bgView->add<ui::Button>("ruleBtn", { size.width - 6 - kRulesSide, barMiddle - kRulesSide / 2, kRulesSide, kRulesSide });

    // The rules over everything: a dimmed layer and the panel on it.
    ruleView = root->add("ruleView", { {}, size });
    ruleView->setBackgroundColor(graphics::Color(0, 0, 0, 0.5));
    ruleViewData = root->add("ruleViewData", { 16, 160, size.width - 32, size.height - 320 });
    ruleViewData->setBackgroundColor(graphics::Color::white());
    ruleViewData->layer().cornerRadius = 10;
    auto crossBtn = ruleViewData->add<ui::Button>("crossBtn", { size.width - 32 - 52, 8, 44, 44 });
    crossBtn->setTitle("\u2715");
    // Starts below the cross, which ends at 52. fitRulesPanel keeps this origin and width and
    // replaces only the height.
    ruleLbl = ruleViewData->add<ui::Label>("ruleLbl", { 16, 56, size.width - 64, size.height - 400 });
    ruleLbl->setNumberOfLines(0);
    ruleLbl->setLineBreakMode(ui::Label::LineBreakMode::WordWrapping);

    auto screen = self();
    backBtn->addTarget(screen, &RuvoBonanzaVC::backAction, ui::ControlEvent::TouchUpInside);
    ruleBtn->addTarget(screen, &RuvoBonanzaVC::ruleAction, ui::ControlEvent::TouchUpInside);
    crossBtn->addTarget(screen, &RuvoBonanzaVC::crossAction, ui::ControlEvent::TouchUpInside);
}

void RuvoBonanzaVC::viewDidLoad()
{
    auto screen = self();
    bonanzaListView->setDataSource(screen);
    bonanzaListView->setDelegate(screen);
}

void RuvoBonanzaVC::viewWillAppear(bool)
{
    // The light style also covers the rules panel: headless views take the screen's.
    setOverrideUserInterfaceStyle(InterfaceStyle::Light);
    prepareScreen();
}

// Hides the panel first, so coming back to the screen never finds the rules still open. The
// contest is requested only when BonanzaPage::appear returns true.
void RuvoBonanzaVC::prepareScreen()
{
    ruleView->setHidden(true);
    ruleViewData->setHidden(true);
    TintedPicture::tint(*ruleImg, graphics::Color::white());
    if (BonanzaPage::appear(*this, *bgView, *bonanzaListView, *loaderLbl,
            { "RuvoBonanzaContestCell", "RuvoBonanzaPrizeCell", "BonanzaEventCell", "ContestLeaderboardCell" }))
        loadBonanza();
}

void RuvoBonanzaVC::loadBonanza()
{
    // Every appearance asks again: a reply older than one shown is dropped.
    ScreenRequest::get<RuvoBonanzaContestData>(self(), &RuvoBonanzaVC::m_contestLoad, "get_bonanza",
        [](RuvoBonanzaVC& screen, std::optional<RuvoBonanzaContestData> reply) {
            return screen.handleBonanzaReply(std::move(reply));
        });
}

bool RuvoBonanzaVC::handleBonanzaReply(std::optional<RuvoBonanzaContestData> reply)
{
    return applyBonanzaReply(*this, std::move(reply), [this] { showContest(); },
        [this](const std::string& message) { showAlert(message); });
}

// Needs jsonData to be set, since the title is read from it unchecked. It shows again the three
// views that showAlert hides, so a good reply after a failed one brings the whole screen back.
void RuvoBonanzaVC::showContest()
{
    ruleImg->setHidden(false);
    ruleBtn->setHidden(false);
    backBtn->setTitle(" " + jsonData->title.value_or("Contest"));
    bonanzaListView->setHidden(false);
    LoaderLabel::stopLoading(*view(), *loaderLbl);
    bonanzaListView->reloadData();
}

void RuvoBonanzaVC::showAlert(const std::string& message)
{
    // The element type is spelled out because the three pointers have different types and only
    // meet as ui::View.
    for (const auto& hidden : std::initializer_list<std::shared_ptr<ui::View>> { bonanzaListView, ruleImg, ruleBtn })
        hidden->setHidden(true);
    LoaderLabel::stopLoading(*view(), *loaderLbl);
    ScreenAlert::show(*this, message);
}

// Null before the first reply and also for a reply that carries no contest. The pointer leads into
// jsonData and ends with its current value, so callers ask again each time and do not keep it.
const RuvoBonanza* RuvoBonanzaVC::contest() const
{
    return jsonData && jsonData->bonanza ? &*jsonData->bonanza : nullptr;
}

// Table -------------------------------------------------------------------

int RuvoBonanzaVC::numberOfSections(ui::TableView&)
{
    return jsonData ? ContestSectionCount : 0;
}

// The card, the headings and the standing have one row each even without a contest. A reply that
// carries none therefore gives 1 + 0 + 1 + 0 + 1 = 3 rows, which the fill methods leave blank or
// give their fallback texts.
int RuvoBonanzaVC::numberOfRows(ui::TableView&, int section)
{
    const auto* bonanza = contest();
    switch (section) {
    case ContestPrizes:
        return bonanza && bonanza->prizes ? static_cast<int>(bonanza->prizes->size()) : 0;
    case ContestEvents:
        return bonanza && bonanza->events ? static_cast<int>(bonanza->events->size()) : 0;
    default:
        return 1;
    }
}

std::shared_ptr<ui::TableViewCell> RuvoBonanzaVC::cellForRow(ui::TableView& tableView, ui::IndexPath indexPath)
{
    // One identifier per section, in the order of ContestSection. Prizes and events share a cell
    // class because both rows are just a left and a right text.
    static constexpr const char* identifiers[] = { "RuvoBonanzaContestCell", "RuvoBonanzaPrizeCell", "BonanzaEventCell",
        "RuvoBonanzaPrizeCell", "ContestLeaderboardCell" };
    // Must come before the lookup below, which uses the section as an array index.
    if (indexPath.section < 0 || indexPath.section >= ContestSectionCount)
        return nullptr;
    auto cell = tableView.dequeueReusableCell(identifiers[indexPath.section], indexPath);
    if (!cell || !jsonData)
        return cell;
    const auto row = static_cast<std::size_t>(indexPath.row);
    switch (indexPath.section) {
    case ContestCard:
        fillContestCard(*cell);
        break;
    case ContestPrizes:
        fillPrizeRow(*cell, row);
        break;
    case ContestEventHeadings:
        if (auto headings = std::dynamic_pointer_cast<BonanzaEventCell>(cell)) {
            headings->eventTitle->setText(contest() ? contest()->events_title.value_or("") : "");
            headings->eventName->setText(contest() ? contest()->score_label.value_or("") : "");
        }
        break;
    case ContestEvents:
        fillEventRow(*cell, row);
        break;
    // Only ContestStanding gets here, as the range check above has turned away other values.
    default:
        fillStandingRow(*cell);
        break;
    }
    return cell;
}

// Sets each text even when there is nothing to show, because a reused cell would otherwise keep
// the words of its earlier use.
void RuvoBonanzaVC::fillContestCard(ui::TableViewCell& row)
{
    auto* card = dynamic_cast<RuvoBonanzaContestCell*>(&row);
    if (!card)
        return;
    const auto* bonanza = contest();
    card->bonanzaTitle->setText(bonanza ? bonanza->title.value_or("") : "");
    card->bonanzaDesc->setText(bonanza ? bonanza->description.value_or("") : "");
    card->bonanzaPrize->setText(bonanza ? bonanza->prizes_title.value_or("") : "");
    card->currencyTitle->setText(bonanza ? bonanza->currency_label.value_or("") : "");
    // A reply without a usable address shows no picture of an earlier one.
    showBanner(*card, bonanza ? bonanza->banner_url : std::nullopt);
    loadImage(card->currencyImg, bonanza ? bonanza->currency_icon : std::nullopt,
        ui::ImageView::ContentMode::ScaleToFill);
}

// Shows the banner if it is already in m_banners, and otherwise starts at most one download per
// address. On the first pass the card gets no picture and the address goes into m_bannerFetches;
// on arrival the picture is stored and the table reloaded; the second pass finds it in the map.
// The card is not handed to the callback, since its cell may serve another row by then.
void RuvoBonanzaVC::showBanner(RuvoBonanzaContestCell& card, const std::optional<std::string>& address)
{
    const auto kept = address ? m_banners.find(*address) : m_banners.end();
    // Until its own picture is here the card keeps its own banner height,
    // never another contest's picture.
    card.setBannerImage(kept != m_banners.end() ? kept->second : nullptr);
    // The insert stands last on purpose: it marks the address as being fetched, so it may run only
    // when a download really follows. It yields false when one is already under way.
    if (!address || kept != m_banners.end() || m_bannerMisses.contains(*address)
        || !m_bannerFetches.insert(*address).second)
        return;
    // Never a download on the main thread: the table reloads once the picture is here.
    fetchImage(*address, [weak = std::weak_ptr(self()), address = *address](
                             std::shared_ptr<const graphics::Image> image) {
        // The download does not keep the screen alive; if the screen has gone, the picture is
        // dropped.
        auto screen = weak.lock();
        if (!screen)
            return;
        screen->m_bannerFetches.erase(address);
        if (!image) {
            // Nothing removes an address from the misses, so it is not tried again while this
            // screen object lives. Without this, each reload would start the same failing
            // download.
            screen->m_bannerMisses.insert(address);
            return;
        }
        screen->m_banners[address] = std::move(image);
        screen->bonanzaListView->reloadData();
    });
}

// A band of ranks 1 to 3 with prizes 500 and 200 reads "1 to 3" on the left and "500 - 200" on the
// right.
void RuvoBonanzaVC::fillPrizeRow(ui::TableViewCell& row, std::size_t index)
{
    auto* cell = dynamic_cast<RuvoBonanzaPrizeCell*>(&row);
    if (!cell)
        return;
    const auto* band = contest() ? entry(contest()->prizes, index) : nullptr;
    cell->leftPrize->setText(band ? decimal(band->from_rank) + " to " + decimal(band->to_rank) : "");
    cell->rightPrize->setText(band ? decimal(band->from_prize) + " - " + decimal(band->to_prize) : "");
}

void RuvoBonanzaVC::fillEventRow(ui::TableViewCell& row, std::size_t index)
{
    auto* cell = dynamic_cast<RuvoBonanzaPrizeCell*>(&row);
    if (!cell)
        return;
    const auto* event = contest() ? entry(contest()->events, index) : nullptr;
    cell->leftPrize->setText(event ? event->label.value_or("") : "");
    cell->rightPrize->setText(event ? decimal(event->score) : "");
}

// Shows either the rank and score or the message, never both; the leaderboard button is there in
// both cases. Both branches set the hidden flags, since the cell may have shown the other state
// before.
void RuvoBonanzaVC::fillStandingRow(ui::TableViewCell& row)
{
    auto* cell = dynamic_cast<ContestLeaderboardCell*>(&row);
    if (!cell)
        return;
    const auto* bonanza = contest();
    const bool standing = bonanza && bonanza->user_data;
    cell->rank->setHidden(!standing);
    cell->score->setHidden(!standing);
    cell->message->setHidden(standing);
    if (standing) {
        const auto& user = *bonanza->user_data;
        // Unlike decimal(), a missing rank or score counts as 0 here. Rank 7 and score 120 with
        // the label "Points" give "Your Rank #7 " and "120 Points".
        cell->rank->setText("Your Rank #" + std::to_string(user.rank.value_or(0)) + " ");
        cell->score->setText(std::to_string(user.score.value_or(0)) + " " + bonanza->score_label.value_or(""));
    }
    cell->leaderboard->setTitle("View Full Leaderboard");
    cell->leaderboard->addTarget(self(), &RuvoBonanzaVC::leaderboardAction, ui::ControlEvent::TouchUpInside);
}

// Rows lead nowhere, so the selection is taken back at once and leaves no highlight.
void RuvoBonanzaVC::didSelectRow(ui::TableView& tableView, ui::IndexPath indexPath)
{
    tableView.deselectRow(indexPath, false);
}

// Actions -----------------------------------------------------------------

void RuvoBonanzaVC::ruleAction()
{
    ruleView->setHidden(false);
    ruleViewData->setHidden(false);
    const auto* bonanza = contest();
    HtmlLabel::fill(*ruleLbl, bonanza ? bonanza->rules.value_or("") : "", graphics::Font::named("Avenir", 14),
        graphics::TextAlignment::Justified);
    // Has to follow the fill, because it measures the text the label now holds.
    fitRulesPanel();
}

void RuvoBonanzaVC::fitRulesPanel()
{
    // The panel as tall as the rules, within the screen's margins, centred on it.
    constexpr double kScreenMargin = 80;
    constexpr double kBottomPadding = 20;
    const auto area = view()->bounds().size;
    const auto label = ruleLbl->frame();
    // The tallest the label may be. On an 800-point screen with the label at 56 this is 800 - 160
    // - 56 - 20 = 564. Rules 300 high give a panel of 376 at y 212; rules 900 high are cut to 564
    // and give a panel of 640 at y 80. The lower bound of 0 avoids a negative height on a very
    // small screen.
    const double tallest = std::max(0.0, area.height - 2 * kScreenMargin - label.y() - kBottomPadding);
    // Measured at the label's fixed width with no limit on height, so the result is what the full
    // text needs.
    const double text = ruleLbl->sizeThatFits({ label.width(), std::numeric_limits<double>::max() }).height;
    ruleLbl->setFrame({ label.x(), label.y(), label.width(), std::min(tallest, text) });
    const double height = ruleLbl->frame().maxY() + kBottomPadding;
    const auto panel = ruleViewData->frame();
    ruleViewData->setFrame({ panel.x(), (area.height - height) / 2, panel.width(), height });
}

void RuvoBonanzaVC::crossAction()
{
    ruleView->setHidden(true);
    ruleViewData->setHidden(true);
}

void RuvoBonanzaVC::leaderboardAction()
{
    performSegue("showLeaderboard");
}

// Hands the contest's id to the leaderboard before it is shown. Without a contest the id is
// cleared, not left as it was.
void RuvoBonanzaVC::prepare(const ui::StoryboardSegue& segue)
{
    if (segue.identifier != "showLeaderboard")
        return;
    if (auto leaderboard = std::dynamic_pointer_cast<RuvoBonanzaLeaderBoardVC>(segue.destination))
        leaderboard->bonanzaId = contest() ? contest()->id : std::nullopt;
}

// The listener hears of the closing first, and also when there is no navigation controller to pop
// from.
void RuvoBonanzaVC::backAction()
{
    if (auto listener = Ruvo::sharedInstance().delegate.get())
        listener->onSDKClosed("Bonanza Contest");
    if (auto navigation = navigationController())
        navigation->popViewController(true);
}

} // namespace ruvo
