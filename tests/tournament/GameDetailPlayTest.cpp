/*
 * Checks what follows a press of Play on the tournament detail screen. The screen shows a loading
 * alert and sends one request; a usable grant opens the game page a second later, and other
 * outcomes close the alert and leave the detail in place. Tests script the play reply, get a
 * loaded screen from playable(), tap, and then read the recorded requests, the alert and the
 * navigation stack. Those that step through the one-second wait make a VirtualClock before the
 * screen.
 */
#include "TournamentScreenFixture.h"

#include "games/RuvoGameWebViewVC.h"
#include "support/Fetch.h"

#include <ruvo/platform/dispatch/VirtualClock.h>
#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/ui/ActivityIndicator.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/Touch.h>

using namespace ruvo;
using test::pump;
using test::pumpUntil;

namespace {

constexpr const char* kPlayPath = "/api/play_tournament";
// The -100 seconds must reach the game unchanged, and they open it without the ended alert that 0
// and 10 bring in a later test.
constexpr const char* kGrant
    = R"({"success":true,"full_url_to_open":"https://games.example/play/9","sec_remaining":-100,"is_landscape":true})";

class GameDetailPlay : public test::TournamentScreenFixture {
protected:
    // A shown detail whose Play is on.
    std::shared_ptr<RuvoGameDetailVC> playable()
    {
        auto screen = openLoaded(reply(liveTournament()));
        EXPECT_TRUE(screen->playBtn->isEnabled());
        // Drops the requests made while loading, so that a count of 1 on the play path means the
        // next tap. Scripted replies survive this, which is why tests may call scriptPlay() before
        // playable().
        sandbox().clearRequests();
        return screen;
    }

    static void scriptPlay(const std::string& body, double delaySeconds = 0)
    {
        sandbox().script("GET", kPlayPath, { .status = 200, .body = body, .delaySeconds = delaySeconds });
    }

    // Null while any other screen is on top, so it also serves to check that no game has opened
    // yet.
    std::shared_ptr<RuvoGameWebViewVC> game() const
    {
        return std::dynamic_pointer_cast<RuvoGameWebViewVC>(host.navigation->topViewController());
    }
};

} // namespace

TEST_F(GameDetailPlay, AGrantedPlayOpensTheGameASecondLater)
{
    dispatch::VirtualClock clock;
    scriptPlay(kGrant);
    auto screen = playable();
    ASSERT_TRUE(ui::tap(screen->playBtn));
    auto loading = alert();
    ASSERT_TRUE(loading);
    EXPECT_EQ(loading->title(), "");
    EXPECT_EQ(loading->message(), "Loading Game...");
    EXPECT_TRUE(loading->actions().empty());
    EXPECT_EQ(loading->presentedAnimated(), true);
    auto spinner = loading->view()->find<ui::ActivityIndicator>("loadingIndicator");
    ASSERT_TRUE(spinner);
    EXPECT_EQ(spinner->frame(), (graphics::Rect { 10, 5, 50, 50 }));
    EXPECT_TRUE(spinner->hidesWhenStopped());
    EXPECT_EQ(spinner->style(), ui::ActivityIndicator::Style::Gray);
    EXPECT_TRUE(spinner->isAnimating());

    ASSERT_TRUE(received(kPlayPath, 1));
    EXPECT_EQ(gets(kPlayPath)[0], std::string(kPlayPath) + "?partner=P&tournament_id=42&contact_number=U");
    ASSERT_TRUE(screen->jsonDataPlayTournament);
    EXPECT_EQ(screen->jsonDataPlayTournament->sec_remaining, -100);
    // After 0.9 seconds the detail is still on top; the next 0.1 completes the second and opens
    // the game.
    clock.advance(0.9);
    EXPECT_FALSE(game());
    clock.advance(0.1);
    auto opened = game();
    ASSERT_TRUE(opened);
    EXPECT_EQ(host.navigation->operations().back().animated, true);
    EXPECT_EQ(opened->gameUrl, "https://games.example/play/9");
    EXPECT_EQ(opened->gameSecondsRemaining, -100);
    EXPECT_TRUE(opened->landscape);
    EXPECT_FALSE(alert());
    EXPECT_EQ(loading->dismissedAnimated(), false);

    // A second play replaces the reply.
    host.navigation->popViewController(false);
    quiet();
    scriptPlay(R"({"success":false,"message":"No plays left"})");
    ASSERT_TRUE(ui::tap(screen->playBtn));
    // The requests were not cleared after the first play, so the second one brings the count to 2.
    ASSERT_TRUE(received(kPlayPath, 2));
    EXPECT_EQ(screen->jsonDataPlayTournament->message, "No plays left");
}

TEST_F(GameDetailPlay, ARefusalShowsItsMessageOverTheList)
{
    scriptPlay(R"({"success":false,"message":"No plays left"})");
    auto screen = playable();
    ASSERT_TRUE(ui::tap(screen->playBtn));
    // Taken before the reply is handled, because afterwards alert() gives the refusal instead.
    auto loading = alert();
    ASSERT_TRUE(received(kPlayPath, 1));
    EXPECT_EQ(loading->dismissedAnimated(), false);
    auto refusal = alert();
    ASSERT_TRUE(refusal);
    EXPECT_NE(refusal, loading);
    EXPECT_EQ(refusal->title(), "Alert");
    EXPECT_EQ(refusal->message(), "No plays left");
    EXPECT_EQ(refusal->actionTitles(), std::vector<std::string> { "OK" });
    // A refused play must not send the screen back to its loading state: the label stays hidden
    // and the list stays visible.
    EXPECT_TRUE(screen->loaderLbl->isHidden());
    EXPECT_FALSE(screen->tournamentDetailViewList->isHidden());
}

TEST_F(GameDetailPlay, APlayThatBringsNothingUsableGivesPlayBack)
{
    // `logged`: the one console line the case gives, by what it names; `message`: the alert that follows.
    const struct {
        const char* name;
        // A function, run only after playable() has loaded the screen. The refused connection
        // changes the main URL, and run any earlier it would break the loading itself.
        std::function<void()> script;
        const char* logged;
        const char* message;
    } cases[] = {
        { "a refused connection",
            [] { Ruvo::MAIN_URL.set("http://127.0.0.1:" + std::to_string(test::closedPort()) + "/api/"); }, nullptr,
            nullptr },
        { "an HTML body",
            [] { sandbox().script("GET", kPlayPath, { .status = 500, .body = "<html>Oops</html>" }); }, "play_tournament",
            nullptr },
        { "a refusal without a message", [] { scriptPlay(R"({"success":false})"); }, nullptr, nullptr },
        { "a grant without its page",
            [] { scriptPlay(R"({"success":true,"sec_remaining":300,"is_landscape":false})"); }, "full_url_to_open",
            nullptr },
        { "a grant without its time",
            [] { scriptPlay(R"({"success":true,"full_url_to_open":"https://games.example/play/9","is_landscape":false})"); },
            "sec_remaining", nullptr },
        { "a grant without its orientation, with a message",
            [] {
                // The one case with a message: success is true, but without is_landscape no game
                // opens, and the message still reaches the user in an alert.
                scriptPlay(
                    R"({"success":true,"message":"Try later","full_url_to_open":"https://games.example/play/9","sec_remaining":300})");
            },
            "is_landscape", "Try later" },
    };
    // Kept so that the case with the refused connection can be undone before Play is tried again.
    const auto mainURL = Ruvo::MAIN_URL.get();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto screen = playable();
        c.script();
        // Starts after loading, so that the count covers only the lines of this play.
        log::Capture console;
        ASSERT_TRUE(ui::tap(screen->playBtn));
        auto loading = alert();
        ASSERT_TRUE(loading);
        // Ends when the loading alert is gone, whether nothing or a message alert takes its place.
        // The result is not checked here because the lines below tell the two apart.
        pumpUntil([&] { return alert() != loading; });
        quiet();
        EXPECT_EQ(loading->dismissedAnimated(), false);
        EXPECT_EQ(host.navigation->topViewController(), screen) << "nothing pushed";
        if (c.message) {
            ASSERT_TRUE(alert());
            EXPECT_EQ(alert()->title(), "Alert");
            EXPECT_EQ(alert()->message(), c.message);
            // Closed here, so that the check after this block holds for cases with and without a
            // message.
            alert()->tap("OK");
        }
        EXPECT_FALSE(alert());
        if (c.logged) {
            EXPECT_EQ(console.count(c.logged), 1u);
            EXPECT_FALSE(console.contains("contact_number=")) << "the query stays out of the console";
        }
        // Each case ends with a granted play on the same screen. The request can only be recorded
        // if the button takes taps again after the failure.
        Ruvo::MAIN_URL.set(mainURL);
        scriptPlay(kGrant);
        sandbox().clearRequests();
        ASSERT_TRUE(ui::tap(screen->playBtn));
        EXPECT_TRUE(received(kPlayPath, 1)) << "Play works again";
        // The loading alert and the detail are closed without waiting for the game, so the next
        // case starts from the bare root.
        host.navigation->dismiss(false);
        host.navigation->popToRootViewController(false);
        quiet();
    }
}

TEST_F(GameDetailPlay, OnePlayAtATime)
{
    // The delay keeps the first play unanswered while the second tap is tried.
    scriptPlay(kGrant, 0.3);
    auto screen = playable();
    ASSERT_TRUE(ui::tap(screen->playBtn));
    EXPECT_FALSE(ui::tap(screen->playBtn)) << "the loading alert covers Play";
    ASSERT_TRUE(received(kPlayPath, 1));
}

TEST_F(GameDetailPlay, AnotherAlertAtTheTapStaysAndTheHostsPresentationToo)
{
    dispatch::VirtualClock clock;
    // The detail will sit in a navigation controller that the host itself presents, so closing one
    // level too many would take the host's presentation away.
    auto modal = ui::NavigationController::withRoot(std::make_shared<ui::ViewController>());
    host.navigation->present(modal, false);
    scriptWeb(reply(liveTournament()));
    // Made from the registry and pushed by hand, because this detail belongs on the modal's stack
    // and not on the host's.
    auto screen = ui::ScreenRegistry::shared().makeController<RuvoGameDetailVC>("RuvoGameDetailVC");
    screen->tournamentId = 42;
    modal->pushViewController(screen, false);
    ASSERT_TRUE(received(kWebPath, 1));
    // With this alert up, what the screen presents is not its own loading alert, and a failed play
    // must not dismiss it.
    auto other = std::make_shared<ui::AlertController>("Other", "", ui::AlertController::Style::Alert);
    screen->present(other, false);

    // A refused connection: the other alert stays. Play is pressed in code:
    // no finger reaches it under the other alert.
    const auto mainURL = Ruvo::MAIN_URL.get();
    Ruvo::MAIN_URL.set("http://127.0.0.1:" + std::to_string(test::closedPort()) + "/api/");
    EXPECT_FALSE(ui::tap(screen->playBtn));
    screen->playBtn->sendActions(ui::ControlEvent::TouchUpInside);
    quiet();
    EXPECT_EQ(screen->presentedViewController(), other);
    Ruvo::MAIN_URL.set(mainURL);

    // Closed before a grant arrives: the game opens, the host's presentation stays.
    scriptPlay(kGrant);
    // The button takes this second press only because the failed play before it has ended.
    screen->playBtn->sendActions(ui::ControlEvent::TouchUpInside);
    other->dismiss(false);
    ASSERT_TRUE(received(kPlayPath, 1));
    clock.advance(1);
    // The game goes onto the stack that holds the detail, and the host still presents that same
    // modal.
    EXPECT_TRUE(std::dynamic_pointer_cast<RuvoGameWebViewVC>(modal->topViewController()));
    EXPECT_EQ(host.navigation->presentedViewController(), modal);
}

TEST_F(GameDetailPlay, QueryValuesAreEncodedOneByOne)
{
    // The plus sign becomes %2B and the space %20. With no user set, the stored ext_userid is sent
    // instead, here U7. Left as it is, the ampersand in the token would end the partner value
    // after the b and start a new parameter named c.
    const struct {
        const char* token;
        const char* user;
        const char* storedUser;
        const char* query;
    } cases[] = {
        { "P", "+91 98", "", "partner=P&tournament_id=42&contact_number=%2B91%2098" },
        { "P", "", "U7", "partner=P&tournament_id=42&contact_number=U7" },
        { "a b&c", "U", "", "partner=a%20b%26c&tournament_id=42&contact_number=U" },
    };
    // A bare refusal opens no game, so the detail stays on top while the query is read.
    scriptPlay(R"({"success":false})");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        // Token, user and stored user are set before the screen is made, since all three can shape
        // the query.
        Ruvo::sharedInstance().initSDK(c.token, Ruvo::RUVO_ENVIRONMENT_STAGING);
        Ruvo::RUVO_EXTERNAL_USER_ID.set(c.user);
        store::DefaultsStore::standard().setString("ext_userid", c.storedUser);
        auto screen = playable();
        ASSERT_TRUE(ui::tap(screen->playBtn));
        ASSERT_TRUE(received(kPlayPath, 1));
        EXPECT_EQ(gets(kPlayPath)[0], std::string(kPlayPath) + "?" + c.query);
        host.navigation->popToRootViewController(false);
    }

    Ruvo::sharedInstance().openRuvoGameDetailsPage(host.navigation, 7, "Asha");
    auto screen = std::dynamic_pointer_cast<RuvoGameDetailVC>(host.navigation->topViewController());
    ASSERT_TRUE(screen);
    sandbox().clearRequests();
    screen->playAction();
    ASSERT_TRUE(received(kPlayPath, 1));
    EXPECT_NE(gets(kPlayPath)[0].find("tournament_id=0"), std::string::npos);
}

TEST_F(GameDetailPlay, ADetailLetGoOfDuringTheWaitOpensNothing)
{
    dispatch::VirtualClock clock;
    scriptPlay(kGrant);
    // Watches the screen without owning it. The strong pointer ends with the block, so whatever
    // waits for the second to pass must not keep the screen alive.
    std::weak_ptr<RuvoGameDetailVC> weak;
    {
        auto screen = playable();
        weak = screen;
        ASSERT_TRUE(ui::tap(screen->playBtn));
        ASSERT_TRUE(received(kPlayPath, 1));
        // Closes the loading alert first, then takes the detail off the stack, all before the
        // second is over.
        host.navigation->dismiss(false);
        host.navigation->popToRootViewController(false);
    }
    pump();
    EXPECT_FALSE(weak.lock());
    // The second passes with the screen already gone, and the host's root must still be on top.
    clock.advance(1);
    EXPECT_EQ(host.navigation->topViewController(), host.root);
}

TEST_F(GameDetailPlay, AGrantWithTheTournamentAboutToEndOpensTheGameUnderTheEndedAlert)
{
    // 10 and 0 seconds bring the ended alert, while 11 starts the game's timer without one, so the
    // limit lies between 10 and 11. The game page opens in all three cases.
    const struct {
        int secondsLeft;
        bool ended;
    } cases[] = { { 10, true }, { 0, true }, { 11, false } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.secondsLeft);
        // A new clock for each case, made before the screen whose timers it drives.
        dispatch::VirtualClock clock;
        scriptPlay(R"({"success":true,"full_url_to_open":"https://games.example/play/9","sec_remaining":)"
            + std::to_string(c.secondsLeft) + R"(,"is_landscape":false})");
        auto screen = playable();
        ASSERT_TRUE(ui::tap(screen->playBtn));
        // Held from before the reply, so that its dismissal can still be checked once the game's
        // own alert may have taken its place.
        auto loading = alert();
        ASSERT_TRUE(loading);
        ASSERT_TRUE(received(kPlayPath, 1));
        clock.advance(1);
        auto opened = game();
        ASSERT_TRUE(opened);
        EXPECT_EQ(loading->dismissedAnimated(), false);
        auto shown = alert();
        if (!c.ended) {
            EXPECT_FALSE(shown);
            EXPECT_TRUE(opened->timer);
        } else {
            ASSERT_TRUE(shown) << "the game's own alert, over the game";
            EXPECT_EQ(shown->title(), "Alert");
            EXPECT_EQ(shown->message(), "Tournament Has Ended!!");
            EXPECT_TRUE(shown->tap("OK"));
            EXPECT_FALSE(alert());
            EXPECT_EQ(game(), opened) << "OK only closes the alert";
        }
        host.navigation->popToRootViewController(false);
        quiet();
    }
}

TEST_F(GameDetailPlay, ADetailClosedWhileItsPlayRunsTakesTheLoadingAlertAlong)
{
    dispatch::VirtualClock clock;
    // The half second keeps the reply outstanding while the screen is closed.
    scriptPlay(kGrant, 0.5);
    std::weak_ptr<RuvoGameDetailVC> weak;
    // Weak, so that the test itself does not keep the alert alive and expired() shows whether
    // anything else does.
    std::weak_ptr<ui::AlertController> loading;
    {
        auto screen = playable();
        weak = screen;
        ASSERT_TRUE(ui::tap(screen->playBtn));
        loading = alert();
        ASSERT_TRUE(loading.lock());
        // Unlike the test before last, nothing dismisses the alert here: popping the detail has to
        // take it along. The checks below follow without a pump, so both must be released at once.
        host.navigation->popToRootViewController(false);
    }
    EXPECT_FALSE(weak.lock());
    EXPECT_FALSE(alert()) << "gone with the screen, before the reply";
    EXPECT_TRUE(loading.expired());

    // The request still goes out, but its grant finds no screen, and a further second opens no
    // game and shows no alert.
    ASSERT_TRUE(received(kPlayPath, 1));
    clock.advance(1);
    EXPECT_FALSE(alert());
    EXPECT_EQ(host.navigation->topViewController(), host.root);
}
