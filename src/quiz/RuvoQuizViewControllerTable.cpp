// The quiz home's table: its data source and delegate.

#include "quiz/RuvoQuizViewController.h"

#include "core/RuvoUtility.h"
#include "core/ScreenPresenter.h"
#include "core/widgets/ImageLoading.h"
#include "quiz/RuvoQuizBannerCell.h"
#include "quiz/RuvoQuizLeaderboardButtonsCell.h"
#include "quiz/RuvoQuizLeaderboardErrorCell.h"
#include "quiz/RuvoQuizLeaderboardImgCell.h"
#include "quiz/RuvoQuizPrizeCell.h"
#include "quiz/RuvoQuizPrizeDetailCell.h"
#include "quiz/RuvoQuizPrizeRankingCell.h"
#include "quiz/RuvoQuizWebVC.h"
#include "quiz/RuvoQuizWinnerCell.h"
#include "quiz/RuvoQuizWinnerHeadingCell.h"

#include <ruvo/platform/graphics/Image.h>
#include <ruvo/platform/net/URL.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/TableView.h>
#include <ruvo/platform/ui/TextView.h>

#include <algorithm>

namespace ruvo {

namespace {

constexpr auto kScaleToFill = ui::ImageView::ContentMode::ScaleToFill;

// The fixed rows.
constexpr double kBannerRow = 276;
constexpr double kPrizeRow = 370;
constexpr double kPrizeTableRow = 40;
constexpr double kThemedPrizeTableRow = 44;
constexpr double kDetailRow = 108;
constexpr double kErrorRow = 350;
constexpr double kLeaderboardImageRow = 162;
constexpr double kTabsRow = 46;
constexpr double kPodiumRow = 160;
constexpr double kLeaderboardRow = 44;
constexpr double kUnmatchedRow = 44;

// The leaderboard tab's sections, the podium's only with three entries or more.
enum class LeaderboardSection { Image, Tabs, Podium, Heading, Entries };

// Turns a table section into what it shows, so that row counts, heights, headers and cells agree
// on one order. With fewer than three entries the podium is skipped: table section 2 becomes 3
// (Heading) and 3 becomes 4 (Entries), while 0 and 1 stay as they are.
LeaderboardSection leaderboardSection(int section, bool hasPodium)
{
    if (!hasPodium && section >= 2)
        ++section;
    // The upper bound keeps a section past the last one at Entries, so the cast yields a named
    // value for any section from 0 up.
    return static_cast<LeaderboardSection>(std::min(section, static_cast<int>(LeaderboardSection::Entries)));
}

// A band of one rank reads as that rank, so 1 and 1 give "1"; 4 and 10 give "4 to 10".
std::string rankText(const RuvoQuizPrizeDataModel& band)
{
    if (band.fromRank == band.toRank)
        return std::to_string(band.fromRank);
    return std::to_string(band.fromRank) + " to " + std::to_string(band.toRank);
}

// Equal ends read as a ceiling, so 500 and 500 give "Upto 500". Different ends keep the order they
// came in: 100 and 50 give "100 - 50".
std::string prizeText(const RuvoQuizPrizeDataModel& band)
{
    if (band.fromPrize == band.toPrize)
        return "Upto " + std::to_string(band.fromPrize);
    return std::to_string(band.fromPrize) + " - " + std::to_string(band.toPrize);
}

// The countdown's text comes with its first tick, if its time reads: until
// then none, not the countdown the row showed before (to the start of a quiz
// now live, or from before the tabs were switched).
void showNoCountdown(ui::Label& quizTime)
{
    quizTime.setText("");
}

} // namespace

// Computed from the current fields and never stored, so a change of theme, tab or error message
// needs a reloadData to bring the rows in line. The theme is tested first: the tab and the error
// count for the default theme only. An empty theme, as before the first reply, also gives the
// themed layout.
RuvoQuizViewController::Layout RuvoQuizViewController::layout() const
{
    if (showTheme != "default")
        return Layout::Themed;
    // Tested before the error message, which outlives a switch of tabs: a failed leaderboard must
    // not hide the prizes.
    if (btnClickStatus == "Prize")
        return Layout::Prize;
    if (!leaderboardErrorMsg.empty())
        return Layout::LeaderboardError;
    return Layout::Leaderboard;
}

// Matches a section from 1 to 3 against the three priorities. With rules 2, prizes 1 and other
// picture 3, the order is banner, prizes, rules, other picture. When two priorities are equal the
// later test loses its place, and a section that no priority names is Unmatched.
RuvoQuizViewController::ThemedItem RuvoQuizViewController::themedItem(int section) const
{
    // The rules picture wins over the prize table, which wins over the other picture.
    if (section == 0)
        return ThemedItem::Banner;
    if (rulesPriority == section)
        return ThemedItem::RulesImage;
    if (prizesPriority == section)
        return ThemedItem::Prizes;
    if (otherImagePriority == section)
        return ThemedItem::OtherImage;
    return ThemedItem::Unmatched;
}

int RuvoQuizViewController::numberOfSections(ui::TableView&)
{
    switch (layout()) {
    case Layout::Themed:
        // The banner and one section for each of the three priorities, even when some of them
        // match nothing.
        return 4;
    case Layout::Prize:
        return 3;
    case Layout::LeaderboardError:
        return 1;
    case Layout::Leaderboard:
        // The count has to follow the same podium test as leaderboardSection, or the last section
        // would be lost or shown twice.
        return hasPodium() ? 5 : 4;
    }
    return 0;
}

int RuvoQuizViewController::numberOfRows(ui::TableView&, int section)
{
    // Three rows come on top of the bands: the heading, the column titles and the total. Five
    // bands give 8 rows, with the total in row 7; an empty list still gives 3. fillPrizeRow relies
    // on this count.
    const int prizeRows = static_cast<int>(quizPrizeList.size()) + 3;
    switch (layout()) {
    case Layout::Themed:
        return themedItem(section) == ThemedItem::Prizes ? prizeRows : 1;
    case Layout::Prize:
        return section == 1 ? prizeRows : 1;
    case Layout::LeaderboardError:
        return 1;
    case Layout::Leaderboard:
        // An empty leaderboard gives this section no rows, while the column titles above it stay.
        return leaderboardSection(section, hasPodium()) == LeaderboardSection::Entries
            ? static_cast<int>(quizLeaderboardList.size())
            : 1;
    }
    return 0;
}

// Picks the height by the same layout and section tests as cellForRow; a new kind of row has to be
// added to both.
std::optional<double> RuvoQuizViewController::heightForRow(ui::TableView& tableView, ui::IndexPath indexPath)
{
    switch (layout()) {
    case Layout::Themed:
        switch (themedItem(indexPath.section)) {
        case ThemedItem::Banner:
            return kBannerRow;
        case ThemedItem::RulesImage:
            // Measured from the picture that applyGame fetched before it showed the table, not
            // from the one the cell loads, so the height is known before the cell has its picture.
            return imageRowHeight(tableView, ruleImage);
        case ThemedItem::Prizes:
            return kThemedPrizeTableRow;
        case ThemedItem::OtherImage:
            return imageRowHeight(tableView, otherImage);
        case ThemedItem::Unmatched:
            return kUnmatchedRow;
        }
        break;
    case Layout::Prize:
        return indexPath.section == 0 ? kPrizeRow : indexPath.section == 1 ? kPrizeTableRow : kDetailRow;
    case Layout::LeaderboardError:
        return kErrorRow;
    case Layout::Leaderboard:
        switch (leaderboardSection(indexPath.section, hasPodium())) {
        case LeaderboardSection::Image:
            return kLeaderboardImageRow;
        case LeaderboardSection::Tabs:
            return kTabsRow;
        case LeaderboardSection::Podium:
            return kPodiumRow;
        case LeaderboardSection::Heading:
        case LeaderboardSection::Entries:
            return kLeaderboardRow;
        }
        break;
    }
    return std::nullopt;
}

double RuvoQuizViewController::imageRowHeight(ui::TableView& tableView,
    const std::shared_ptr<const graphics::Image>& image) const
{
    // The picture fills the table's width at its own aspect ratio.
    if (!image || image->size().width <= 0 || image->size().height <= 0)
        return ui::TableView::kAutomaticDimension;
    // A table 375 wide and a picture of 750 by 400 give 375 / 750 * 400 = 200. The check above
    // keeps a zero width from being the divisor.
    return tableView.frame().size.width / image->size().width * image->size().height;
}

std::optional<double> RuvoQuizViewController::heightForHeader(ui::TableView&, int section)
{
    switch (layout()) {
    case Layout::Themed:
        return cellSpacingHeight;
    case Layout::Leaderboard:
        // Only the tabs are set apart from the banner picture above them; the other leaderboard
        // sections follow without a gap.
        return leaderboardSection(section, hasPodium()) == LeaderboardSection::Tabs ? cellSpacingHeight : 0;
    case Layout::Prize:
    case Layout::LeaderboardError:
        return 0;
    }
    return 0;
}

std::shared_ptr<ui::View> RuvoQuizViewController::viewForHeader(ui::TableView&, int)
{
    // A clear view leaves the header's height as a plain gap between sections.
    auto header = std::make_shared<ui::View>();
    header->setBackgroundColor(graphics::Color::clear());
    return header;
}

// Builds a row from the screen's current fields. When the table has no cell to give, the result is
// null and nothing is set, which for the first row also means that no countdown is asked for.
std::shared_ptr<ui::TableViewCell> RuvoQuizViewController::cellForRow(ui::TableView& tableView, ui::IndexPath indexPath)
{
    auto self = std::static_pointer_cast<RuvoQuizViewController>(shared_from_this());
    switch (layout()) {
    case Layout::Themed:
        switch (themedItem(indexPath.section)) {
        case ThemedItem::Banner: {
            auto cell = tableView.dequeue<RuvoQuizBannerCell>("RuvoQuizBannerCell", indexPath);
            if (cell) {
                loadImage(cell->quizMainImg, bannerUrl, kScaleToFill);
                cell->quizTitle->setText(quizTitle);
                showNoCountdown(*cell->quizTime);
                // Each build of this row restarts the timer, so a reload of the table also renews
                // the countdown. getDiff then looks for this cell at section 0, row 0 and writes
                // the time into its label.
                requestCountdown();
            }
            return cell;
        }
        case ThemedItem::Prizes: {
            auto cell = tableView.dequeue<RuvoQuizPrizeRankingCell>("RuvoQuizPrizeRankingCell", indexPath);
            if (cell)
                fillPrizeRow(*cell, indexPath.row, "Today's Rewards", "Points");
            return cell;
        }
        case ThemedItem::OtherImage:
            return imageRow(tableView, indexPath, otherImageUrl);
        case ThemedItem::RulesImage:
        // A section no priority names repeats the rules picture, but at the fixed 44 height, and a
        // tap on it opens nothing.
        case ThemedItem::Unmatched:
            return imageRow(tableView, indexPath, ruleUrl);
        }
        break;
    case Layout::Prize:
        if (indexPath.section == 0) {
            auto cell = tableView.dequeue<RuvoQuizPrizeCell>("RuvoQuizPrizeCell", indexPath);
            if (cell) {
                loadImage(cell->quizMainImg, bannerUrl, kScaleToFill);
                cell->quizTitle->setText(quizTitle);
                showNoCountdown(*cell->quizTime);
                // The tap stops the countdown before it changes the tab, since the leaderboard
                // layouts have no label for it to write to.
                cell->leaderboardBtn->addTarget(self, &RuvoQuizViewController::leaderboardBtn,
                    ui::ControlEvent::TouchUpInside);
                // The default theme's counterpart of the banner row: getDiff expects a
                // RuvoQuizPrizeCell here and finds no label in any other cell.
                requestCountdown();
            }
            return cell;
        }
        if (indexPath.section == 1) {
            auto cell = tableView.dequeue<RuvoQuizPrizeRankingCell>("RuvoQuizPrizeRankingCell", indexPath);
            if (cell)
                fillPrizeRow(*cell, indexPath.row, "Rankings", "Cash");
            return cell;
        }
        if (auto cell = tableView.dequeue<RuvoQuizPrizeDetailCell>("RuvoQuizPrizeDetailCell", indexPath)) {
            cell->txtView->setAttributedText(RuvoUtility::htmlAttributedText(quizPrizeDetail));
            return cell;
        }
        break;
    case Layout::LeaderboardError:
        if (auto cell = tableView.dequeue<RuvoQuizLeaderboardErrorCell>("RuvoQuizLeaderboardErrorCell", indexPath)) {
            loadImage(cell->quizMainImg, bannerUrl, kScaleToFill);
            cell->errorMsg->setText(leaderboardErrorMsg);
            // This button leads back from the error. prizeBtn leaves the message in place, and
            // layout() passes over it once the tab is "Prize".
            cell->prizeBtn->addTarget(self, &RuvoQuizViewController::prizeBtn, ui::ControlEvent::TouchUpInside);
            return cell;
        }
        break;
    case Layout::Leaderboard:
        return leaderboardRow(tableView, indexPath);
    }
    return nullptr;
}

// Serves the themed pictures and the leaderboard's banner alike. It sets the picture only; the
// height comes from heightForRow, which must know the same section.
std::shared_ptr<ui::TableViewCell> RuvoQuizViewController::imageRow(ui::TableView& tableView, ui::IndexPath indexPath,
    const std::string& address)
{
    auto cell = tableView.dequeue<RuvoQuizLeaderboardImgCell>("RuvoQuizLeaderboardImgCell", indexPath);
    if (cell)
        loadImage(cell->quizMainImg, address, kScaleToFill);
    return cell;
}

std::shared_ptr<ui::TableViewCell> RuvoQuizViewController::leaderboardRow(ui::TableView& tableView,
    ui::IndexPath indexPath)
{
    switch (leaderboardSection(indexPath.section, hasPodium())) {
    case LeaderboardSection::Image:
        return imageRow(tableView, indexPath, bannerUrl);
    case LeaderboardSection::Tabs: {
        auto cell = tableView.dequeue<RuvoQuizLeaderboardButtonsCell>("RuvoQuizLeaderboardButtonsCell", indexPath);
        if (cell) {
            cell->prizeBtn->addTarget(std::static_pointer_cast<RuvoQuizViewController>(shared_from_this()),
                &RuvoQuizViewController::prizeBtn, ui::ControlEvent::TouchUpInside);
        }
        return cell;
    }
    case LeaderboardSection::Podium: {
        auto cell = tableView.dequeue<RuvoQuizWinnerCell>("RuvoQuizWinnerCell", indexPath);
        // Gets the whole list; this section exists only when hasPodium() holds, so at least three
        // entries are there.
        if (cell)
            cell->showTopThree(quizLeaderboardList);
        return cell;
    }
    case LeaderboardSection::Heading:
    case LeaderboardSection::Entries:
        break;
    }
    // The column titles and the entries share one cell: each row sets all it shows.
    auto cell = tableView.dequeue<RuvoQuizWinnerHeadingCell>("RuvoQuizWinnerHeadingCell", indexPath);
    if (!cell)
        return cell;
    const auto row = static_cast<std::size_t>(indexPath.row);
    // Row 0 of the entries is entry 0, so the three on the podium are listed here again.
    if (leaderboardSection(indexPath.section, hasPodium()) == LeaderboardSection::Heading)
        cell->showColumnTitles();
    else if (indexPath.row >= 0 && row < quizLeaderboardList.size())
        cell->showEntry(quizLeaderboardList[row]);
    return cell;
}

// Lays out one prize table for both themes, which differ in heading and column title only. With
// two bands, row 0 is the heading, 1 the column titles, 2 and 3 the bands, and 4 the total.
void RuvoQuizViewController::fillPrizeRow(RuvoQuizPrizeRankingCell& cell, int row, const char* heading,
    const char* columnTitle) const
{
    const int bands = static_cast<int>(quizPrizeList.size());
    // Set back to white first, because a reused cell may still have the grey of a band row.
    cell.bgView->setBackgroundColor(graphics::Color::white());
    if (row == 0) {
        cell.showHeading(heading);
    } else if (row == 1) {
        cell.showColumns("Rank", columnTitle);
    } else if (row - 2 < bands) {
        const auto& band = quizPrizeList[static_cast<std::size_t>(row - 2)];
        cell.bgView->setBackgroundColor(RuvoUtility::colorFromHex("#f7f7f7"));
        cell.showColumns(rankText(band), prizeText(band));
    } else {
        // The total is the reply's own figure, not a sum over the bands.
        cell.showTotal("Total Prize Pool:", "Upto " + std::to_string(totalPrize));
    }
}

// Limits links to sections 1 to 3. Without the lower bound, a priority left at 0 would match the
// banner's section and make the banner open a link.
void RuvoQuizViewController::didSelectRow(ui::TableView& tableView, ui::IndexPath indexPath)
{
    // Done before the layout test, so that a tapped row loses its highlight in every layout.
    tableView.deselectRow(indexPath, true);
    // Only the themed layout's pictures lead anywhere.
    if (layout() != Layout::Themed || indexPath.section < 1 || indexPath.section > 3)
        return;
    if (rulesPriority == indexPath.section)
        openLink(ruleImageDeepLink);
    else if (otherImagePriority == indexPath.section)
        openLink(otherImageDeepLink);
}

void RuvoQuizViewController::openLink(const std::string& link)
{
    // The web page loads web addresses only; any other link, a scheme the
    // host registered included, is one of the app's own actions.
    const auto url = net::URL::parse(link);
    if (url && url->isWebAddress()) {
        // The lambda holds link by reference, so it has to run before openLink returns.
        ScreenPresenter::pushNibFromScreen<RuvoQuizWebVC>(navigationController(), "RuvoQuizWebVC", true,
            [&link](RuvoQuizWebVC& page) { page.urlToOpen = link; });
        return;
    }
    // A link that does not parse as a URL comes here too.
    RuvoUtility::routeDeepLink(link);
}

} // namespace ruvo
