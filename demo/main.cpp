// ruvo-demo: a host application that drives the SDK.
//   ruvo-demo [--data DIR]     starts the local sandbox on DIR's sample data
//   ruvo-demo --base-url URL   drives the server at URL instead
// The settings file named by RUVO_SETTINGS supplies the app-data key and IV;
// the partner token comes from the environment variable RUVO_PARTNER_TOKEN.

#include "platform/dispatch/RunLoop.h"
#include "platform/net/URLSession.h"
#include "platform/ui/ActivityViewController.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/CollectionViewCell.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Describe.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/Touch.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"
#include "sandbox/SandboxServer.h"

#include <ruvo/Ruvo.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Options {
    std::string dataFolder = RUVO_SANDBOX_DATA_DIR;
    std::optional<std::string> baseURL;
};

std::optional<Options> parseOptions(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string flag = argv[i];
        if (i + 1 >= argc)
            return std::nullopt;
        std::string value = argv[++i];
        if (flag == "--data")
            options.dataFolder = value;
        else if (flag == "--base-url")
            options.baseURL = value;
        else
            return std::nullopt;
    }
    return options;
}

void printConfiguration()
{
    auto& ruvo = ruvo::Ruvo::sharedInstance();
    auto line = [](const char* name, const std::string& value) { std::printf("%-26s %s\n", name, value.c_str()); };
    auto optional = [&](const char* name, const std::optional<std::string>& value) {
        line(name, value ? "\"" + *value + "\"" : "(none)");
    };
    std::puts("SDK configuration");
    line("framework version", ruvo.getFrameworkVersion());
    // The partner token is a credential: only whether there is one.
    line("RUVO_PARTNER_TOKEN", ruvo::Ruvo::RUVO_PARTNER_TOKEN.get().empty() ? "(not set)" : "(set)");
    line("ENVIRONMENT", ruvo::Ruvo::ENVIRONMENT.get());
    line("MAIN_URL", ruvo::Ruvo::MAIN_URL.get());
    line("RUVO_CLIENT_BASE_STAGE_URL", ruvo::Ruvo::RUVO_CLIENT_BASE_STAGE_URL.get());
    line("PACKAGE_NAME", ruvo.getPackage());
    line("SEGMENT_ID", ruvo.getSegmentId());
    line("RUVO_COLOR_PRIMARY", ruvo::Ruvo::RUVO_COLOR_PRIMARY.get());
    line("RUVO_COLOR_PRIMARY_DARK", ruvo::Ruvo::RUVO_COLOR_PRIMARY_DARK.get());
    line("RUVO_REFERRAL_CODE", ruvo.getReferralCode());
    optional("RUVO_USER_NAME", ruvo::Ruvo::RUVO_USER_NAME.get());
    line("LABEL_TEXT", ruvo::Ruvo::LABEL_TEXT.get());
    line("CHECK_BACK_CLICK", ruvo::Ruvo::CHECK_BACK_CLICK.get());
}

// Runs one operation and waits for its completion, which arrives on the URL
// session's queue; false when none comes in time.
bool await(const std::function<void(ruvo::Completion)>& operation)
{
    auto outcome = std::make_shared<std::promise<bool>>();
    auto future = outcome->get_future();
    operation([outcome](bool success) { outcome->set_value(success); });
    if (future.wait_for(std::chrono::seconds(90)) != std::future_status::ready)
        return false;
    return future.get();
}

// Runs the main loop until what the screens asked for so far (replies,
// pictures) has come back and its work on the main queue is done.
void settle()
{
    auto& loop = ruvo::dispatch::RunLoop::main();
    auto& session = ruvo::net::URLSession::shared();
    for (int round = 0; round < 10; ++round) {
        loop.runUntil([&] { return session.isIdle(); }, 10);
        loop.runUntilIdle();
        if (session.isIdle())
            return;
    }
}

// Identifies a demo user, names them and reports one event, each outcome on its own line.
void identifyDemoUser()
{
    auto& ruvo = ruvo::Ruvo::sharedInstance();
    auto line = [](const char* name, bool success) { std::printf("%-26s %s\n", name, success ? "true" : "false"); };
    std::puts("Demo user \"demo-user-1\", named \"Demo User\"");
    line("setUser", await([&](ruvo::Completion done) { ruvo.setUser("demo-user-1", done); }));
    line("setUserName", await([&](ruvo::Completion done) { ruvo.setUserName("Demo User", done); }));
    line("sendEvent", await([&](ruvo::Completion done) { ruvo.sendEvent("demo_started", "1", done); }));
}

// Data getters ------------------------------------------------------------

std::string shown(bool flag)
{
    return flag ? "true" : "false";
}

std::string shown(std::int64_t number)
{
    return std::to_string(number);
}

std::string shown(const std::string& text)
{
    return nlohmann::json(text).dump();
}

template <typename T>
std::string shown(const std::vector<T>& list)
{
    std::string result = "[";
    for (const auto& element : list)
        result += (result.size() > 1 ? ", " : "") + shown(element);
    return result + "]";
}

// A callback's arguments as the host received them: "(true, [5, 2])".
template <typename... A>
std::string shownArguments(const A&... arguments)
{
    std::string result;
    ((result += (result.empty() ? "(" : ", ") + shown(arguments)), ...);
    return result + ")";
}

// Calls the ten data getters at once and prints what each called back with,
// in a fixed order; each calls back once, at the latest after the request's
// time-out.
void printDataGetters()
{
    struct Results {
        std::mutex mutex;
        std::condition_variable arrived;
        std::vector<std::pair<std::string, std::optional<std::string>>> lines;
    };
    auto results = std::make_shared<Results>();
    // A callback that fills the next line, labelled `label`.
    auto line = [&results](const char* label) {
        results->lines.emplace_back(label, std::nullopt);
        return [results, slot = results->lines.size() - 1](const auto&... arguments) {
            auto text = shownArguments(arguments...);
            std::lock_guard lock(results->mutex);
            results->lines[slot].second = std::move(text);
            results->arrived.notify_all();
        };
    };

    auto& ruvo = ruvo::Ruvo::sharedInstance();
    std::puts("Data getters (referral code AB12CD, offer 12, leaderboard weekly, wallet Coins)");
    {
        // The callbacks fill their lines only once every line exists.
        std::lock_guard lock(results->mutex);
        ruvo.verifyReferralCode("AB12CD", line("verifyReferralCode"));
        ruvo.getShareData(line("getShareData"));
        ruvo.getShareData(12, line("getShareData offerId"));
        ruvo.getReferralCount(line("getReferralCount"));
        ruvo.getScratchCardCount(line("getScratchCardCount"));
        ruvo.getPreviousLeaderboardWinners("weekly", line("getPreviousLeaderboardWinners"));
        ruvo.getLeaderboardParticipants("weekly", line("getLeaderboardParticipants"));
        ruvo.getWalletBalance("Coins", line("getWalletBalance"));
        ruvo.getReferrerDetails(line("getReferrerDetails"));
        ruvo.getOffersCount(line("getOffersCount"));
    }

    std::unique_lock lock(results->mutex);
    results->arrived.wait_for(lock, std::chrono::seconds(65), [&] {
        for (const auto& [label, text] : results->lines) {
            if (!text)
                return false;
        }
        return true;
    });
    for (const auto& [label, text] : results->lines)
        std::printf("%-30s %s\n", label.c_str(), text.value_or("(no callback)").c_str());
}

// Offers page --------------------------------------------------------------

// Opens the offers list on a window of the demo's own, as a host would, lets
// its replies arrive and prints the screen.
void printOffersPage()
{
    namespace ui = ruvo::ui;
    auto window = std::make_shared<ui::Window>();
    auto navigation = ui::NavigationController::withRoot(std::make_shared<ui::ViewController>());
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    ruvo::Ruvo::sharedInstance().openRuvoOffersPage(navigation);
    auto screen = navigation->topViewController();
    auto view = screen->view();
    // The app info (or its failure), then the wallet behind it, the header's
    // level picture and the cards' pictures.
    settle();
    std::puts("Offers page");
    std::fputs(ui::describe(*view).c_str(), stdout);
}

// Offers journey -----------------------------------------------------------

void printScreen(const char* title, ruvo::ui::View& view)
{
    std::puts(title);
    std::fputs(ruvo::ui::describe(view).c_str(), stdout);
}

// The section of the first offers card whose description holds `text`,
// scrolled on screen, or -1.
int cardShowing(ruvo::ui::TableView& table, const std::string& text)
{
    for (int section = 0; section < table.numberOfSections(); ++section) {
        table.scrollToRow({ section, 0 }, ruvo::ui::TableView::ScrollPosition::None, false);
        auto cell = table.cellForRow({ section, 0 });
        if (cell && ruvo::ui::describe(*cell).find(text) != std::string::npos) {
            ruvo::ui::scrollIntoView(cell);
            return section;
        }
    }
    return -1;
}

// Goes on from the offers page as a user would: checks in, opens the
// check-in's detail and comes back, then opens the weekly challenge and lets
// its countdown run, printing each screen. A step whose screen or card is not
// there (a server without the sample data) ends the journey with a line.
void walkOffersJourney()
{
    namespace ui = ruvo::ui;
    auto& loop = ruvo::dispatch::RunLoop::main();
    auto window = ui::Application::shared().keyWindow();
    auto navigation = std::dynamic_pointer_cast<ui::NavigationController>(window->rootViewController());
    auto list = navigation->topViewController();
    auto listView = list->view();
    auto table = listView->find<ui::TableView>("offerListView");
    auto loader = listView->find("loaderLbl");

    const int checkin = table ? cardShowing(*table, "Daily check-in") : -1;
    if (checkin >= 0)
        table->scrollToRow({ checkin, 0 }, ui::TableView::ScrollPosition::None, false);
    auto checkinCell = checkin >= 0 ? table->cellForRow({ checkin, 0 }) : nullptr;
    if (!checkinCell || !ui::tap(checkinCell->find("checkInBtn"))) {
        std::puts("Offers journey: no check-in card to check in on");
        return;
    }
    // The list reloads once the server has the check-in.
    loop.runUntil([&] {
        auto cell = table->cellForRow({ checkin, 0 });
        auto caption = cell ? cell->find<ui::Label>("checkinBtn") : nullptr;
        return caption && caption->text() == "CHECKED IN";
    }, 30);
    printScreen("Offers page after the check-in", *listView);

    // The card opens from its title: the days fill its middle.
    table->scrollToRow({ checkin, 0 }, ui::TableView::ScrollPosition::None, false);
    if (auto card = table->cellForRow({ checkin, 0 }); card && ui::scrollIntoView(card))
        ui::tap(card, card->find("checkinTitle")->center());
    auto detail = navigation->topViewController();
    // Its banner follows.
    settle();
    printScreen("Check-in detail", *detail->view());
    ui::tap(detail->view()->find("backBtn"));
    loop.runUntil([&] { return navigation->topViewController() == list && loader->isHidden(); }, 30);
    std::puts("Back on the offers page");

    // The first banner card of the sample data.
    const int challenge = cardShowing(*table, "RuvoQuizLeaderboardImgCell");
    if (challenge >= 0)
        table->scrollToRow({ challenge, 0 }, ui::TableView::ScrollPosition::None, false);
    if (challenge < 0 || !table->select({ challenge, 0 })) {
        std::puts("Offers journey: no weekly challenge to open");
        return;
    }
    auto daily = navigation->topViewController();
    // A few ticks of the countdown.
    loop.runUntil([] { return false; }, 2);
    printScreen("Daily offer", *daily->view());
}

// Stamps page ---------------------------------------------------------------

// Opens the stamps page on the host's navigation controller, prints it (the
// rules row at the end of its table too), then taps the request button and
// prints the share sheet it brings up.
void printStampsPage()
{
    namespace ui = ruvo::ui;
    auto window = ui::Application::shared().keyWindow();
    auto navigation = std::dynamic_pointer_cast<ui::NavigationController>(window ? window->rootViewController() : nullptr);
    if (!navigation) {
        std::puts("Stamps: no navigation controller");
        return;
    }
    ruvo::Ruvo::sharedInstance().openRuvoStampsPage(navigation);
    auto screen = navigation->topViewController();
    auto view = screen->view();
    auto table = view->find<ui::TableView>("stampView");
    // The campaigns and the stamps' pictures.
    settle();
    printScreen("Stamps", *view);
    if (!table || table->numberOfSections() < 5)
        return;
    table->scrollToRow({ 4, 0 }, ui::TableView::ScrollPosition::Bottom, false);
    if (auto rules = table->cellForRow({ 4, 0 }))
        printScreen("Stamps rules", *rules);

    table->scrollToRow({ 0, 0 }, ui::TableView::ScrollPosition::Top, false);
    auto stamps = table->cellForRow({ 0, 0 });
    if (!stamps || !ui::tap(stamps->find("requestBtn"))) {
        std::puts("Stamps: no request button");
        return;
    }
    settle();
    if (auto sheet = screen->presentedViewController())
        printScreen("Stamp request share sheet", *sheet->view());
    else
        std::puts("Stamps: no share sheet");
}

// Referrals -----------------------------------------------------------------

// Waits for the share sheet over the stack and prints its one item; then
// closes it.
void printShareSheet(const char* title, ruvo::ui::NavigationController& navigation)
{
    namespace ui = ruvo::ui;
    auto& loop = ruvo::dispatch::RunLoop::main();
    std::shared_ptr<ui::ActivityViewController> sheet;
    auto look = [&] {
        sheet = std::dynamic_pointer_cast<ui::ActivityViewController>(navigation.presentedViewController());
        return sheet != nullptr;
    };
    // The generating alert goes when the reply comes; the sheet may follow a moment later.
    loop.runUntil([&] { return look() || !navigation.presentedViewController(); }, 10);
    loop.runUntil(look, 1);
    if (!sheet || sheet->items().empty()) {
        std::printf("%s: no share sheet\n", title);
        return;
    }
    std::printf("%s: %s\n", title, sheet->items().front().value.c_str());
    navigation.dismiss(false);
}

// The referral screens: the custom invite-and-earn screen and its share, the
// gamified and the invite-and-earn cards of the offers list, the referral
// history and the invite details with a channel's share, and the
// invite-and-earn detail opened by its offer id.
void walkReferrals()
{
    namespace ui = ruvo::ui;
    auto& loop = ruvo::dispatch::RunLoop::main();
    auto& sdk = ruvo::Ruvo::sharedInstance();
    auto window = ui::Application::shared().keyWindow();
    auto navigation = std::dynamic_pointer_cast<ui::NavigationController>(window->rootViewController());
    // Back to the offers list, which the earlier walk opened over the root.
    const auto& stack = navigation->viewControllers();
    auto list = stack.size() > 1 ? stack[1] : stack.front();
    // The list loads again each time it appears.
    auto listLoader = list->view()->find("loaderLbl");
    auto backToList = [&] {
        navigation->popToViewController(list, false);
        loop.runUntil([&] { return !listLoader || listLoader->isHidden(); }, 20);
    };
    backToList();
    auto pushedOver = [&](const std::shared_ptr<ui::ViewController>& below) {
        loop.runUntil([&] { return navigation->topViewController() != below; }, 10);
        return navigation->topViewController();
    };

    sdk.openRuvoCustomInviteAndEarnVC(42, "#FF0000");
    auto custom = pushedOver(list);
    settle();
    printScreen("Custom invite and earn", *custom->view());
    ui::tap(custom->view()->find("referNow"));
    printShareSheet("Custom invite share", *navigation);
    backToList();

    auto table = list->view()->find<ui::TableView>("offerListView");
    const int leagues = table ? cardShowing(*table, "Referral leagues") : -1;
    if (leagues >= 0 && table->select({ leagues, 0 })) {
        auto gamified = navigation->topViewController();
        settle();
        printScreen("Referral leagues", *gamified->view());
        backToList();
    } else {
        std::puts("Referrals: no gamified offer to open");
    }

    sdk.openRuvoReferralHistoryPage(navigation);
    auto history = navigation->topViewController();
    settle();
    printScreen("Referral history", *history->view());
    backToList();

    sdk.openInviteDetailsPage(12);
    auto details = pushedOver(list);
    settle();
    printScreen("Invite details", *details->view());
    auto detailsTable = details->view()->find<ui::TableView>("inviteAndEarnDetailsListView");
    if (detailsTable && detailsTable->numberOfRows(1) > 0) {
        detailsTable->scrollToRow({ 1, 0 }, ui::TableView::ScrollPosition::Top, false);
        auto channels = detailsTable->cellForRow({ 1, 0 });
        auto grid = channels ? channels->find<ui::CollectionView>("collectionView") : nullptr;
        auto item = grid ? grid->cellForItem({ 0, 0 }) : nullptr;
        if (item && ui::tap(item->find("title")))
            printShareSheet("Invite details share", *navigation);
    }
    backToList();

    const int invite = table ? cardShowing(*table, "Invite friends, earn coins") : -1;
    if (invite >= 0 && table->select({ invite, 0 })) {
        auto detail = navigation->topViewController();
        settle();
        printScreen("Invite and earn", *detail->view());
        backToList();
    } else {
        std::puts("Referrals: no invite-and-earn offer to open");
    }

    sdk.openInviteAndEarnPage(57);
    auto byId = pushedOver(list);
    settle();
    printScreen("Invite and earn, offer 57", *byId->view());
    backToList();
}

// Rewards -------------------------------------------------------------------

// Scratches the card that `panel` shows from its corner across most of it,
// as a finger would, and lifts the finger.
void scratchCard(ruvo::ui::View& panel)
{
    namespace ui = ruvo::ui;
    auto card = panel.find("scratchCard");
    if (!card || !ui::touch(card, ui::TouchPhase::Began, { { 0, 0 } }))
        return;
    ui::touch(card, ui::TouchPhase::Moved, { { 200, 200 } });
    // The card measures the scratched box as it redraws.
    ruvo::dispatch::RunLoop::main().runUntilIdle();
    ui::touch(card, ui::TouchPhase::Ended, { { 200, 200 } });
}

// Opens the rewards page over the offers journey and prints it; then, as a
// user would, takes the quiz of its locked card and comes back to that card
// unlocked, scratches it to a voucher, scratches the card with a logo to its
// reward, and shares the referral code.
void walkRewards()
{
    namespace ui = ruvo::ui;
    auto navigation = std::dynamic_pointer_cast<ui::NavigationController>(
        ui::Application::shared().keyWindow()->rootViewController());
    ruvo::Ruvo::sharedInstance().openRuvoRewardsPage(navigation);
    auto rewards = navigation->topViewController();
    auto view = rewards->view();
    auto grid = view->find<ui::CollectionView>("rewardsView");
    // The first page, the wallet behind it and the pictures.
    settle();
    if (!grid || grid->numberOfItems(0) == 0) {
        std::puts("Rewards: no cards");
        return;
    }
    printScreen("Rewards page", *view);

    auto locked = view->find("lockedDetail");
    auto unlocked = view->find("unlockedDetail");
    auto reward = view->find("rewardDetail");
    if (!grid->select({ 0, 0 }) || locked->isHidden() || !ui::tap(view->find("takeQuiz"))) {
        std::puts("Rewards: no locked card to unlock");
        return;
    }
    settle();
    std::printf("Rewards: the unlock quiz %s\n", navigation->topViewController()->className().c_str());
    navigation->popToViewController(rewards, false);
    // The reload finds the card unlocked and opens it to scratch.
    settle();
    printScreen("Rewards scratch panel", *unlocked);

    scratchCard(*unlocked);
    settle();
    if (rewards->children().empty()) {
        std::puts("Rewards: no voucher");
        return;
    }
    auto voucher = rewards->children().front();
    printScreen("Rewards voucher", *voucher->view());
    ui::tap(voucher->view()->find("closeBtn"));

    const bool opened = grid->numberOfItems(0) > 1 && grid->select({ 0, 1 });
    // The tap starts the card over on the next turn.
    settle();
    if (!opened || unlocked->isHidden()) {
        std::puts("Rewards: no card to scratch");
        return;
    }
    scratchCard(*unlocked);
    // The reply, its picture and the reload.
    settle();
    printScreen("Rewards reward panel", *reward);
    ui::tap(reward->find("rewardCloseBtn"));

    ui::tap(view->find("shareBtn"));
    printShareSheet("Rewards share", *navigation);
}

// Quiz ----------------------------------------------------------------------

// Plays the quiz of the question screen on top as a user would: prints its
// first question, answers every question with its first option, sends the
// answers and prints the result screen; false when no result came.
bool playQuiz(ruvo::ui::NavigationController& navigation)
{
    namespace ui = ruvo::ui;
    auto& loop = ruvo::dispatch::RunLoop::main();
    auto quiz = navigation.topViewController();
    auto view = quiz->view();
    auto loader = view->find("loaderLbl");
    auto table = view->find<ui::TableView>("questionView");
    auto submit = view->find<ui::Button>("submitBtn");
    auto count = view->find<ui::Label>("questionCount");
    loop.runUntil([&] { return loader->isHidden(); }, 30);
    if (!table || table->numberOfSections() == 0) {
        std::puts("Quiz: no question to play");
        return false;
    }
    // The clock's first tick.
    auto clock = view->find<ui::Label>("timerTxt");
    const auto unset = clock ? clock->text() : "";
    loop.runUntil([&] { return !clock || clock->text() != unset; }, 2);
    printScreen("Quiz question", *view);

    std::string answered;
    // One question at a time, until the result covers the quiz.
    for (int question = 0; question < 100 && navigation.topViewController() == quiz; ++question) {
        const auto before = count->text();
        if (table->numberOfRows(0) > 0 && table->select({ 0, 0 }))
            answered += (answered.empty() ? "" : ", ") + before;
        ui::tap(submit);
        loop.runUntil([&] { return count->text() != before || navigation.topViewController() != quiz; }, 30);
        // The slide of the next question.
        loop.runUntil([] { return false; }, 0.1);
    }
    std::printf("Quiz answered with the first option: %s\n", answered.c_str());
    if (navigation.topViewController() == quiz) {
        std::puts("Quiz: no result screen");
        return false;
    }
    printScreen("Quiz result", *navigation.topViewController()->view());
    return true;
}

// Prints the quiz history on top, then opens its first quiz that is not live
// and prints that quiz's leaderboard.
void walkQuizHistory(ruvo::ui::NavigationController& navigation)
{
    namespace ui = ruvo::ui;
    auto& loop = ruvo::dispatch::RunLoop::main();
    auto historyView = navigation.topViewController()->view();
    auto loader = historyView->find("loaderLbl");
    loop.runUntil([&] { return loader->isHidden(); }, 20);
    printScreen("Quiz history", *historyView);

    auto table = historyView->find<ui::TableView>("quizHistoryListView");
    int past = -1;
    for (int row = 0; table && past < 0 && row < table->numberOfRows(0); ++row) {
        table->scrollToRow({ 0, row }, ui::TableView::ScrollPosition::None, false);
        auto cell = table->cellForRow({ 0, row });
        auto mark = cell ? cell->find("liveLbl") : nullptr;
        if (mark && mark->isHidden())
            past = row;
    }
    if (past < 0 || !table->select({ 0, past })) {
        std::puts("Quiz history: no past quiz to open");
        return;
    }
    auto detail = navigation.topViewController();
    auto detailLoader = detail->view()->find("loaderLbl");
    loop.runUntil([&] { return detailLoader && detailLoader->isHidden(); }, 20);
    printScreen("Quiz leaderboard", *detail->view());
}

// The quiz journey: the quiz list, the home of its first (live) quiz, the
// quiz played to its result, the result's way back to the home's
// leaderboard, the home's history and a past quiz's leaderboard.
void walkQuizJourney()
{
    namespace ui = ruvo::ui;
    auto& loop = ruvo::dispatch::RunLoop::main();
    auto window = ui::Application::shared().keyWindow();
    auto navigation = window ? std::dynamic_pointer_cast<ui::NavigationController>(window->rootViewController()) : nullptr;
    if (!navigation) {
        std::puts("Quiz: no navigation controller to open it on");
        return;
    }
    ruvo::Ruvo::sharedInstance().openRuvoQuizListPage(navigation);
    auto list = navigation->topViewController();
    auto listLoader = list->view()->find("loaderLbl");
    auto cards = list->view()->find<ui::TableView>("quizListView");
    loop.runUntil([&] { return listLoader->isHidden(); }, 20);
    auto first = cards && cards->numberOfSections() > 0 ? cards->cellForRow({ 0, 0 }) : nullptr;
    auto countdown = first ? first->find<ui::Label>("quizTime") : nullptr;
    // The cards' pictures and their countdowns' first tick.
    loop.runUntil([&] { return countdown && countdown->text().starts_with("Ends in: "); }, 3);
    printScreen("Quiz list", *list->view());
    if (!first || !ui::tap(first->find("playBtn"))) {
        std::puts("Quiz list: no quiz to open");
        return;
    }

    auto home = navigation->topViewController();
    auto homeLoader = home->view()->find("loaderLbl");
    loop.runUntil([&] { return homeLoader->isHidden(); }, 20);
    auto homeTable = home->view()->find<ui::TableView>("quizView");
    loop.runUntil([] { return false; }, 0.7);
    printScreen("Quiz home", *home->view());
    if (!ui::tap(home->view()->find("playQuizBtn")) || navigation->topViewController() == home) {
        std::puts("Quiz home: the quiz did not open");
        return;
    }
    if (!playQuiz(*navigation))
        return;

    ui::tap(navigation->topViewController()->view()->find("leaderboardBtn"));
    loop.runUntil([&] {
        auto tabs = homeTable->numberOfSections() > 1 ? homeTable->cellForRow({ 1, 0 }) : nullptr;
        return tabs && tabs->className() == "RuvoQuizLeaderboardButtonsCell";
    }, 20);
    auto banner = homeTable->numberOfSections() > 0 ? homeTable->cellForRow({ 0, 0 }) : nullptr;
    auto bannerImage = banner ? banner->find<ui::ImageView>("quizMainImg") : nullptr;
    loop.runUntil([&] { return !bannerImage || bannerImage->image(); }, 3);
    printScreen("Quiz home, Leaderboard tab", *home->view());

    ui::tap(home->view()->find("historyBtn"));
    walkQuizHistory(*navigation);
}

// Wallet -------------------------------------------------------------------

// Opens the wallet page over the offers, prints it, then the transactions of
// its first card once the logs are there, the redemption screen of the cash
// card with its prefilled form, and the gift cards of the first card's
// currency: the list, the pop-up of the first card and its detail with the
// terms opened.
void walkWallet()
{
    namespace ui = ruvo::ui;
    auto& loop = ruvo::dispatch::RunLoop::main();
    auto window = ui::Application::shared().keyWindow();
    auto navigation = std::dynamic_pointer_cast<ui::NavigationController>(window->rootViewController());
    ruvo::Ruvo::sharedInstance().openRuvoWalletPage(navigation);
    auto wallet = navigation->topViewController();
    auto walletView = wallet->view();
    auto loader = walletView->find("loaderLbl");
    loop.runUntil([&] { return loader->isHidden(); }, 30);
    // The currency icons.
    settle();
    printScreen("Wallet page", *walletView);

    auto table = walletView->find<ui::TableView>("walletListView");
    auto first = table ? table->cellForRow({ 0, 0 }) : nullptr;
    if (!first || !ui::tap(first->find("transactions"))) {
        std::puts("Wallet: no card to list the transactions of");
        return;
    }
    auto transactions = navigation->topViewController();
    auto rows = transactions->view()->find<ui::TableView>("transactionsListView");
    loop.runUntil([&] { return rows && rows->numberOfSections() > 0 && rows->numberOfRows(0) > 0; }, 30);
    settle();
    printScreen("Transactions", *transactions->view());
    ui::tap(transactions->view()->find("backBtn"));

    const int cash = cardShowing(*table, "Send your cash to your bank account");
    auto cashCell = cash >= 0 ? table->cellForRow({ cash, 0 }) : nullptr;
    if (!cashCell || !ui::tap(cashCell->find("redeem"))) {
        std::puts("Wallet: no cash card to redeem");
        return;
    }
    printScreen("Redemption", *navigation->topViewController()->view());
    navigation->popToViewController(wallet, false);

    // The first card is the active currency's: its redeem opens the gift cards.
    if (!ui::tap(table->cellForRow({ 0, 0 })->find("redeem"))) {
        std::puts("Wallet: no gift cards to redeem for");
        return;
    }
    auto gifts = navigation->topViewController();
    auto giftsView = gifts->view();
    auto giftsLoader = giftsView->find("loaderLbl");
    loop.runUntil([&] { return giftsLoader->isHidden(); }, 30);
    settle();
    printScreen("Gift cards", *giftsView);

    auto cards = giftsView->find<ui::TableView>("giftCardListView");
    auto affordable = cards && cards->numberOfRows(0) > 0 ? cards->cellForRow({ 0, 0 }) : nullptr;
    if (!affordable || !ui::tap(affordable->find("currency"))) {
        std::puts("Wallet: no gift card to buy");
        return;
    }
    auto popUp = giftsView->find("buyGiftCard");
    printScreen("Gift card pop-up", *popUp);
    // The dim closes the pop-up, above it: the pop-up covers the dim's centre.
    ui::tap(giftsView->find("transparent"), { 10, popUp->frame().y() / 2 });

    cards->select({ 0, 0 });
    auto detail = navigation->topViewController();
    auto detailTable = detail->view()->find<ui::TableView>("cardDetailView");
    auto cardCell = detailTable ? detailTable->cellForRow({ 0, 0 }) : nullptr;
    if (cardCell)
        ui::tap(cardCell->find("downBtn"));
    settle();
    printScreen("Gift card detail", *detail->view());
}

// Games history -------------------------------------------------------------

// Opens the games history of the prize type "Coins" on the demo's window,
// prints it, then taps the rank of its first live tournament and prints the
// leaderboard overlay that opens.
void printGamesHistory()
{
    namespace ui = ruvo::ui;
    auto& loop = ruvo::dispatch::RunLoop::main();
    auto window = ui::Application::shared().keyWindow();
    auto navigation = std::dynamic_pointer_cast<ui::NavigationController>(window->rootViewController());
    ruvo::Ruvo::sharedInstance().openRuvoGameHistoryPage(navigation, "Coins");
    auto view = navigation->topViewController()->view();
    auto loader = view->find("loaderLbl");
    loop.runUntil([&] { return loader->isHidden(); }, 20);
    // The thumbnails follow.
    settle();
    printScreen("Games history", *view);

    auto table = view->find<ui::TableView>("historyListView");
    constexpr int liveRows = 1;
    auto firstLive = table && table->numberOfRows(liveRows) > 0 ? table->cellForRow({ liveRows, 0 }) : nullptr;
    if (!firstLive || !ui::tap(firstLive->find("yourRank"))) {
        std::puts("Games history: no live tournament to open");
        return;
    }
    printScreen("Games history leaderboard", *view->find("leaderboardView"));
}

// Tournament ----------------------------------------------------------------

// Opens the games list as a host would and, from it, the sample's first
// tournament; prints the detail once its first reply is shown, its
// leaderboard pop-up and the history it opens, then plays and prints the
// game screen, and leaves all of them.
void walkTournament()
{
    namespace ui = ruvo::ui;
    auto& loop = ruvo::dispatch::RunLoop::main();
    auto navigation = std::dynamic_pointer_cast<ui::NavigationController>(
        ui::Application::shared().keyWindow()->rootViewController());
    ruvo::Ruvo::sharedInstance().openRuvoGamesListPage(navigation, "Games");
    auto list = navigation->topViewController();
    auto listLoader = list->view()->find("loaderLbl");
    loop.runUntil([&] { return listLoader && listLoader->isHidden(); }, 20);
    auto cards = list->view()->find<ui::TableView>("gameListView");
    auto firstCard = cards && cards->numberOfSections() > 0 ? cards->cellForRow({ 0, 0 }) : nullptr;
    if (!firstCard || !ui::tap(firstCard->find("playBtn"))) {
        std::puts("Games list: no tournament to open");
        navigation->popViewController(false);
        return;
    }
    auto detail = navigation->topViewController();
    auto view = detail->view();
    auto loader = view->find("loaderLbl");
    loop.runUntil([&] { return loader->isHidden(); }, 20);
    // The banner follows.
    loop.runUntil([] { return false; }, 1);
    printScreen("Tournament detail", *view);

    // The user's rank on the card opens the leaderboard pop-up; the backdrop closes it.
    auto table = view->find<ui::TableView>("tournamentDetailViewList");
    auto card = table ? table->cellForRow({ 0, 0 }) : nullptr;
    if (card && ui::tap(card->find("yourRank"))) {
        auto board = view->find("leaderboardView");
        printScreen("Tournament leaderboard", *board);
        // Above the pop-up, which covers the backdrop's centre.
        ui::tap(view->find("transparentView"), { 10, board->frame().y() / 2 });
    }
    // The history icon opens the games history of the tournament's prize type.
    if (ui::tap(view->find("gamesHistoryImg"))) {
        auto history = navigation->topViewController();
        auto historyLoader = history->view()->find("loaderLbl");
        loop.runUntil([&] { return historyLoader && historyLoader->isHidden(); }, 20);
        printScreen("Tournament history", *history->view());
        navigation->popViewController(false);
        loop.runUntil([&] { return loader->isHidden(); }, 20);
    }

    if (!ui::tap(view->find("playBtn"))) {
        std::puts("Tournament: Play is off");
        navigation->popToViewController(list, false);
        navigation->popViewController(false);
        return;
    }
    // A granted play opens the game a second after the reply.
    loop.runUntil([&] { return navigation->topViewController() != detail; }, 20);
    printScreen("Tournament game", *navigation->topViewController()->view());
    navigation->popToViewController(list, false);
    navigation->popViewController(false);
}

// Bonanza ------------------------------------------------------------------

// Opens the bonanza contest as a host would, once the offers journey is
// done, and prints it with its card, prize bands, events and standing; then
// its leaderboard with the clock running, and the user's score history.
void walkBonanza()
{
    namespace ui = ruvo::ui;
    auto& loop = ruvo::dispatch::RunLoop::main();
    auto window = ui::Application::shared().keyWindow();
    auto navigation = std::dynamic_pointer_cast<ui::NavigationController>(window->rootViewController());
    ruvo::Ruvo::sharedInstance().openBonanzaPage();
    loop.runUntil([&] { return navigation->topViewController()->className() == "RuvoBonanzaVC"; }, 5);
    auto contest = navigation->topViewController();
    auto table = contest->view()->find<ui::TableView>("bonanzaListView");
    if (!table || contest->className() != "RuvoBonanzaVC") {
        std::puts("Bonanza: the contest did not open");
        return;
    }
    auto loader = contest->view()->find("loaderLbl");
    loop.runUntil([&] { return loader->isHidden(); }, 20);
    // The banner and the currency icon follow.
    settle();
    printScreen("Bonanza contest", *contest->view());
    if (table->numberOfSections() == 0)
        return;
    // The rows below the screen's fold.
    table->scrollToRow({ table->numberOfSections() - 1, 0 }, ui::TableView::ScrollPosition::Bottom, false);
    printScreen("Bonanza contest, scrolled down", *table);

    auto standing = table->cellForRow({ table->numberOfSections() - 1, 0 });
    if (!standing || !ui::tap(standing->find("leaderboard"))) {
        std::puts("Bonanza: no way to the leaderboard");
        return;
    }
    auto leaderboard = navigation->topViewController();
    auto leaderboardLoader = leaderboard->view()->find("loaderLbl");
    loop.runUntil([&] { return leaderboardLoader->isHidden(); }, 20);
    // Two ticks of the countdown.
    loop.runUntil([] { return false; }, 1.3);
    printScreen("Bonanza leaderboard", *leaderboard->view());

    if (!ui::tap(leaderboard->view()->find("historyBtn"))) {
        std::puts("Bonanza: no way to the score history");
        return;
    }
    auto history = navigation->topViewController();
    auto historyLoader = history->view()->find("loaderLbl");
    loop.runUntil([&] { return historyLoader->isHidden(); }, 20);
    printScreen("Bonanza score history", *history->view());
}

} // namespace

int main(int argc, char** argv)
{
    auto options = parseOptions(argc, argv);
    if (!options) {
        std::fputs("usage: ruvo-demo [--data DIR] [--base-url URL]\n", stderr);
        return 2;
    }
    if (!std::getenv("RUVO_SETTINGS"))
        std::fputs("ruvo-demo: RUVO_SETTINGS is not set: no app-data key and IV\n", stderr);

    const char* token = std::getenv("RUVO_PARTNER_TOKEN");
    std::unique_ptr<ruvo::sandbox::SandboxServer> sandbox;
    std::string baseURL;
    if (options->baseURL) {
        if (!token || !*token) {
            std::fputs("ruvo-demo: --base-url needs the partner token in RUVO_PARTNER_TOKEN\n", stderr);
            return 2;
        }
        baseURL = *options->baseURL;
    } else {
        sandbox = std::make_unique<ruvo::sandbox::SandboxServer>(
            ruvo::sandbox::SandboxServer::Options { .dataFolder = options->dataFolder });
        std::string error;
        if (!sandbox->start(&error)) {
            std::fprintf(stderr, "ruvo-demo: sandbox: %s\n", error.c_str());
            return 1;
        }
        baseURL = sandbox->baseURL();
        std::printf("sandbox serving %s on %s\n", options->dataFolder.c_str(), baseURL.c_str());
    }

    auto& ruvo = ruvo::Ruvo::sharedInstance();
    ruvo.setBaseStageRuvoDomain(baseURL);
    // The sandbox accepts any partner token.
    ruvo.initSDK(token && *token ? token : "sandbox-demo", ruvo.staging());
    printConfiguration();
    identifyDemoUser();
    printDataGetters();
    printOffersPage();
    walkOffersJourney();
    walkRewards();
    walkBonanza();
    walkQuizJourney();
    printGamesHistory();
    walkTournament();
    walkWallet();
    walkReferrals();
    printStampsPage();
    return 0;
}
