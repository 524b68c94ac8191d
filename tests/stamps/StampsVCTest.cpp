/*
 * Checks what the stamps screen shows and does from opening to leaving: its table before and after
 * the reply, the challenge pop-up, refused, failed and offline loads, the back button, and
 * pictures in reused rows and items. The tests script a reply, open the screen through the fixture
 * and read its views directly. Pictures arrive some time after the views do, so a test pumps the
 * main loop until one appears, and gives late ones time to arrive before it expects none.
 */
#include "stamps/StampsScreenFixture.h"

#include "stamps/StampChallangeCell.h"
#include "stamps/StampDescriptionCell.h"
#include "stamps/StampHeadingCell.h"
#include "stamps/StampRuleCell.h"
#include "support/Fetch.h"

#include <ruvo/RuvoSDKClosedListener.h>
#include <ruvo/platform/graphics/Image.h>
#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/Touch.h>

#include <algorithm>

using namespace ruvo;

namespace {

class StampsScreen : public test::StampsScreenFixture {
protected:
    // The count is inserted without quotes, so the text "12" becomes the JSON number 12.
    static std::string stamp(int id, const std::string& picture, const std::string& count)
    {
        return R"({"id":)" + std::to_string(id) + R"(,"logo":")" + url("/images/" + picture) + R"(","count":)" + count
            + "}";
    }

    // Three stamps, a main rule, three challenges (the second without its
    // tally, the third without a button title) and the rules.
    static std::string fullReply()
    {
        // Both the main rule and the challenges contain markup, which lets a test tell texts shown
        // as they stand from texts rendered as HTML. The gaps in the second and third challenge
        // exercise the defaults for a missing tally and a missing button title.
        return stampsReply(R"("id":42,"stamps":[)" + stamp(1, "gem.png", "0") + "," + stamp(2, "star.png", "1") + ","
            + stamp(3, "coin.png", "12") + R"(],)"
            + R"("stamp_rule":{"what_to":"Collect <b>all</b>","how_to":"Buy coffee","logo":")"
            + url("/images/stamps.png") + R"("},"stamp_actions":[)"
            + R"({"what_to":"<b>Buy</b> a coffee","how_to":"<p>Any cafe</p>","earned_today":1,"max_count":3,"button_text":"Collect","logo":")"
            + url("/images/challenge.png") + R"("},)"
            + R"({"what_to":"Invite","how_to":"A friend","button_text":"Invite"},)"
            + R"({"what_to":"<i>Review</i> an order","how_to":"<p>Tell us more</p>","earned_today":0,"max_count":1,"logo":")"
            + url("/images/invite.png") + R"("}],)"
            + R"("game_rules":"<p>Stamps expire after <b>90 days</b>.</p>")");
    }

    static int rows(const StampsVC& screen, int section) { return screen.stampView->numberOfRows(section); }

    static bool loading(StampsVC& screen)
    {
        return !screen.loaderLbl->isHidden() && !screen.view()->isUserInteractionEnabled();
    }
    // Not simply the opposite of loading(): a screen whose loader is gone but which still ignores
    // touches is neither. Waiting for this one covers both halves.
    static bool usable(StampsVC& screen)
    {
        return screen.loaderLbl->isHidden() && screen.view()->isUserInteractionEnabled();
    }

    struct Listener : RuvoSDKClosedListener {
        std::vector<std::string> closed;
        void onSDKClosed(const std::string& screenName) override { closed.push_back(screenName); }
    };
};

} // namespace

TEST_F(StampsScreen, LoadsCampaignZeroAndShowsItsSectionsBeforeTheReply)
{
    // The delay leaves time to look at the table while the reply is still outstanding; the empty
    // stamps row and the missing challenges below depend on that.
    scriptStamps(fullReply(), 1.5);
    auto screen = open();
    ASSERT_TRUE(screen);
    auto request = sandbox().waitForRequest("GET", kStampsPath, 5);
    ASSERT_TRUE(request);
    EXPECT_TRUE(request->target.ends_with("users/stamps?0")) << request->target;
    EXPECT_TRUE(loading(*screen));

    screen->stampView->layoutIfNeeded();
    EXPECT_EQ(screen->stampView->numberOfSections(), 5);
    // Section 3 lists the challenges and has no rows until the reply brings some. The other four
    // sections show their one row from the start.
    for (const auto& [section, count] : std::vector<std::pair<int, int>> { { 0, 1 }, { 1, 1 }, { 2, 1 }, { 3, 0 }, { 4, 1 } })
        EXPECT_EQ(rows(*screen, section), count) << section;
    auto heading = row<StampHeadingCell>(*screen, 2);
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->topTitle->text(), "Challanges");
    auto stamps = stampsRow(*screen);
    ASSERT_TRUE(stamps);
    EXPECT_EQ(stamps->stampsCollection->numberOfItems(0), 0);

    // Gaps of 10 above every section but the challenges, which follow the heading directly.
    auto& table = *screen->stampView;
    // The lookups above left the table scrolled to other sections, so it goes back to the top
    // before the gaps are read.
    table.scrollToRow({ 0, 0 }, ui::TableView::ScrollPosition::Top, false);
    for (int section : { 0, 1, 2, 4 }) {
        SCOPED_TRACE(section);
        auto gap = table.headerView(section);
        ASSERT_TRUE(gap);
        EXPECT_EQ(gap->frame().size.height, 10);
        EXPECT_EQ(gap->backgroundColor(), graphics::Color::clear());
    }
    EXPECT_FALSE(table.headerView(3));
    // Measured from the bottom of the heading row to the top of the rules row. Section 3 is empty
    // at this point, so the 10 is the gap of section 4 alone; a gap above section 3 would add to
    // it.
    EXPECT_EQ(table.rectForRow({ 4, 0 }).origin.y - table.rectForRow({ 2, 0 }).maxY(), 10) << "nothing above section 3";
}

TEST_F(StampsScreen, ASuccessfulReplyFillsTheTableAndNamesTheCampaign)
{
    scriptStamps(fullReply());
    auto screen = opened();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(usable(*screen));
    EXPECT_EQ(screen->campaignId, 42);

    auto stamps = stampsRow(*screen);
    ASSERT_TRUE(stamps);
    ASSERT_EQ(stamps->stampsCollection->numberOfItems(0), 3);
    const char* pictures[] = { "gem.png", "star.png", "coin.png" };
    for (int i = 0; i < 3; ++i) {
        auto shown = item(*stamps->stampsCollection, i);
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->frame().size, (graphics::Size { 80, 80 }));
        // Waiting for the address ties each item to its own picture, so items filled in the wrong
        // order would never match.
        ASSERT_TRUE(test::pumpUntil([&] { return shown->stampImg->imageAddress() == url("/images/") + pictures[i]; }))
            << "in list order";
    }
    // The tap is accepted but must not leave the item selected.
    EXPECT_TRUE(stamps->stampsCollection->select({ 0, 2 }));
    EXPECT_TRUE(stamps->stampsCollection->indexPathsForSelectedItems().empty());

    auto description = row<StampDescriptionCell>(*screen, 1);
    ASSERT_TRUE(description);
    EXPECT_EQ(description->toptitle->text(), "Collect <b>all</b>") << "plain text";
    EXPECT_EQ(description->desc->text(), "Buy coffee");
    EXPECT_TRUE(test::pumpUntil([&] { return description->logoImg->imageAddress() == url("/images/stamps.png"); }));
    const auto& card = description->bgView->layer();
    EXPECT_EQ(card.shadowOpacity, 1.0);
    EXPECT_EQ(card.shadowOffset, (graphics::Size { 2, 2 }));
    EXPECT_EQ(card.shadowRadius, 2.0);
    EXPECT_EQ(card.shadowColor, graphics::Color::darkGray());
    // The shadow lies outside the card, so clipping to the card's bounds would cut it off.
    EXPECT_FALSE(card.masksToBounds);

    ASSERT_EQ(rows(*screen, 3), 3);
    struct Case {
        const char* title;
        const char* desc;
        const char* tally;
        std::optional<std::string> button;
    };
    // The tally reads earned today over the maximum, so 1 and 3 give "Daily: 1/3". The second
    // challenge sends neither number and shows 0/0. The third sends no button text, and its title
    // stays unset.
    const Case cases[] = {
        { "Buy a coffee", "Any cafe", "Daily: 1/3", "Collect" },
        { "Invite", "A friend", "Daily: 0/0", "Invite" },
        { "Review an order", "Tell us more", "Daily: 0/1", std::nullopt },
    };
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        auto challenge = row<StampChallangeCell>(*screen, 3, r);
        ASSERT_TRUE(challenge);
        EXPECT_EQ(challenge->toptitle->attributedText()->text(), cases[r].title);
        EXPECT_EQ(challenge->toptitle->font(), graphics::Font::named("Avenir Medium", 14));
        EXPECT_EQ(challenge->desc->attributedText()->text(), cases[r].desc);
        EXPECT_EQ(challenge->desc->font(), graphics::Font::named("Avenir", 14));
        EXPECT_EQ(challenge->maxCount->text(), cases[r].tally);
        EXPECT_EQ(challenge->collect->title(ui::ControlState::Normal), cases[r].button);
        // The tag is what links a button to its challenge: when tapped, the screen looks up the
        // challenge by this number.
        EXPECT_EQ(challenge->collect->tag(), r);
    }
    auto rules = row<StampRuleCell>(*screen, 4);
    ASSERT_TRUE(rules);
    EXPECT_EQ(rules->rulesLbl->attributedText()->text(), "Stamps expire after 90 days.");
    EXPECT_EQ(rules->rulesLbl->font(), graphics::Font::named("Avenir", 14));

    // A second stamps request sent late would still be logged by now, so the count that follows
    // can catch it.
    test::settleRequests();
    EXPECT_EQ(requests("GET", kStampsPath).size(), 1u) << "one stamps request per screen";
}

TEST_F(StampsScreen, ACollectButtonOpensItsChallengeAndClosingLeavesTheGiftPopup)
{
    scriptStamps(fullReply());
    auto screen = opened();
    ASSERT_TRUE(screen);
    // This is the challenge without a button title; its button has to work all the same.
    auto third = row<StampChallangeCell>(*screen, 3, 2);
    ASSERT_TRUE(third);
    third->collect->sendActions(ui::ControlEvent::TouchUpInside);
    EXPECT_FALSE(screen->transparentView->isHidden());
    EXPECT_FALSE(screen->collectView->isHidden());
    EXPECT_EQ(screen->collectTitle->attributedText()->text(), "Review an order");
    EXPECT_EQ(screen->collectTitle->font(), graphics::Font::named("Avenir Medium", 14));
    EXPECT_EQ(screen->collectTitle->textAlignment(), graphics::TextAlignment::Center);
    EXPECT_EQ(screen->collectDesc->attributedText()->text(), "Tell us more");
    EXPECT_EQ(screen->collectDesc->font(), graphics::Font::named("Avenir", 14));
    EXPECT_EQ(screen->collectDesc->textAlignment(), graphics::TextAlignment::Center);
    EXPECT_TRUE(test::pumpUntil([&] { return screen->collectImg->imageAddress() == url("/images/invite.png"); }));

    // Called directly, this opens the gift pop-up while the collect pop-up is showing. With both
    // open, closeAction() must hide the collect pop-up and the transparent view and leave the gift
    // pop-up alone.
    screen->methodOfReceivedNotification({});
    screen->closeAction();
    EXPECT_TRUE(screen->transparentView->isHidden());
    EXPECT_TRUE(screen->collectView->isHidden());
    EXPECT_FALSE(screen->giftView->isHidden()) << "the gift pop-up stays";

    // A button whose row is no longer in the reply does nothing.
    screen->closeGiftViewAction();
    // The three challenges have tags 0 to 2, so 3 is the first past the end. The cell still shows
    // the third challenge, which proves that the tag decides and that a number out of range opens
    // nothing.
    third->collect->setTag(3);
    third->collect->sendActions(ui::ControlEvent::TouchUpInside);
    EXPECT_TRUE(screen->collectView->isHidden());
}

TEST_F(StampsScreen, ARefusedReplyOnlyEndsTheLoading)
{
    // The refused reply carries an id and a stamp on purpose. The screen must use neither: the
    // campaign stays 0 and the collection stays empty.
    scriptStamps(R"({"success":false,"id":7,"message":"Campaign over","stamps":[{"id":1,"count":2}]})");
    auto screen = opened();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(usable(*screen));
    EXPECT_EQ(screen->presentedViewController(), nullptr) << "no alert";
    EXPECT_EQ(screen->campaignId, 0);
    // The refused reply is kept even so, in contrast to a failed load, which leaves jsonData
    // empty.
    ASSERT_TRUE(screen->jsonData);
    EXPECT_FALSE(screen->jsonData->success);
    EXPECT_EQ(stampsRow(*screen)->stampsCollection->numberOfItems(0), 0) << "not reloaded";

    // The request button still works after a refusal and asks for campaign 0, the value that was
    // never replaced.
    stampsRow(*screen)->requestBtn->sendActions(ui::ControlEvent::TouchUpInside);
    auto request = sandbox().waitForRequest("GET", kRequestPath, 5);
    ASSERT_TRUE(request);
    EXPECT_TRUE(request->target.ends_with("request_stamp?campaign_id=0")) << request->target;
}

// A failed load used to leave the loader up and the screen ignoring touches for good.
TEST_F(StampsScreen, AFailedLoadLeavesAUsableScreen)
{
    struct Case {
        const char* what;
        bool refused;
        int status;
        const char* body;
    };
    // Three stages at which a load can fail: no connection, an error page that is not JSON, and
    // JSON with a member of the wrong type. The first case gets no reply, so its status and body
    // are not used.
    const Case cases[] = {
        { "refused connection", true, 0, "" },
        { "HTML error page", false, 502, "<html><body>Bad gateway</body></html>" },
        { "wrong type", false, 200, R"({"success":true,"id":"42"})" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log::Capture console;
        // For the refused case the API address points at a port where nothing listens. It has to
        // be set before open(), which sends the request.
        if (c.refused)
            Ruvo::MAIN_URL.set("http://127.0.0.1:" + std::to_string(test::closedPort()) + "/api/");
        else
            sandbox().script("GET", kStampsPath, { .status = c.status, .body = c.body });
        auto screen = open();
        ASSERT_TRUE(screen);
        // The test waits here instead of using opened(), which looks at the loader alone: this
        // screen must also take touches again.
        ASSERT_TRUE(test::pumpUntil([&] { return usable(*screen); }, 15));
        EXPECT_FALSE(screen->backBtn->isHidden());
        EXPECT_FALSE(screen->jsonData);
        // Without a connection there is no reply that could fail to decode, so that line is
        // expected for the other two cases only.
        if (!c.refused) {
            EXPECT_TRUE(console.contains("users/stamps: reply does not decode")) << c.what;
        }
        EXPECT_TRUE(ui::tap(screen->backBtn));
        EXPECT_NE(host.navigation->topViewController(), screen);
        // Put back for the next case, whose scripted reply could not be reached through the closed
        // port.
        Ruvo::MAIN_URL.set(sandbox().apiURL());
    }
}

TEST_F(StampsScreen, OfflineItAsksNothingAndOKLeaves)
{
    // Set before the screen is opened, because SetUp() has put the fixture online and the screen
    // decides on opening whether to load.
    setOnline(false);
    auto screen = open();
    ASSERT_TRUE(screen);
    // Checked without pumping first: offline, the loader must not even be up for a moment when
    // open() returns.
    EXPECT_TRUE(usable(*screen));
    auto alert = presented<ui::AlertController>(*screen, 5);
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), "No Internet Connection");
    EXPECT_EQ(alert->message(), "Make sure your device is connected to the internet.");
    EXPECT_TRUE(alert->tap("OK"));
    EXPECT_NE(host.navigation->topViewController(), screen);
    // Counting comes after settling, so that a request sent late would show up.
    test::settleRequests();
    EXPECT_TRUE(requests("GET", kStampsPath).empty());
}

TEST_F(StampsScreen, BackPopsWithoutTellingTheHost)
{
    // The listener would record a name for every close it is told about, so an empty list after
    // the pop means the host heard nothing.
    auto listener = std::make_shared<Listener>();
    Ruvo::sharedInstance().delegate.set(listener);
    auto screen = opened();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(ui::tap(screen->backBtn));
    EXPECT_NE(host.navigation->topViewController(), screen);
    EXPECT_TRUE(listener->closed.empty());
}

// A re-opened collect pop-up used to keep the picture of the challenge it
// showed before when the next one's logo was empty or no address.
TEST_F(StampsScreen, ACollectPopupShowsNoPictureOfTheChallengeOpenedBefore)
{
    // The two pictures differ in size, 20 and 40 points square, because the tests tell them apart
    // by size. The second is held back until its key, "slow picture", is released.
    const auto picture = servePicture("/images/first.png", { 20, 20 });
    const auto slow = servePicture("/images/slow.png", { 40, 40 }, "slow picture");
    // The logo member brings its own leading comma, so an empty argument gives a challenge without
    // any logo.
    auto challenge = [](const std::string& logoMember) {
        return R"({"what_to":"W","how_to":"H","button_text":"Collect")" + logoMember + "}";
    };
    // Row 0 has the quick picture, rows 1 to 3 have no usable logo in three different ways, and
    // row 4 has the picture that is held back.
    scriptStamps(stampsReply(R"("id":42,"stamp_actions":[)" + challenge(R"(,"logo":")" + picture + R"(")") + ","
        + challenge(R"(,"logo":"")") + "," + challenge(R"(,"logo":"not an address")") + "," + challenge("") + ","
        + challenge(R"(,"logo":")" + slow + R"(")") + "]"));
    auto screen = opened();
    ASSERT_TRUE(screen);
    // A failed ASSERT in here ends this lambda and not the test around it.
    auto collect = [&](int challengeRow) {
        auto cell = row<StampChallangeCell>(*screen, 3, challengeRow);
        ASSERT_TRUE(cell);
        cell->collect->sendActions(ui::ControlEvent::TouchUpInside);
        ASSERT_FALSE(screen->collectView->isHidden());
    };
    auto showsFirst = [&] {
        const auto image = screen->collectImg->image();
        return image && image->size() == graphics::Size { 20, 20 };
    };

    for (int unusable : { 1, 2, 3 }) {
        SCOPED_TRACE(unusable);
        // Each round first puts a picture into the pop-up and waits for it, since otherwise there
        // would be nothing that could be left over.
        collect(0);
        ASSERT_TRUE(test::pumpUntil(showsFirst));
        screen->closeAction();
        collect(unusable);
        EXPECT_TRUE(test::pumpUntil([&] { return screen->collectImg->image() == nullptr; }, 2));
        // The condition never holds, so this just runs the main loop for 0.3 seconds. The check
        // after it then catches a picture that disappears and comes back.
        test::pumpUntil([] { return false; }, 0.3);
        EXPECT_EQ(screen->collectImg->image(), nullptr);
        screen->closeAction();
    }

    // The picture of a challenge closed before it arrived does not replace the next one's.
    collect(4);
    screen->closeAction();
    collect(0);
    ASSERT_TRUE(test::pumpUntil(showsFirst));
    // Makes sure that the held picture was really asked for. Were it not, releasing it would
    // change nothing and the last check would prove nothing.
    ASSERT_TRUE(sandbox().waitForRequest("GET", "/images/slow.png", 5));
    sandbox().release("slow picture");
    test::settleRequests();
    EXPECT_TRUE(showsFirst());
}

// A challenge row reused for a challenge whose logo is empty or no address
// used to keep the earlier challenge's picture.
TEST_F(StampsScreen, AReusedChallengeRowShowsNoEarlierPicture)
{
    const auto picture = servePicture("/images/first.png", { 20, 20 });
    const char* unusable[] = { R"(,"logo":"")", R"(,"logo":"not an address")", "" };
    std::string challenges;
    for (int r = 0; r < 24; ++r) {
        // Rows 0 to 11 share one picture. Rows 12 to 23 take the three unusable logos in turn: 12
        // % 3 is 0, 13 gives 1, 14 gives 2.
        challenges += std::string(r ? "," : "") + R"({"what_to":"W)" + std::to_string(r) + R"(","how_to":"H")"
            + (r < 12 ? R"(,"logo":")" + picture + R"(")" : std::string(unusable[r % 3])) + "}";
    }
    scriptStamps(stampsReply(R"("id":42,"stamp_actions":[)" + challenges + "]"));
    auto screen = opened();
    ASSERT_TRUE(screen);
    auto& table = *screen->stampView;
    table.scrollToRow({ 3, 0 }, ui::TableView::ScrollPosition::Top, false);
    // Holding the cells keeps them alive, so finding the same pointer later means the same cell
    // and not a new one at a recycled address.
    std::vector<std::shared_ptr<ui::TableViewCell>> pictured;
    for (const auto& cell : table.visibleCells()) {
        if (auto challenge = std::dynamic_pointer_cast<StampChallangeCell>(cell)) {
            // Each visible row must have its picture before the table scrolls; an empty image
            // later on would otherwise say nothing about clearing.
            ASSERT_TRUE(test::pumpUntil([&] { return challenge->logoImg->image() != nullptr; }));
            pictured.push_back(challenge);
        }
    }
    ASSERT_FALSE(pictured.empty());

    table.scrollToRow({ 3, 23 }, ui::TableView::ScrollPosition::Bottom, false);
    // Lets picture loads that began for the earlier rows finish, in case one of them still writes
    // into a reused row.
    test::settleRequests();
    int reused = 0;
    // Rows out of view have no cell and are skipped, so the loop checks those of the last twelve
    // that are visible.
    for (int r = 12; r < 24; ++r) {
        auto challenge = std::dynamic_pointer_cast<StampChallangeCell>(table.cellForRow({ 3, r }));
        if (!challenge)
            continue;
        SCOPED_TRACE(r);
        // The comparison adds 1 for a cell that showed a picture before and 0 for a new one.
        reused += std::ranges::find(pictured, challenge) != pictured.end();
        EXPECT_EQ(challenge->logoImg->image(), nullptr);
    }
    EXPECT_GT(reused, 0) << "rows that showed a picture are reused";
}

// Both stamp collections reuse their items: an item reused for a stamp whose
// logo is empty or no address used to keep the earlier stamp's picture.
TEST_F(StampsScreen, AReusedStampItemShowsNoEarlierStampsPicture)
{
    // Stamps 0 to 8 with pictures, 9 to 11 without a usable logo.
    const std::string unusable[] = { R"(,"logo":"")", R"(,"logo":"not an address")", "" };
    std::string stamps;
    for (int i = 0; i < 12; ++i) {
        const auto picture = "/images/s" + std::to_string(i) + ".png";
        // Each of the first nine stamps gets a picture of its own. From there on i - 9 picks the
        // unusable logos, so stamps 9, 10 and 11 take entries 0, 1 and 2.
        const auto logo = i < 9 ? R"(,"logo":")" + servePicture(picture, { 20, 20 }) + "\"" : unusable[i - 9];
        stamps += std::string(i ? "," : "") + R"({"id":)" + std::to_string(i + 1) + logo + R"(,"count":2})";
    }
    scriptStamps(stampsReply(R"("id":42,"stamps":[)" + stamps + "]"));
    auto screen = opened();
    ASSERT_TRUE(screen);
    auto row = stampsRow(*screen);
    ASSERT_TRUE(row);
    // The gift pop-up has to be open so that its picker has items on show to check.
    row->giftBtn->sendActions(ui::ControlEvent::TouchUpInside);
    ASSERT_FALSE(screen->giftView->isHidden());

    struct Case {
        const char* what;
        ui::CollectionView& collection;
        graphics::Point end;
    };
    // The picker is scrolled vertically and the row horizontally, each far enough to bring the
    // last three stamps into view.
    const Case cases[] = {
        { "gift picker", *screen->stampsCollection, { 0, 1000 } },
        { "stamps row", *row->stampsCollection, { 2000, 0 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.collection.layoutIfNeeded();
        // Kept as shared pointers, so that identity can be compared after the drag. The items
        // visible now must all belong to stamps with a picture, as the wait below would fail on
        // one without.
        const auto before = c.collection.visibleCells();
        ASSERT_FALSE(before.empty());
        for (const auto& cell : before) {
            auto shown = std::dynamic_pointer_cast<StampsCollectionViewCell>(cell);
            ASSERT_TRUE(shown && test::pumpUntil([&] { return shown->stampImg->image() != nullptr; }));
        }
        ASSERT_TRUE(c.collection.drag(c.end));
        c.collection.layoutIfNeeded();
        // Loads started for the earlier stamps get to finish, so a late picture landing in a
        // reused item would be seen.
        test::settleRequests();
        for (int i = 9; i < 12; ++i) {
            SCOPED_TRACE(i);
            auto shown = item(c.collection, i);
            ASSERT_TRUE(shown);
            // Stricter than the test for challenge rows: each of the three items has to be a
            // reused one, as a new item would have no picture to lose.
            EXPECT_TRUE(std::ranges::find(before, shown) != before.end()) << "the item is reused";
            EXPECT_EQ(shown->stampImg->image(), nullptr);
        }
    }
}
