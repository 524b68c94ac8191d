/*
 * Drives the offers list with taps, button presses and posted notifications, and checks which
 * screen lands on the navigation stack and what data it was given. openWith scripts the app-info
 * and wallet replies, shows the list and waits for both; a test then acts, compares the class of
 * the top controller and usually returns with backTo. The case tables pair a section or an input
 * with the expected class, where nullptr stands for no new screen. Replies and recorded requests
 * are kept by the sandbox across the cases of a test, so tests that count requests let pending
 * ones settle first.
 */
#include "OffersScreenFixture.h"

#include "bonanza/RuvoBonanzaVC.h"
#include "games/RuvoGamesListVC.h"
#include "navigation/RuvoVoucherLink.h"
#include "offers/CheckinOfferCell.h"
#include "offers/RuvoDailyOffersDetailVC.h"
#include "offers/RuvoOffersDetailVC.h"
#include "referrals/RuvoInviteEarnDetail.h"
#include "referrals/RuvoInviteGamificationDetail.h"
#include "rewards/RuvoRewardsVC.h"
#include "wallet/WalletTransactionVC.h"

#include <ruvo/platform/graphics/Image.h>
#include <ruvo/platform/json/Decoder.h>
#include <ruvo/platform/net/URLOpenPolicy.h>
#include <ruvo/platform/notify/NotificationCenter.h>
#include <ruvo/platform/ui/AlertController.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/CollectionView.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Storyboard.h>
#include <ruvo/platform/ui/Touch.h>

#include <functional>

using namespace ruvo;

namespace {

// Three entries, the last without a reward_type: the strip is expected to show three items, so an
// entry lacking its type still counts.
const char* kSelectionWallet = R"({"success":true,"wallet_data":[)"
                      R"({"balance":250,"reward_type":"Coins"},{"balance":12,"reward_type":"Gems"},{"balance":7}]})";

// Adds the steps of a user at the list to the fixture. The helpers use EXPECT, which records a
// failure and carries on, so a test that needs a result still has to check it.
class OffersSelection : public test::OffersScreenFixture {
protected:
    // A list created from its nib (or the storyboard scene) showing these
    // offers, its header showing a level as a gamified referral card would
    // have set it.
    std::shared_ptr<RuvoOffersVC> openWith(const std::string& offers, bool fromStoryboard = false)
    {
        // Both replies are scripted before the list is pushed, because its appearance starts the
        // load that asks for them.
        scriptAppInfo(appInfo(offers, R"("offers_show_currency_list":true)"));
        scriptWallet(kSelectionWallet);
        std::shared_ptr<RuvoOffersVC> screen;
        if (fromStoryboard) {
            screen = ui::ScreenRegistry::shared().storyboard("Ruvo")->instantiate<RuvoOffersVC>("RuvoOffersVC");
            host.navigation->pushViewController(screen, false);
        } else {
            screen = open();
        }
        // This waits for the wallet as well as the app info; a wallet reply that does not decode
        // would make it time out.
        EXPECT_TRUE(bothArrived(*screen));
        showLevel(*screen);
        return screen;
    }

    // The header's level as a gamified referral card with a level icon sets
    // it; a list that built its cards again shows what they set.
    void showLevel(RuvoOffersVC& screen) const
    {
        // Work still queued is run first, since a card built after the texts are set could
        // overwrite them.
        test::pump();
        screen.userLevel->setText("Gold");
        screen.levelImg->setImage(m_levelImage);
    }

    // The user's tap on the card of that section.
    static void tapCard(RuvoOffersVC& screen, int section)
    {
        // The table is scrolled to the row before its cell is asked for, and scrollIntoView then
        // takes care of the page around the table.
        screen.offerListView->scrollToRow({ section, 0 }, ui::TableView::ScrollPosition::None, false);
        auto card = row(screen, section);
        EXPECT_TRUE(ui::scrollIntoView(card)) << "the page brings card " << section << " on screen";
        // The days fill a check-in card's middle: the finger goes to its title.
        if (auto checkin = std::dynamic_pointer_cast<CheckinOfferCell>(card))
            EXPECT_TRUE(ui::tap(checkin, checkin->checkinTitle->center())) << "card " << section;
        else
            EXPECT_TRUE(screen.offerListView->select({ section, 0 })) << "card " << section;
    }

    // Returns null after a recorded failure when the row holds another kind of cell, hence the
    // ASSERT_TRUE around the taps that use it.
    static std::shared_ptr<ui::Button> checkInButton(RuvoOffersVC& screen, int section)
    {
        screen.offerListView->scrollToRow({ section, 0 }, ui::TableView::ScrollPosition::None, false);
        auto cell = std::dynamic_pointer_cast<CheckinOfferCell>(row(screen, section));
        EXPECT_TRUE(cell) << "check-in card " << section;
        EXPECT_TRUE(ui::scrollIntoView(cell)) << "the page brings check-in card " << section << " on screen";
        return cell ? cell->checkInBtn : nullptr;
    }

    // The class of what the list opened, "nothing" when it is still on top.
    std::string opened(const std::shared_ptr<RuvoOffersVC>& screen) const
    {
        auto top = host.navigation->topViewController();
        return top == screen ? "nothing" : top->className();
    }

    // Gives null when the top controller is of another class, so it serves both as a check and as
    // a cast.
    template <class T>
    std::shared_ptr<T> top() const
    {
        return std::dynamic_pointer_cast<T>(host.navigation->topViewController());
    }

    // Reads the newest operation recorded on the stack. Ask before backTo, whose pop is not
    // animated.
    bool lastPushAnimated() const { return host.navigation->operations().back().animated; }

    std::shared_ptr<ui::AlertController> alert() const
    {
        return std::dynamic_pointer_cast<ui::AlertController>(host.navigation->presentedViewController());
    }

    // Back to the list, which loads again as it appears.
    void backTo(const std::shared_ptr<RuvoOffersVC>& screen)
    {
        // If the action opened nothing, the list is already on top and there is nothing to pop;
        // the loader is then still hidden from the last load and the wait ends at once.
        host.navigation->popToViewController(screen, false);
        EXPECT_TRUE(settled(*screen));
        showLevel(*screen);
    }

    // Tests look at the stack right after this call without pumping, so they rely on the list
    // handling the notification before post returns.
    static void post(nlohmann::json userInfo)
    {
        notify::NotificationCenter::defaultCenter().post("BackgroundNotification", nullptr, std::move(userInfo));
    }

    // Lets every reply on its way arrive and be handled, one that should change nothing too.
    static void settle() { test::settleRequests(); }

    // Counts by path alone, whatever the method, over the requests the sandbox has recorded since
    // they were last cleared.
    static std::size_t requestsTo(const std::string& path)
    {
        std::size_t count = 0;
        for (const auto& request : sandbox().requests())
            count += request.path == path;
        return count;
    }

    // Kept in one shared pointer because the tests compare pointers: EXPECT_EQ on levelImgData
    // shows that the same image object was handed over, not one with equal pixels.
    const std::shared_ptr<const graphics::Image> m_levelImage
        = std::make_shared<graphics::Image>(1, 1, std::vector<std::uint32_t> { 0xFFFFD700 });
};

} // namespace

TEST_F(OffersSelection, TheTypeCodePicksTheScreen)
{
    // Ids start at 1 and sections at 0, so the offer with id 10 is card 9. The detail screens are
    // expected to receive the section as getindex, not the id.
    auto screen = openWith(R"({"id":1,"offer_type_code":"bonanza","title":"Bonanza"},)"
                           R"({"id":2,"offer_type_code":"invite_earn","title":"Invite"},)"
                           R"({"id":3,"offer_type_code":"invite_earn_gamification","title":"Climb","current_level":"Gold"},)"
                           R"({"id":4,"offer_type_code":"quiz","description":"Quiz"},)"
                           R"({"id":5,"offer_type_code":"game","title":"<b>Tap Tap</b> Cricket &amp; more"},)"
                           R"({"id":6,"offer_type_code":"game"},)"
                           R"({"id":7,"offer_type_code":"spin_wheel","title":"Spin"},)"
                           R"({"id":8,"title":"No type"},)"
                           R"({"id":9,"offer_type_code":"Quiz","description":"Case"},)"
                           R"({"id":10,"offer_type_code":"checkin","title":"Daily","total_streak":2})");
    // A null opens means the list must stay on top. An empty check is skipped, so rows that need
    // no look at the data leave it out.
    struct Case {
        int section;
        const char* opens;
        std::function<void(const std::shared_ptr<ui::ViewController>&)> check = {};
    };
    // Cards 6 to 8 open nothing: an unknown code, no code at all, and "Quiz", which shows that
    // codes are matched with their case.
    const Case cases[] = {
        { 0, "RuvoBonanzaVC" },
        { 1, "RuvoInviteEarnDetail",
            [](const std::shared_ptr<ui::ViewController>& opened) {
                auto invite = std::dynamic_pointer_cast<RuvoInviteEarnDetail>(opened);
                ASSERT_TRUE(invite);
                ASSERT_TRUE(invite->jsonData);
                EXPECT_EQ(invite->jsonData->info.offers->size(), 10u);
                EXPECT_EQ(invite->getindex, 1);
            } },
        { 2, "RuvoInviteGamificationDetail",
            [](const std::shared_ptr<ui::ViewController>& opened) {
                auto invite = std::dynamic_pointer_cast<RuvoInviteGamificationDetail>(opened);
                ASSERT_TRUE(invite);
                ASSERT_TRUE(invite->jsonData);
                EXPECT_EQ(invite->jsonData->info.offers->at(2).title, "Climb");
                EXPECT_EQ(invite->getindex, 2);
            } },
        { 3, "RuvoQuizListViewController" },
        { 4, "RuvoGamesListVC",
            [](const std::shared_ptr<ui::ViewController>& opened) {
                auto games = std::dynamic_pointer_cast<RuvoGamesListVC>(opened);
                ASSERT_TRUE(games);
                // The markup of the title is removed and its entity decoded: "<b>Tap Tap</b>
                // Cricket &amp; more" arrives as plain text.
                EXPECT_EQ(games->offersTitle, "Tap Tap Cricket & more");
            } },
        { 5, "RuvoGamesListVC",
            [](const std::shared_ptr<ui::ViewController>& opened) {
                auto games = std::dynamic_pointer_cast<RuvoGamesListVC>(opened);
                ASSERT_TRUE(games);
                EXPECT_EQ(games->offersTitle, "") << "no title";
            } },
        { 6, nullptr },
        { 7, nullptr },
        { 8, nullptr },
        { 9, "RuvoOffersDetailVC",
            [this](const std::shared_ptr<ui::ViewController>& opened) {
                auto detail = std::dynamic_pointer_cast<RuvoOffersDetailVC>(opened);
                ASSERT_TRUE(detail);
                ASSERT_TRUE(detail->jsonData);
                EXPECT_EQ(detail->jsonData->info.offers->at(9).title, "Daily");
                EXPECT_EQ(detail->getindex, 9);
                EXPECT_EQ(detail->levelData, "Gold");
                // The level shown in the list's header travels with the push, which is why
                // showLevel has to run before the tap.
                EXPECT_EQ(detail->levelImgData, m_levelImage);
            } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("card " + std::to_string(c.section));
        tapCard(*screen, c.section);
        EXPECT_FALSE(screen->offerListView->indexPathForSelectedRow()) << "deselected at once";
        EXPECT_EQ(opened(screen), c.opens ? c.opens : "nothing");
        if (c.opens) {
            EXPECT_TRUE(lastPushAnimated());
            // Three controllers are the host's root, the list and the opened screen; a double push
            // would give four.
            EXPECT_EQ(host.navigation->viewControllers().size(), 3u) << "one screen opened";
        }
        if (c.check)
            c.check(host.navigation->topViewController());
        // The next tap needs the list on top with its header level set again, also after a card
        // that opened nothing.
        backTo(screen);
    }
}

TEST_F(OffersSelection, BonanzaOpensBothFromTheStoryboardSceneAndFromTheNib)
{
    for (bool fromStoryboard : { true, false }) {
        SCOPED_TRACE(fromStoryboard ? "storyboard scene, through its segue" : "nib, without a segue");
        auto screen = openWith(R"({"id":1,"offer_type_code":"bonanza","title":"Bonanza"})", fromStoryboard);
        tapCard(*screen, 0);
        EXPECT_TRUE(top<RuvoBonanzaVC>());
        EXPECT_TRUE(lastPushAnimated());
        // Drops this list from the stack, so the next turn starts from the root alone.
        host.navigation->popToRootViewController(false);
    }
}

TEST_F(OffersSelection, DailyOffersAndVouchersFollowTheirClickAction)
{
    // Both type codes run through the same offers and expectations, so a difference in how they
    // are handled shows up under the traced type.
    for (const char* type : { "daily_offer", "voucher" }) {
        SCOPED_TRACE(type);
        const std::string code = std::string(R"("offer_type_code":")") + type + R"(")";
        // Without a click_action the deeplink decides: a web link opens the voucher page (card 0),
        // an in-app name its screen (card 5), and none opens nothing (card 1). Card 2 stays closed
        // despite its link because its click_action is "deeplink". Cards 3 and 4 both ask for
        // details, but card 4 has no id.
        auto screen = openWith(R"({"id":11,)" + code + R"(,"deeplink":"https://shop.example/deals?x=1#top"},)"
            + R"({"id":12,)" + code + R"(},)"
            + R"({"id":13,)" + code + R"(,"click_action":"deeplink","deeplink":"https://shop.example/deals"},)"
            + R"({"id":14,)" + code + R"(,"click_action":"details","tnc":"<p>Terms</p>"},)"
            + R"({)" + code + R"(,"click_action":"details"},)"
            + R"({"id":16,)" + code + R"(,"deeplink":"app ruvo_wallet"})");
        struct Case {
            int section;
            const char* opens;
            std::function<void(const std::shared_ptr<ui::ViewController>&)> check = {};
        };
        const Case cases[] = {
            { 0, "RuvoVoucherLink",
                [](const std::shared_ptr<ui::ViewController>& opened) {
                    auto voucher = std::dynamic_pointer_cast<RuvoVoucherLink>(opened);
                    ASSERT_TRUE(voucher);
                    EXPECT_EQ(voucher->urlToOpen, "https://shop.example/deals?x=1#top");
                } },
            { 1, nullptr },
            { 2, nullptr },
            { 3, "RuvoDailyOffersDetailVC",
                [&screen](const std::shared_ptr<ui::ViewController>& opened) {
                    auto detail = std::dynamic_pointer_cast<RuvoDailyOffersDetailVC>(opened);
                    ASSERT_TRUE(detail);
                    EXPECT_EQ(detail->offerId, 14);
                    EXPECT_EQ(screen->offerId, 14) << "the list keeps the id";
                    // Compares the two screens' values with each other; the text itself is not
                    // checked here.
                    EXPECT_EQ(detail->tncData, screen->sendTncData);
                    ASSERT_TRUE(detail->jsonInfoData);
                    EXPECT_EQ(detail->jsonInfoData->info.offers->size(), 6u);
                    EXPECT_EQ(detail->getIndex, 3);
                } },
            // The detail asks the server about the offer by its id.
            { 4, nullptr },
            { 5, "RuvoWalletVC" },
        };
        for (const auto& c : cases) {
            SCOPED_TRACE("card " + std::to_string(c.section));
            tapCard(*screen, c.section);
            EXPECT_EQ(opened(screen), c.opens ? c.opens : "nothing");
            if (c.opens) {
                EXPECT_TRUE(lastPushAnimated());
            }
            // The check of card 3 holds screen by reference, which is fine as the table lives no
            // longer than this turn of the loop.
            if (c.check)
                c.check(host.navigation->topViewController());
            backTo(screen);
        }
        host.navigation->popToRootViewController(false);
    }
}

TEST_F(OffersSelection, CheckInButtonChecksInThenReloadsWithoutAMessage)
{
    struct Case {
        const char* reply;
        bool reloads;
        // The alert's message; nullptr: none.
        const char* alerts;
    };
    // A success reloads the list and stays silent even if it carries a message. A refusal shows
    // its message when that is text, and otherwise neither reloads nor alerts.
    const Case cases[] = {
        { R"({"success":true,"message":"You have checked in for today"})", true, nullptr },
        // The Boolean "success" decides; a message that is not text is none.
        { R"({"success":true,"message":5})", true, nullptr },
        { R"({"success":false,"message":"You have already checked in today"})", false,
            "You have already checked in today" },
        { R"({"success":false,"message":5})", false, nullptr },
        { R"({"success":false})", false, nullptr },
        // A reply of another shape counts as none.
        { R"({"success":"true","message":"text"})", false, nullptr },
        { R"([true])", false, nullptr },
        { "checked in", false, nullptr },
    };
    // One list serves the whole table, so a case has to end with no alert showing and no request
    // on its way.
    auto screen = openWith(R"({"id":21,"offer_type_code":"checkin","title":"Daily","total_streak":3,"streak":1})");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        sandbox().script("GET", "/api/checkin", { 200, c.reply });
        // Opening the list, and a reload in an earlier case, already asked for the app info;
        // clearing makes the counts below belong to this tap.
        sandbox().clearRequests();
        ASSERT_TRUE(ui::tap(checkInButton(*screen, 0)));
        auto checkin = sandbox().waitForRequest("GET", "/api/checkin", 10);
        ASSERT_TRUE(checkin);
        EXPECT_EQ(checkin->header("X-Key"), kPartnerToken) << "the standard headers";
        EXPECT_TRUE(checkin->appData);
        // The wallet request is the later sign of a reload, so waiting for it covers the app-info
        // reply as well.
        if (c.reloads) {
            EXPECT_TRUE(test::pumpUntil([&] { return requestsTo("/api/v1/web_wallet") == 1; }))
                << "the app info again, and the whole handling of its reply";
        } else if (c.alerts) {
            ASSERT_TRUE(test::pumpUntil([&] { return alert() != nullptr; }));
        }
        // Cases that expect nothing have no event to wait for. Settling gives an unwanted reload
        // or alert the time to appear before it is ruled out.
        settle();
        EXPECT_EQ(requestsTo("/api/v7/ruvo_app_info"), c.reloads ? 1u : 0u);
        if (c.alerts) {
            ASSERT_TRUE(alert());
            EXPECT_EQ(alert()->title(), "Alert");
            EXPECT_EQ(alert()->message(), c.alerts);
            EXPECT_EQ(alert()->actionTitles(), std::vector<std::string> { "OK" });
            // Dismisses the alert, so that the check below finds a second one if there is any and
            // the next case starts without one.
            EXPECT_TRUE(alert()->tap("OK"));
        }
        EXPECT_FALSE(alert()) << "no other alert";
        EXPECT_EQ(opened(screen), "nothing");
    }
}

TEST_F(OffersSelection, CheckInOfAnOfferWithAnEventFollowsItsLink)
{
    // An event_id of 0 still counts as an event: card 0 follows its link just as card 1 does with
    // 7. Card 2 has an event but no link, and is expected neither to open a screen nor to check
    // in.
    auto screen = openWith(R"({"id":31,"offer_type_code":"checkin","event_id":0,"deeplink":"x ruvo_wallet"},)"
                           R"({"id":32,"offer_type_code":"checkin","event_id":7,"deeplink":"https://shop.example/c"},)"
                           R"({"id":33,"offer_type_code":"checkin","event_id":7})");
    const std::pair<int, const char*> cases[] = { { 0, "RuvoWalletVC" }, { 1, "RuvoVoucherLink" }, { 2, "nothing" } };
    for (const auto& [section, opens] : cases) {
        SCOPED_TRACE(section);
        ASSERT_TRUE(ui::tap(checkInButton(*screen, section)));
        EXPECT_EQ(opened(screen), opens);
        backTo(screen);
    }
    settle();
    // The requests were not cleared in this test, so zero covers all three taps.
    EXPECT_EQ(requestsTo("/api/checkin"), 0u);
}

TEST_F(OffersSelection, BackgroundLinksOpenAWebPageOrGoThroughTheInAppTable)
{
    // The policy is a shared object, so the scheme stays registered until the end of the test
    // takes it away again.
    net::URLOpenPolicy::shared().setRegisteredSchemes({ "hostapp" });
    struct Case {
        nlohmann::json userInfo;
        const char* opens;
        // Pushes are expected to be animated unless a row says otherwise, as the two rewards rows
        // do.
        bool animated = true;
    };
    // The in-app name may sit inside a longer text, as in "x ruvo_wallet", but its case matters.
    // With two names one result is expected: "ruvo_rewards/ruvo_wallet" opens the rewards, and
    // "ruvo_offers?then=ruvo_wallet" leaves the list on top. A value that is not text, a missing
    // userData key and a null userInfo open nothing.
    const Case cases[] = {
        { { { "userData", "https://shop.example/push?id=4" } }, "RuvoVoucherLink" },
        { { { "userData", "x ruvo_wallet" } }, "RuvoWalletVC" },
        { { { "userData", "open ruvo_rewards" } }, "RuvoRewardsVC", false },
        { { { "userData", "ruvo_rewards/ruvo_wallet" } }, "RuvoRewardsVC", false },
        { { { "userData", "ruvo_offers?then=ruvo_wallet" } }, nullptr },
        { { { "userData", "RUVO_WALLET" } }, nullptr },
        { { { "userData", "" } }, nullptr },
        // A link the system can open but the web page cannot show.
        { { { "userData", "hostapp://ruvo_wallet" } }, "RuvoWalletVC" },
        { { { "userData", 42 } }, nullptr },
        { { { "userData", { "ruvo_wallet" } } }, nullptr },
        { { { "link", "ruvo_wallet" } }, nullptr },
        { nullptr, nullptr },
    };
    auto screen = openWith(R"({"id":1,"offer_type_code":"quiz"})");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.userInfo.dump());
        post(c.userInfo);
        EXPECT_EQ(opened(screen), c.opens ? c.opens : "nothing");
        if (c.opens) {
            EXPECT_EQ(lastPushAnimated(), c.animated);
        }
        // Runs just for the row that opened the web page, where the link must arrive whole, query
        // included.
        if (auto voucher = top<RuvoVoucherLink>()) {
            EXPECT_EQ(voucher->urlToOpen, "https://shop.example/push?id=4");
        }
        if (auto rewards = top<RuvoRewardsVC>()) {
            EXPECT_EQ(rewards->levelData, "Gold");
            EXPECT_EQ(rewards->levelImgData, m_levelImage);
            EXPECT_EQ(rewards->navigationInfo, "") << "only the reward button sets it";
        }
        backTo(screen);
    }
    // No ASSERT stands above, so a failed check in the loop still reaches this reset.
    net::URLOpenPolicy::shared().setRegisteredSchemes({});
}

TEST_F(OffersSelection, StripItemOpensItsTransactionsAndTheRewardIconTheRewards)
{
    auto screen = openWith(R"({"id":1,"offer_type_code":"quiz"})");
    // One item for each entry of kSelectionWallet; the loop below relies on this count.
    ASSERT_EQ(screen->walletData->numberOfItems(0), 3);
    for (int item = 0; item < 3; ++item) {
        SCOPED_TRACE(item);
        ASSERT_TRUE(screen->walletData->select({ 0, item }));
        EXPECT_TRUE(screen->walletData->indexPathsForSelectedItems().empty()) << "deselected";
        auto transactions = top<WalletTransactionVC>();
        ASSERT_TRUE(transactions);
        ASSERT_TRUE(transactions->jsonData);
        EXPECT_EQ(transactions->jsonData->wallet_data->size(), 3u) << "the whole wallet reply";
        // The tapped item is passed as an index into the whole reply, so the two have to come from
        // the same load.
        EXPECT_EQ(transactions->getindex, item);
        EXPECT_TRUE(lastPushAnimated());
        backTo(screen);
    }

    ASSERT_TRUE(ui::tap(screen->rewardImg));
    auto rewards = top<RuvoRewardsVC>();
    ASSERT_TRUE(rewards);
    // This value tells the reward icon apart from a background link, which leaves navigationInfo
    // empty.
    EXPECT_EQ(rewards->navigationInfo, "yes");
    EXPECT_EQ(rewards->levelData, "Gold");
    EXPECT_EQ(rewards->levelImgData, m_levelImage);
    EXPECT_TRUE(lastPushAnimated());
}

// Taps that name an offer or a wallet entry the screen no longer holds.
TEST_F(OffersSelection, AnIndexBeyondWhatTheScreenHoldsOpensNothing)
{
    auto screen = openWith(R"({"id":41,"offer_type_code":"checkin","total_streak":2},{"id":42,"offer_type_code":"quiz"})");
    ASSERT_EQ(screen->walletData->numberOfItems(0), 3);

    // The next wallet reply fails: the strip keeps its three items while the
    // reply behind it has none.
    scriptWallet(R"({"success":false,"message":"Wallet resting","wallet_data":[]})");
    // Covering the list with a plain controller and uncovering it makes it appear again, and so
    // load with the failing wallet reply.
    host.navigation->pushViewController(std::make_shared<ui::ViewController>(), false);
    host.navigation->popViewController(false);
    // The alert is the sign that the failed reply was handled; before that the old wallet data
    // might still be in place.
    ASSERT_TRUE(test::pumpUntil([&] { return alert() != nullptr; }));
    alert()->tap("OK");
    // Item 2 can still be tapped although wallet_data is now empty, so the index has to be checked
    // against the data and not against the strip.
    ASSERT_EQ(screen->walletData->visibleCells().size(), 3u);
    ASSERT_TRUE(screen->walletData->select({ 0, 2 }));
    EXPECT_EQ(opened(screen), "nothing");

    auto button = checkInButton(*screen, 0);
    // The button's tag names the offer. With two offers the valid tags are 0 and 1, so 2 is one
    // past the end and -1 lies before the start.
    for (int tag : { 2, -1 }) {
        button->setTag(tag);
        ASSERT_TRUE(ui::tap(button));
    }
    // The handler is called directly, since the table has no such rows to tap.
    screen->didSelectRow(*screen->offerListView, { 2, 0 });
    screen->didSelectRow(*screen->offerListView, { -1, 0 });
    EXPECT_EQ(opened(screen), "nothing");
    settle();
    EXPECT_EQ(requestsTo("/api/checkin"), 0u);
}

TEST_F(OffersSelection, TwoListsOnOneStackOpenABackgroundLinkOnce)
{
    // Both lists stay alive through their shared pointers, so both can hear the notification, and
    // just one may act on it.
    auto first = openWith(R"({"id":1,"offer_type_code":"quiz"})");
    auto second = openWith(R"({"id":1,"offer_type_code":"quiz"})");
    // Looks through the whole stack, because a second wallet screen pushed below the top would
    // escape a check of the top alone.
    auto wallets = [&] {
        int count = 0;
        for (const auto& controller : host.navigation->viewControllers())
            count += controller->className() == "RuvoWalletVC";
        return count;
    };

    post({ { "userData", "x ruvo_wallet" } });
    EXPECT_EQ(wallets(), 1);
    // The host's root, the two lists and one wallet screen.
    EXPECT_EQ(host.navigation->viewControllers().size(), 4u);

    // Back on the first list: it appeared last, while the second still lives.
    backTo(first);
    EXPECT_EQ(first->appearance(), ui::ViewController::Appearance::Appeared);
    post({ { "userData", "x ruvo_wallet" } });
    EXPECT_EQ(wallets(), 1);
    // Going back removed the second list and the earlier wallet screen, which leaves the root, the
    // first list and the new wallet screen.
    EXPECT_EQ(host.navigation->viewControllers().size(), 3u);
}

TEST_F(OffersSelection, AListInNoNavigationControllerOpensNothing)
{
    auto screen = ui::ScreenRegistry::shared().makeController<RuvoOffersVC>("RuvoOffersVC");
    ASSERT_TRUE(screen);
    // The list is never pushed, so its view is loaded by hand to have offerListView in place for
    // the calls below.
    screen->loadViewIfNeeded();
    // No appearance means no load either, so the offers are set directly. They cover nine cards: a
    // check-in, the screens picked by type, a details offer, a web link and an in-app link.
    screen->jsonData = json::Decoder::decode<RuvoAppInfo>(appInfo(
        R"({"id":1,"offer_type_code":"checkin"},{"id":2,"offer_type_code":"bonanza"},)"
        R"({"id":3,"offer_type_code":"invite_earn"},{"id":4,"offer_type_code":"invite_earn_gamification"},)"
        R"({"id":5,"offer_type_code":"quiz"},{"id":6,"offer_type_code":"game","title":"G"},)"
        R"({"id":7,"offer_type_code":"daily_offer","click_action":"details"},)"
        R"({"id":8,"offer_type_code":"voucher","deeplink":"https://shop.example/v"},)"
        R"({"id":9,"offer_type_code":"voucher","deeplink":"ruvo_rewards"})"));
    ASSERT_TRUE(screen->jsonData);
    for (int section = 0; section < 9; ++section)
        screen->didSelectRow(*screen->offerListView, { section, 0 });
    screen->rewardAction();
    // Having no navigation controller is the condition under test; it must still hold after the
    // calls.
    EXPECT_EQ(screen->navigationController(), nullptr);
    EXPECT_EQ(screen->presentedViewController(), nullptr);
    // The one controller is the host's own root.
    EXPECT_EQ(host.navigation->viewControllers().size(), 1u) << "nothing pushed on the key window's stack either";
}
