/*
 * Checks how the rewards screen fetches further pages of cards when its grid is dragged to the
 * end, and how it starts over when a first page is loaded again. A test opens on 20 cards out of a
 * chosen total, scripts the next page, drags, and compares the references the screen holds with
 * those sent. A reply can be held until the test releases it, which fixes the order in which
 * overlapping replies land. First pages and further pages have different addresses, so their
 * requests can be counted apart.
 */
#include "RewardsScreenFixture.h"

#include "support/Fetch.h"

#include <ruvo/platform/ui/LayoutConstraint.h>

using namespace ruvo;

namespace {

class RewardsPaging : public test::RewardsScreenFixture {
protected:
    // `count` cards still to scratch, their references "<prefix>-1" …: such
    // cards leave the grid's height to the page that filled them.
    static std::string cards(const std::string& prefix, int count)
    {
        // Joined by commas without brackets, as rewardsPage takes them: prefix "P2" and count 3
        // give the references P2-1, P2-2 and P2-3. The prefix tells later which reply a card came
        // from.
        std::string list;
        for (int i = 1; i <= count; ++i)
            list += (list.empty() ? "" : ",") + std::string(R"({"locked":false,"is_scratched":false,"ref":")") + prefix
                + "-" + std::to_string(i) + R"("})";
        return list;
    }

    // `total` is the number of cards over all pages, not in this one: 3 cards with a total of 23
    // make the last page after a first one of 20.
    static std::string page(const std::string& prefix, int count, int total, const std::string& members = "")
    {
        return rewardsPage(cards(prefix, count),
            R"("total_count":)" + std::to_string(total) + (members.empty() ? "" : "," + members));
    }

    // Held until the test releases `heldUntil`, when one is given.
    static void scriptPage(int number, const std::string& body, const std::string& heldUntil = "")
    {
        // The page number is part of the scripted address, so each page can have its own reply and
        // be held on its own.
        sandbox().script("GET", std::string(kFurtherPage) + "?page=" + std::to_string(number),
            { .status = 200, .body = body, .heldUntil = heldUntil });
    }

    // Opens the screen on a first page of 20 cards ("P1-…") out of `total`.
    std::shared_ptr<RuvoRewardsVC> openFirstPage(int total)
    {
        scriptFirstPage(page("P1", 20, total));
        auto screen = open();
        EXPECT_TRUE(pagesShown());
        // Drops the requests of the opening, so that what a test finds afterwards was caused by
        // its own steps.
        sandbox().clearRequests();
        return screen;
    }

    static std::vector<std::string> refs(const RuvoRewardsVC& screen)
    {
        std::vector<std::string> list;
        // A card without a reference is listed as "-", so the list stays as long as the screen's
        // cards and positions still match.
        for (const auto& card : screen.userOffers)
            list.push_back(card.ref.value_or("-"));
        return list;
    }

    // Waits for the request, not its reply, so it also works while the reply is held. Whole
    // addresses are compared: page=20 does not pass for page=2.
    static bool asked(const std::string& target)
    {
        return test::pumpUntil([&] {
            const auto targets = targetsOf(kFurtherPage);
            return std::find(targets.begin(), targets.end(), target) != targets.end();
        });
    }
};

} // namespace

TEST_F(RewardsPaging, EveryCardShownAsksForNothingMore)
{
    // The 20 cards shown are the whole total, so there is no page left to ask for.
    auto screen = openFirstPage(20);
    dragToEnd(*screen);
    // Leaves time for a wrong request to be recorded before checking that there is none.
    settle();
    EXPECT_TRUE(screen->loaderLbl->isHidden());
    EXPECT_TRUE(targetsOf(kFurtherPage).empty()) << "the wallet's pictures may still arrive";
}

TEST_F(RewardsPaging, TheNextPageIsAppendedInReplyOrder)
{
    auto screen = openFirstPage(23);
    // Held so that the loader can be seen while the page is under way. The name and code are in
    // this reply alone, to show that a further page updates them too.
    scriptPage(2, page("P2", 3, 23, R"("user_name":"Asha Verma","refer_code":"ASHA1042")"), "page 2");
    dragToEnd(*screen);
    ASSERT_TRUE(asked("/api/v3/user_offers?page=2"));
    EXPECT_FALSE(screen->loaderLbl->isHidden());
    EXPECT_TRUE(screen->view()->isUserInteractionEnabled()) << "touches stay on";
    sandbox().release("page 2");
    ASSERT_TRUE(test::pumpUntil([&] { return screen->userOffers.size() == 23; }));

    std::vector<std::string> expected;
    for (int i = 1; i <= 20; ++i)
        expected.push_back("P1-" + std::to_string(i));
    for (const char* ref : { "P2-1", "P2-2", "P2-3" })
        expected.push_back(ref);
    EXPECT_EQ(refs(*screen), expected);
    EXPECT_EQ(screen->page, 2);
    EXPECT_TRUE(screen->loaderLbl->isHidden());
    EXPECT_EQ(screen->userName->text(), "Asha Verma") << "the reply's name as it is";
    EXPECT_EQ(screen->referralCode->text(), "ASHA1042");
    EXPECT_EQ(screen->rewardsView->numberOfItems(0), 23);
    // These cards are all still to scratch, and the page that filled the grid then leaves a margin
    // of 400 below the content.
    EXPECT_EQ(screen->heightConstraint->constant(), screen->rewardsView->contentSize().height + 400);
    EXPECT_TRUE(pagesShown(1)) << "the wallet again";
    EXPECT_EQ(screen->jsonData->total_count, 23) << "further pages are not kept";
}

TEST_F(RewardsPaging, OnePageIsAskedForAtATime)
{
    auto screen = openFirstPage(40);
    scriptPage(2, page("P2", 20, 40), "page 2");
    dragToEnd(*screen);
    ASSERT_TRUE(asked("/api/v3/user_offers?page=2"));
    // The second drag comes while page 2 is still held; it must neither repeat that request nor go
    // on to page 3.
    dragToEnd(*screen);
    sandbox().release("page 2");
    ASSERT_TRUE(test::pumpUntil([&] { return screen->userOffers.size() == 40; }));
    // Lets a request set off by the second drag show up before the list is compared.
    settle();
    EXPECT_EQ(targetsOf(kFurtherPage), (std::vector<std::string> { "/api/v3/user_offers?page=2" }));
}

// A failed page must leave the page number at 1 and the cards as they were, so that the next drag
// asks for page 2 again and not for page 3.
TEST_F(RewardsPaging, APageThatDidNotComeIsAskedForAgain)
{
    struct Case {
        const char* label;
        std::function<void()> fail;
    };
    // Kept because the last case points the app at a closed port; it is put back before the retry.
    const auto server = Ruvo::MAIN_URL.get();
    const Case cases[] = {
        { "refused", [] { scriptPage(2, R"({"success":false,"show_see_offer":true,"message":"Later"})"); } },
        { "not json", [] { scriptPage(2, "<html>"); } },
        { "no connection",
            [] { Ruvo::MAIN_URL.set("http://127.0.0.1:" + std::to_string(test::closedPort()) + "/api/"); } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto screen = openFirstPage(25);
        // Called after the first page is in, so the failure hits page 2 alone.
        c.fail();
        dragToEnd(*screen);
        // Read straight after the drag, without pumping: the loader appears at once and goes away
        // when the request has failed.
        EXPECT_FALSE(screen->loaderLbl->isHidden());
        ASSERT_TRUE(test::pumpUntil([&] { return screen->loaderLbl->isHidden(); }));
        EXPECT_EQ(screen->page, 1);
        EXPECT_EQ(screen->userOffers.size(), 20u);

        Ruvo::MAIN_URL.set(server);
        sandbox().clearRequests();
        // Replaces the failing reply of the round with a good one of 5 cards, which completes the
        // 25.
        scriptPage(2, page("P2", 5, 25));
        dragToEnd(*screen);
        ASSERT_TRUE(asked("/api/v3/user_offers?page=2"));
        ASSERT_TRUE(test::pumpUntil([&] { return screen->userOffers.size() == 25; }));
        host.navigation->popViewController(false);
    }
}

TEST_F(RewardsPaging, AReturnStartsOverFromTheFirstPage)
{
    auto screen = openFirstPage(60);
    scriptPage(2, page("P2", 20, 60));
    dragToEnd(*screen);
    ASSERT_TRUE(test::pumpUntil([&] { return screen->userOffers.size() == 40; }));
    // Held back until the first page of the return has landed.
    scriptPage(3, page("P3", 20, 60), "page 3");
    // Page 3 is now under way for the old list of 40 cards, and the return below replaces that
    // list before it lands.
    dragToEnd(*screen);
    ASSERT_TRUE(asked("/api/v3/user_offers?page=3"));

    sandbox().clearRequests();
    scriptFirstPage(page("N1", 20, 60));
    comeBack(screen);
    // Waits for the cards, not the wallet: page 2's wallet request may still be on its way.
    ASSERT_TRUE(test::pumpUntil([&] { return refs(*screen).front() == "N1-1"; }));
    EXPECT_EQ(targetsOf(kFirstPage), (std::vector<std::string> { "/api/v4/user_offers?page=1" }));
    EXPECT_EQ(screen->page, 1);
    EXPECT_EQ(screen->userOffers.size(), 20u);
    // The page-3 reply lands now and is dropped.
    sandbox().release("page 3");
    // Lets the released page land, so that the unchanged 20 cards show it was dropped and not
    // merely late.
    test::settleRequests();
    EXPECT_EQ(screen->userOffers.size(), 20u);
    EXPECT_TRUE(screen->loaderLbl->isHidden());

    sandbox().clearRequests();
    // Paging counts from the new first page: the next request is for page 2, although page 3 had
    // been asked for before the return.
    dragToEnd(*screen);
    EXPECT_TRUE(asked("/api/v3/user_offers?page=2"));
}

// The reverse order of a late further page: page 2 is appended while a new first page is still
// under way, and that first page must then replace the 40 cards and set the page number back to 1.
TEST_F(RewardsPaging, AFirstPageLandingAfterAFurtherPageStartsPagingOver)
{
    struct Case {
        const char* what;
        // Two ways to make the screen load its first page again while it still shows the old
        // cards.
        std::function<void(const std::shared_ptr<RuvoRewardsVC>&)> reload;
    };
    const Case cases[] = {
        { "coming back", [this](const auto& screen) { comeBack(screen); } },
        { "a scratch reply",
            [](const auto& screen) {
                // Opens the first card, scratches it and lifts the finger, which claims it; the
                // claim's reply then leads to a new first page.
                ASSERT_TRUE(tapCard(*screen, 0));
                ASSERT_TRUE(scratchTo(*screen, { 125, 100 }) && liftFinger(screen->scratchCard));
            } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both rounds use the same addresses, so replies left from the round before must not
        // answer this one.
        sandbox().clearScripts();
        auto screen = openFirstPage(40);
        // The claim of the first card, P1-1, needed by the scratch case.
        sandbox().script("PUT", std::string(kClaimPrefix) + "P1-1",
            { .body = R"({"success":true,"user_offer":{"is_scratched":true,"value":5}})" });
        // Held back until page 2 of the cards shown has been appended.
        scriptFirstPage(page("N1", 20, 40), "first page");
        scriptPage(2, page("P2", 20, 40));
        c.reload(screen);
        // Makes sure the first page has been asked for before the drag, so that the two requests
        // overlap.
        ASSERT_TRUE(test::pumpUntil([] { return requestsTo(kFirstPage) == 1; }));
        dragToEnd(*screen);
        ASSERT_TRUE(test::pumpUntil([&] { return screen->userOffers.size() == 40; }));
        ASSERT_EQ(refs(*screen).front(), "P1-1") << "the first page is still on its way";

        sandbox().release("first page");
        ASSERT_TRUE(test::pumpUntil([&] { return refs(*screen).front() == "N1-1"; }));
        EXPECT_EQ(screen->userOffers.size(), 20u);
        EXPECT_EQ(screen->page, 1);
        sandbox().clearRequests();
        scriptPage(2, page("N2", 20, 40));
        dragToEnd(*screen);
        EXPECT_TRUE(asked("/api/v3/user_offers?page=2")) << "the page after the cards the grid holds";
        ASSERT_TRUE(test::pumpUntil([&] { return screen->userOffers.size() == 40; }));
        // Position 20 is the first one after the 20 cards of the new first page. N2-1 there shows
        // that the new page 2 followed, and not the P2 cards.
        EXPECT_EQ(refs(*screen)[20], "N2-1");
        host.navigation->popViewController(false);
        // Lets requests still under way end before the next round clears the scripts.
        test::settleRequests();
    }
}

// A return's first page without cards shows the no-data view over the cards
// the grid had; a further page of those cards, still on its way, used to land
// over it and show them again, 40 of them.
TEST_F(RewardsPaging, AnEmptyFirstPageDropsAFurtherPageOfTheCardsBefore)
{
    auto screen = openFirstPage(60);
    // Held back until the return's first page has landed.
    scriptPage(2, page("P2", 20, 60), "page 2");
    dragToEnd(*screen);
    ASSERT_TRUE(asked("/api/v3/user_offers?page=2"));

    scriptFirstPage(rewardsPage("", R"("total_count":0)"));
    comeBack(screen);
    // The no-data view shows that the empty first page has landed, so page 2 is released after it.
    ASSERT_TRUE(test::pumpUntil([&] { return !screen->noDataView->isHidden(); }));
    sandbox().release("page 2");
    test::settleRequests();
    EXPECT_FALSE(screen->noDataView->isHidden());
    EXPECT_EQ(screen->userOffers.size(), 20u) << "the old cards stay under it, and nothing is added";
    EXPECT_EQ(screen->rewardsView->numberOfItems(0), 20);
    EXPECT_EQ(screen->page, 1);
    EXPECT_TRUE(screen->loaderLbl->isHidden());
}

TEST_F(RewardsPaging, TheEndOfTheListOfflineShowsTheOfflineAlert)
{
    // Taken before the screen opens, to be compared with the controller on top once the alert is
    // dismissed.
    auto root = host.navigation->topViewController();
    // A full list, so the alert comes from reaching the end offline and does not need a page left
    // to load.
    auto screen = openFirstPage(20);
    setOnline(false);
    dragToEnd(*screen);
    // Read without pumping, as the alert is up by the time the drag returns.
    auto offline = alert();
    ASSERT_TRUE(offline);
    EXPECT_EQ(offline->title(), "No Internet Connection");
    EXPECT_EQ(offline->message(), "Make sure your device is connected to the internet.");
    settle();
    EXPECT_TRUE(sandbox().requests().empty());
    ASSERT_TRUE(offline->tap("OK"));
    EXPECT_EQ(host.navigation->topViewController(), root);
}
