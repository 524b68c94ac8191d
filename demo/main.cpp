// ruvo-demo: a host application that drives the SDK.
//   ruvo-demo [--data DIR]     starts the local sandbox on DIR's sample data
//   ruvo-demo --base-url URL   drives the server at URL instead
//   --shots DIR                also writes a picture of each screen it prints
//   --check-layout             and prints what is wrong in its layout: cut
//                              or overlapping texts, views past the window's edge;
//                              the walk then ends with status 1
// The settings file named by RUVO_SETTINGS supplies the app-data key and IV;
// the partner token comes from the environment variable RUVO_PARTNER_TOKEN.

#include "sandbox/SandboxServer.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/dispatch/RunLoop.h>
#include <ruvo/platform/graphics/GraphicsContext.h>
#include <ruvo/platform/graphics/Image.h>
#include <ruvo/platform/graphics/ImageRenderer.h>
#include <ruvo/platform/net/URLRequest.h>
#include <ruvo/platform/net/URLSession.h>
#include <ruvo/platform/settings/Settings.h>
#include <ruvo/platform/ui/ActivityViewController.h>
#include <ruvo/platform/ui/Application.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/CollectionView.h>
#include <ruvo/platform/ui/CollectionViewCell.h>
#include <ruvo/platform/ui/Describe.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/LayoutFaults.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/ui/TableView.h>
#include <ruvo/platform/ui/TableViewCell.h>
#include <ruvo/platform/ui/Touch.h>
#include <ruvo/platform/ui/View.h>
#include <ruvo/platform/ui/Window.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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
    std::optional<std::string> shotsFolder;
    bool checkLayout = false;
};

std::optional<Options> parseOptions(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string flag = argv[i];
        if (flag == "--check-layout") {
            options.checkLayout = true;
            continue;
        }
        if (i + 1 >= argc)
            return std::nullopt;
        std::string value = argv[++i];
        if (flag == "--data")
            options.dataFolder = value;
        else if (flag == "--base-url")
            options.baseURL = value;
        else if (flag == "--shots")
            options.shotsFolder = value;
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

// A reply comes at the latest when the session gives up waiting for it.
constexpr double kReplySeconds = ruvo::net::URLRequest::defaultTimeout + 5;

// Runs the main loop until what the screens asked for so far (replies,
// pictures) has come back, or the session gave up on it, and its work on the
// main queue is done. A reply may ask for more (the wallet after the app
// info): each round waits for what the last one started.
void settle()
{
    auto& loop = ruvo::dispatch::RunLoop::main();
    auto& session = ruvo::net::URLSession::shared();
    // Idle first, then a pump that runs nothing: a reply landing after the
    // pump has posted its work before it counted as settled.
    for (int round = 0; round < 10; ++round) {
        loop.runUntil([&] { return session.isIdle(); }, kReplySeconds);
        if (session.isIdle() && !loop.runUntilIdle())
            return;
    }
}

// Runs the main loop for `seconds` of the clock: the ticks of countdowns and
// the delays screens wait out before they go on.
void runFor(double seconds)
{
    ruvo::dispatch::RunLoop::main().runUntil([] { return false; }, seconds);
}

// Whether a step of the walk happened; when it did not, one line says what
// was not reached, and that part of the walk ends there.
bool reached(bool happened, const char* missing)
{
    if (!happened)
        std::puts(missing);
    return happened;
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

// Screens ------------------------------------------------------------------

// Where --shots writes its pictures; none: no pictures.
std::optional<std::filesystem::path>& shotsFolder()
{
    static std::optional<std::filesystem::path> folder;
    return folder;
}

// Writes the key window as the user sees it, with whatever is presented over
// it, at twice its size: "05-Rewards page.png" for the fifth screen printed.
void writeShot(const char* title)
{
    static int count = 0;
    auto window = ruvo::ui::Application::shared().keyWindow();
    if (!shotsFolder() || !window)
        return;
    window->layoutIfNeeded();
    auto picture = ruvo::graphics::ImageRenderer(window->frame().size, 2).image([&](ruvo::graphics::GraphicsContext& context) {
        window->render(context);
    });
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "%02d-", ++count);
    const auto path = *shotsFolder() / (prefix + std::string(title) + ".png");
    const auto bytes = picture ? picture->pngData() : std::string();
    std::ofstream file(path, std::ios::binary);
    if (bytes.empty() || !file.write(bytes.data(), static_cast<std::streamsize>(bytes.size())))
        std::fprintf(stderr, "ruvo-demo: cannot write %s\n", path.c_str());
}

// Whether --check-layout asked for the faults of each screen printed.
bool& checkingLayout()
{
    static bool checking = false;
    return checking;
}

// How many layout faults were printed: the walk ends with status 1 when any.
int& layoutFaultCount()
{
    static int count = 0;
    return count;
}

void printScreen(const char* title, ruvo::ui::View& view)
{
    std::puts(title);
    std::fputs(ruvo::ui::describe(view).c_str(), stdout);
    writeShot(title);
    auto window = ruvo::ui::Application::shared().keyWindow();
    if (!checkingLayout() || !window)
        return;
    window->layoutIfNeeded();
    for (const auto& fault : ruvo::ui::layoutFaults(*window)) {
        std::printf("Layout fault: %s\n", fault.c_str());
        ++layoutFaultCount();
    }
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
    // The app info (or its failure), then the wallet behind it, the header's
    // level picture and the cards' pictures.
    settle();
    printScreen("Offers page", *screen->view());
}

// Offers journey -----------------------------------------------------------

// The section of the first card of `table` that `is` holds for, scrolled on
// screen, or -1. The walk knows a card by what it is, never by a text of the
// server's, which may be in any language.
int cardOf(ruvo::ui::TableView& table, const std::function<bool(ruvo::ui::TableViewCell&)>& is)
{
    for (int section = 0; section < table.numberOfSections(); ++section) {
        table.scrollToRow({ section, 0 }, ruvo::ui::TableView::ScrollPosition::None, false);
        auto cell = table.cellForRow({ section, 0 });
        if (cell && is(*cell)) {
            ruvo::ui::scrollIntoView(cell);
            return section;
        }
    }
    return -1;
}

// The offers list the walk opened over the root.
std::shared_ptr<ruvo::ui::ViewController> offersList(ruvo::ui::NavigationController& navigation)
{
    const auto& stack = navigation.viewControllers();
    return stack.size() > 1 ? stack[1] : stack.front();
}

// Whether `card` shows its view named `name`. An offers card shows the mark
// of its offer's type (the games', the referrals'); the check-in and banner
// cards are cell classes of their own.
bool shows(ruvo::ui::View& card, const char* name)
{
    auto view = card.find(name);
    return view && !view->isHidden();
}

bool isCheckinCard(ruvo::ui::TableViewCell& card)
{
    return card.className() == "CheckinOfferCell";
}

bool isBannerCard(ruvo::ui::TableViewCell& card)
{
    return card.className() == "RuvoQuizLeaderboardImgCell";
}

bool isGameCard(ruvo::ui::TableViewCell& card)
{
    return shows(card, "gameZone");
}

// A gamified referral offer shows the user's level beside its mark.
bool isReferralLeaguesCard(ruvo::ui::TableViewCell& card)
{
    return shows(card, "inviteEventImg") && shows(card, "statusLbl");
}

bool isInviteAndEarnCard(ruvo::ui::TableViewCell& card)
{
    return shows(card, "inviteEventImg") && !shows(card, "statusLbl");
}

// The wallet writes cash, and only cash, in rupees.
bool isCashCard(ruvo::ui::TableViewCell& card)
{
    auto balance = card.find<ruvo::ui::Label>("balance");
    return balance && balance->text().starts_with("\u20B9");
}

// Goes on from the offers page as a user would: checks in, opens the
// check-in's detail and comes back, then opens the weekly challenge and lets
// its countdown run, printing each screen. A step whose screen or card is not
// there (a server without the sample data) ends the journey with a line.
void walkOffersJourney()
{
    namespace ui = ruvo::ui;
    auto window = ui::Application::shared().keyWindow();
    auto navigation = std::dynamic_pointer_cast<ui::NavigationController>(window->rootViewController());
    auto list = navigation->topViewController();
    auto listView = list->view();
    auto table = listView->find<ui::TableView>("offerListView");
    auto loader = listView->find("loaderLbl");

    const int checkin = table ? cardOf(*table, isCheckinCard) : -1;
    if (checkin >= 0)
        table->scrollToRow({ checkin, 0 }, ui::TableView::ScrollPosition::None, false);
    auto checkinCell = checkin >= 0 ? table->cellForRow({ checkin, 0 }) : nullptr;
    if (!checkinCell || !ui::tap(checkinCell->find("checkInBtn"))) {
        std::puts("Offers journey: no check-in card to check in on");
        return;
    }
    // The list reloads once the server has the check-in.
    settle();
    auto checkedIn = table->cellForRow({ checkin, 0 });
    auto caption = checkedIn ? checkedIn->find<ui::Label>("checkinBtn") : nullptr;
    if (!reached(caption && caption->text() == "CHECKED IN", "Offers journey: the check-in was not confirmed"))
        return;
    printScreen("Offers page after the check-in", *listView);

    // The card opens from its title: the days fill its middle.
    table->scrollToRow({ checkin, 0 }, ui::TableView::ScrollPosition::None, false);
    auto card = table->cellForRow({ checkin, 0 });
    auto title = card ? card->find("checkinTitle") : nullptr;
    const bool opened = title && ui::scrollIntoView(card) && ui::tap(card, title->center());
    if (!reached(opened && navigation->topViewController() != list, "Offers journey: the check-in detail did not open"))
        return;
    auto detail = navigation->topViewController();
    // Its banner follows.
    settle();
    printScreen("Check-in detail", *detail->view());
    ui::tap(detail->view()->find("backBtn"));
    settle();
    if (!reached(navigation->topViewController() == list && loader->isHidden(), "Offers journey: the offers page did not come back"))
        return;
    std::puts("Back on the offers page");

    // The first banner card of the sample data.
    const int challenge = cardOf(*table, isBannerCard);
    if (challenge >= 0)
        table->scrollToRow({ challenge, 0 }, ui::TableView::ScrollPosition::None, false);
    if (challenge < 0 || !table->select({ challenge, 0 })) {
        std::puts("Offers journey: no weekly challenge to open");
        return;
    }
    auto daily = navigation->topViewController();
    // A few ticks of the countdown.
    runFor(2);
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
    std::shared_ptr<ui::ActivityViewController> sheet;
    auto look = [&] {
        sheet = std::dynamic_pointer_cast<ui::ActivityViewController>(navigation.presentedViewController());
        return sheet != nullptr;
    };
    // The generating alert goes when the reply comes; the sheet may follow a moment later.
    settle();
    ruvo::dispatch::RunLoop::main().runUntil(look, 1);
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
    auto list = offersList(*navigation);
    // The list loads again each time it appears.
    auto backToList = [&] {
        navigation->popToViewController(list, false);
        settle();
    };
    backToList();
    // The facade pushes on the main loop's next turn; null when nothing came over the list.
    auto pushed = [&] {
        loop.runUntilIdle();
        auto top = navigation->topViewController();
        return top != list ? top : nullptr;
    };

    // Its header in the app's primary colour, as the other screens have theirs.
    sdk.openRuvoCustomInviteAndEarnVC(42, ruvo::Ruvo::RUVO_COLOR_PRIMARY.get());
    if (auto custom = pushed()) {
        settle();
        printScreen("Custom invite and earn", *custom->view());
        if (ui::tap(custom->view()->find("referNow")))
            printShareSheet("Custom invite share", *navigation);
        else
            std::puts("Referrals: the custom invite cannot be shared");
        backToList();
    } else {
        std::puts("Referrals: the custom invite and earn screen did not open");
    }

    auto table = list->view()->find<ui::TableView>("offerListView");
    const int leagues = table ? cardOf(*table, isReferralLeaguesCard) : -1;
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
    if (auto details = pushed()) {
        settle();
        printScreen("Invite details", *details->view());
        auto detailsTable = details->view()->find<ui::TableView>("inviteAndEarnDetailsListView");
        if (detailsTable && detailsTable->numberOfRows(1) > 0) {
            detailsTable->scrollToRow({ 1, 0 }, ui::TableView::ScrollPosition::Top, false);
            auto channels = detailsTable->cellForRow({ 1, 0 });
            auto grid = channels ? channels->find<ui::CollectionView>("collectionView") : nullptr;
            auto item = grid ? grid->cellForItem({ 0, 0 }) : nullptr;
            if (reached(item && ui::tap(item->find("title")), "Referrals: no share channel on the invite details"))
                printShareSheet("Invite details share", *navigation);
        }
        backToList();
    } else {
        std::puts("Referrals: the invite details did not open");
    }

    const int invite = table ? cardOf(*table, isInviteAndEarnCard) : -1;
    if (invite >= 0 && table->select({ invite, 0 })) {
        auto detail = navigation->topViewController();
        settle();
        printScreen("Invite and earn", *detail->view());
        backToList();
    } else {
        std::puts("Referrals: no invite-and-earn offer to open");
    }

    sdk.openInviteAndEarnPage(57);
    if (auto byId = pushed()) {
        settle();
        printScreen("Invite and earn, offer 57", *byId->view());
        backToList();
    } else {
        std::puts("Referrals: the invite and earn screen of offer 57 did not open");
    }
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
    if (!reached(!unlocked->isHidden(), "Rewards: the unlocked card did not open to scratch"))
        return;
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
    if (!reached(!reward->isHidden(), "Rewards: no reward panel"))
        return;
    printScreen("Rewards reward panel", *reward);
    ui::tap(reward->find("rewardCloseBtn"));

    if (reached(ui::tap(view->find("shareBtn")), "Rewards: the referral code cannot be shared"))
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
    settle();
    if (!reached(loader->isHidden() && table && submit && count && table->numberOfSections() > 0, "Quiz: no question to play"))
        return false;
    // The clock's first tick.
    auto clock = view->find<ui::Label>("timerTxt");
    const auto unset = clock ? clock->text() : "";
    loop.runUntil([&] { return !clock || clock->text() != unset; }, 2);
    printScreen("Quiz question", *view);

    std::string answered;
    const char* stuck = nullptr;
    // One question at a time, until the result covers the quiz. Submit goes
    // on to the next question at once; after the last one it sends the
    // answers, and the reply brings the result. A tap the screen refuses, or
    // one that leads nowhere, ends the play: it is not tried again.
    for (int question = 0; !stuck && question < 100 && navigation.topViewController() == quiz; ++question) {
        const auto before = count->text();
        if (table->numberOfRows(0) > 0 && table->select({ 0, 0 }))
            answered += (answered.empty() ? "" : ", ") + before;
        if (!ui::tap(submit)) {
            stuck = "Submit takes no tap";
            break;
        }
        settle();
        // The slide of the next question.
        if (!loop.runUntil([&] { return count->text() != before || navigation.topViewController() != quiz; }, 1))
            stuck = "Submit led nowhere";
    }
    std::printf("Quiz answered with the first option: %s\n", answered.c_str());
    if (navigation.topViewController() == quiz) {
        std::printf("Quiz: no result screen%s%s%s\n", stuck ? " (" : "", stuck ? stuck : "", stuck ? ")" : "");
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
    auto historyView = navigation.topViewController()->view();
    auto loader = historyView->find("loaderLbl");
    settle();
    if (!reached(loader && loader->isHidden(), "Quiz history: the history did not load"))
        return;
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
    settle();
    if (!reached(detailLoader && detailLoader->isHidden(), "Quiz history: the past quiz's leaderboard did not load"))
        return;
    printScreen("Quiz leaderboard", *detail->view());
}

// The quiz journey: the quiz list, the home of its first (live) quiz, the
// quiz played to its result, the result's way back to the home's
// leaderboard, the home's history and a past quiz's leaderboard.
void walkQuizJourney()
{
    namespace ui = ruvo::ui;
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
    settle();
    if (!reached(listLoader && listLoader->isHidden(), "Quiz list: the list did not load"))
        return;
    auto first = cards && cards->numberOfSections() > 0 ? cards->cellForRow({ 0, 0 }) : nullptr;
    printScreen("Quiz list", *list->view());
    if (!first || !ui::tap(first->find("playBtn"))) {
        std::puts("Quiz list: no quiz to open");
        return;
    }

    auto home = navigation->topViewController();
    auto homeLoader = home->view()->find("loaderLbl");
    auto homeTable = home->view()->find<ui::TableView>("quizView");
    settle();
    if (!reached(homeLoader && homeLoader->isHidden() && homeTable, "Quiz home: the quiz did not load"))
        return;
    // A tick of its countdown.
    runFor(0.7);
    printScreen("Quiz home", *home->view());
    if (!ui::tap(home->view()->find("playQuizBtn")) || navigation->topViewController() == home) {
        std::puts("Quiz home: the quiz did not open");
        return;
    }
    if (!playQuiz(*navigation))
        return;

    if (!reached(ui::tap(navigation->topViewController()->view()->find("leaderboardBtn")), "Quiz result: no way to the leaderboard"))
        return;
    // The home reloads on the leaderboard tab, its banner with it.
    settle();
    auto tabs = homeTable->numberOfSections() > 1 ? homeTable->cellForRow({ 1, 0 }) : nullptr;
    if (!reached(tabs && tabs->className() == "RuvoQuizLeaderboardButtonsCell", "Quiz home: no leaderboard tab"))
        return;
    printScreen("Quiz home, Leaderboard tab", *home->view());

    if (reached(ui::tap(home->view()->find("historyBtn")), "Quiz home: no way to the history"))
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
    auto window = ui::Application::shared().keyWindow();
    auto navigation = std::dynamic_pointer_cast<ui::NavigationController>(window->rootViewController());
    ruvo::Ruvo::sharedInstance().openRuvoWalletPage(navigation);
    auto wallet = navigation->topViewController();
    auto walletView = wallet->view();
    auto loader = walletView->find("loaderLbl");
    // The wallet, then the currency icons.
    settle();
    if (!reached(loader && loader->isHidden(), "Wallet: the wallet did not load"))
        return;
    printScreen("Wallet page", *walletView);

    auto table = walletView->find<ui::TableView>("walletListView");
    auto first = table ? table->cellForRow({ 0, 0 }) : nullptr;
    if (!first || !ui::tap(first->find("transactions"))) {
        std::puts("Wallet: no card to list the transactions of");
        return;
    }
    auto transactions = navigation->topViewController();
    auto rows = transactions->view()->find<ui::TableView>("transactionsListView");
    settle();
    if (reached(rows && rows->numberOfSections() > 0 && rows->numberOfRows(0) > 0, "Wallet: no transactions"))
        printScreen("Transactions", *transactions->view());
    navigation->popToViewController(wallet, false);

    const int cash = cardOf(*table, isCashCard);
    auto cashCell = cash >= 0 ? table->cellForRow({ cash, 0 }) : nullptr;
    if (!cashCell || !ui::tap(cashCell->find("redeem"))) {
        std::puts("Wallet: no cash card to redeem");
        return;
    }
    printScreen("Redemption", *navigation->topViewController()->view());
    navigation->popToViewController(wallet, false);

    // The first card is the active currency's: its redeem opens the gift cards.
    auto active = table->cellForRow({ 0, 0 });
    if (!active || !ui::tap(active->find("redeem")) || navigation->topViewController() == wallet) {
        std::puts("Wallet: no gift cards to redeem for");
        return;
    }
    auto gifts = navigation->topViewController();
    auto giftsView = gifts->view();
    auto giftsLoader = giftsView->find("loaderLbl");
    settle();
    if (!reached(giftsLoader && giftsLoader->isHidden(), "Wallet: the gift cards did not load"))
        return;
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

    if (!cards->select({ 0, 0 }) || navigation->topViewController() == gifts) {
        std::puts("Wallet: no gift card detail");
        return;
    }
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
    auto window = ui::Application::shared().keyWindow();
    auto navigation = std::dynamic_pointer_cast<ui::NavigationController>(window->rootViewController());
    ruvo::Ruvo::sharedInstance().openRuvoGameHistoryPage(navigation, "Coins");
    auto view = navigation->topViewController()->view();
    auto loader = view->find("loaderLbl");
    // The history, then the thumbnails.
    settle();
    if (!reached(loader && loader->isHidden(), "Games history: the history did not load"))
        return;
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

// Opens the games list as a user of a host reaches it, from the game offer
// of the offers page (the list's header shows the offer's title), and prints
// it after its reply and after a tick of its countdowns; opens the sample's
// first tournament from it and prints the detail once its first reply is
// shown, its leaderboard pop-up and the history it opens, then plays and
// prints the game screen, and leaves all of them.
void walkTournament()
{
    namespace ui = ruvo::ui;
    auto& loop = ruvo::dispatch::RunLoop::main();
    auto navigation = std::dynamic_pointer_cast<ui::NavigationController>(
        ui::Application::shared().keyWindow()->rootViewController());
    // From the offers list already open, as a user would: a second list of
    // thousands of cards over it would hold them all twice.
    auto offers = offersList(*navigation);
    navigation->popToViewController(offers, false);
    auto leave = [&] { navigation->popToViewController(offers, false); };
    settle();
    auto offersTable = offers->view()->find<ui::TableView>("offerListView");
    const int gameOffer = offersTable ? cardOf(*offersTable, isGameCard) : -1;
    if (gameOffer < 0 || !offersTable->select({ gameOffer, 0 }) || navigation->topViewController() == offers) {
        std::puts("Games list: no game offer to open it from");
        leave();
        return;
    }
    auto list = navigation->topViewController();
    auto listLoader = list->view()->find("loaderLbl");
    // The tournaments, then their banners and prize icons.
    settle();
    if (!reached(listLoader && listLoader->isHidden(), "Games list: the list did not load")) {
        leave();
        return;
    }
    printScreen("Games list", *list->view());
    // The countdowns tick every 0.6 seconds.
    runFor(0.7);
    printScreen("Games list after a tick", *list->view());
    auto cards = list->view()->find<ui::TableView>("gameListView");
    auto firstCard = cards && cards->numberOfSections() > 0 ? cards->cellForRow({ 0, 0 }) : nullptr;
    if (!firstCard || !ui::tap(firstCard->find("playBtn"))) {
        std::puts("Games list: no tournament to open");
        leave();
        return;
    }
    auto detail = navigation->topViewController();
    auto view = detail->view();
    auto loader = view->find("loaderLbl");
    // The detail, then its banner.
    settle();
    if (!reached(loader && loader->isHidden(), "Tournament: the detail did not load")) {
        leave();
        return;
    }
    // The countdown's first tick.
    runFor(0.7);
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
        settle();
        if (reached(historyLoader && historyLoader->isHidden(), "Tournament: the history did not load"))
            printScreen("Tournament history", *history->view());
        navigation->popViewController(false);
        // The detail loads again as it comes back.
        settle();
    }

    if (!ui::tap(view->find("playBtn"))) {
        std::puts("Tournament: Play is off");
        leave();
        return;
    }
    // A granted play opens the game a second after the reply.
    settle();
    if (reached(loop.runUntil([&] { return navigation->topViewController() != detail; }, 2), "Tournament: the game did not open"))
        printScreen("Tournament game", *navigation->topViewController()->view());
    leave();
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
    // Pushed on the main loop's next turn.
    loop.runUntilIdle();
    auto contest = navigation->topViewController();
    auto table = contest->view()->find<ui::TableView>("bonanzaListView");
    if (!table || contest->className() != "RuvoBonanzaVC") {
        std::puts("Bonanza: the contest did not open");
        return;
    }
    auto loader = contest->view()->find("loaderLbl");
    // The contest, then its banner and currency icon.
    settle();
    if (!reached(loader && loader->isHidden(), "Bonanza: the contest did not load"))
        return;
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
    settle();
    if (!reached(leaderboardLoader && leaderboardLoader->isHidden(), "Bonanza: the leaderboard did not load"))
        return;
    // Two ticks of the countdown.
    runFor(1.3);
    printScreen("Bonanza leaderboard", *leaderboard->view());

    if (!ui::tap(leaderboard->view()->find("historyBtn"))) {
        std::puts("Bonanza: no way to the score history");
        return;
    }
    auto history = navigation->topViewController();
    auto historyLoader = history->view()->find("loaderLbl");
    settle();
    if (reached(historyLoader && historyLoader->isHidden(), "Bonanza: the score history did not load"))
        printScreen("Bonanza score history", *history->view());
}

} // namespace

int main(int argc, char** argv)
{
    auto options = parseOptions(argc, argv);
    if (!options) {
        std::fputs("usage: ruvo-demo [--data DIR] [--base-url URL] [--shots DIR] [--check-layout]\n", stderr);
        return 2;
    }
    checkingLayout() = options->checkLayout;
    if (options->shotsFolder) {
        std::error_code error;
        std::filesystem::create_directories(*options->shotsFolder, error);
        if (error) {
            std::fprintf(stderr, "ruvo-demo: cannot make %s: %s\n", options->shotsFolder->c_str(), error.message().c_str());
            return 1;
        }
        shotsFolder() = *options->shotsFolder;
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
        // The sandbox serves the default pictures and echoes the address too.
        auto& settings = ruvo::settings::Settings::shared();
        settings.set("image_host", baseURL + "/images/");
        settings.set("ip_echo_url", baseURL + "/ip");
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
    if (layoutFaultCount()) {
        std::fprintf(stderr, "ruvo-demo: %d layout faults\n", layoutFaultCount());
        return 1;
    }
    return 0;
}
