// ruvo-demo: a host application that drives the SDK.
//   ruvo-demo [--data DIR]     starts the local sandbox on DIR's sample data
//   ruvo-demo --base-url URL   drives the server at URL instead
// The settings file named by RUVO_SETTINGS supplies the app-data key and IV;
// the partner token comes from the environment variable RUVO_PARTNER_TOKEN.

#include "platform/dispatch/RunLoop.h"
#include "platform/ui/CollectionView.h"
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
    auto& loop = ruvo::dispatch::RunLoop::main();
    auto view = screen->view();
    auto loader = view->find("loaderLbl");
    auto strip = view->find<ui::CollectionView>("walletData");
    auto level = view->find<ui::ImageView>("levelImg");
    // The app info first (or its failure), then the wallet behind it, the
    // header's level picture and the cards' pictures.
    loop.runUntil([&] { return loader->isHidden(); }, 20);
    loop.runUntil([&] { return strip && !strip->visibleCells().empty(); }, 3);
    loop.runUntil([&] { return level && level->image(); }, 3);
    loop.runUntil([] { return false; }, 1);
    std::puts("Offers page");
    std::fputs(ui::describe(*view).c_str(), stdout);
}

// Offers journey -----------------------------------------------------------

void printScreen(const char* title, ruvo::ui::View& view)
{
    std::puts(title);
    std::fputs(ruvo::ui::describe(view).c_str(), stdout);
}

// The section of the first offers card whose description holds `text`, or -1.
int cardShowing(ruvo::ui::TableView& table, const std::string& text)
{
    for (int section = 0; section < table.numberOfSections(); ++section) {
        table.scrollToRow({ section, 0 }, ruvo::ui::TableView::ScrollPosition::None, false);
        auto cell = table.cellForRow({ section, 0 });
        if (cell && ruvo::ui::describe(*cell).find(text) != std::string::npos)
            return section;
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

    table->scrollToRow({ checkin, 0 }, ui::TableView::ScrollPosition::None, false);
    table->select({ checkin, 0 });
    auto detail = navigation->topViewController();
    // Its banner follows.
    loop.runUntil([] { return false; }, 1);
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


// Bonanza ------------------------------------------------------------------

// Opens the bonanza contest as a host would, once the offers journey is
// done, and prints it with its card, prize bands, events and standing.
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
    loop.runUntil([] { return false; }, 1);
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
    walkBonanza();
    return 0;
}
