/*
 * Checks the referral screen with prize bands, from the reply it is given to the texts, colours
 * and share request that come out. Most tests hand it a decoded reply and an index into the
 * reply's offers, then read its table: a header in section 0, one row per prize band in section 1
 * and the end date with the terms in section 2. An index without an offer gives unfilled rows and
 * a share request for id 0. The first test comes in through the offers list instead. The theme
 * colour and the main URL are shared settings, so a test has to set them at the right moment.
 */
#include "referrals/ReferralsScreenFixture.h"

#include "core/models/RuvoAppInfo.h"
#include "offers/RuvoOffersVC.h"
#include "referrals/RuvoGamificationBadgeCell.h"
#include "referrals/RuvoGamificationCell.h"
#include "referrals/RuvoInviteEarnDateCell.h"
#include "referrals/RuvoInviteGamificationDetail.h"
#include "support/RowsShown.h"
#include "support/WindowFaults.h"

#include <ruvo/platform/graphics/Image.h>
#include <ruvo/platform/json/Decoder.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/Touch.h>

using namespace ruvo;

namespace {

class GamificationDetail : public test::ReferralsScreenFixture {
protected:
    // Extra members follow the standard ones, so a caller may give title or description again and
    // the later value is the one shown. With no extra members the comma is left out too, as it
    // would break the JSON.
    static std::string gamified(const std::string& members)
    {
        return R"({"id":108,"offer_type_code":"invite_earn_gamification","title":"Leagues","description":"Climb")"
            + (members.empty() ? "" : "," + members) + "}";
    }

    // The reply and the index are set in the callback, before the table is laid out and asks for
    // its rows. Layout is forced here so that tests can read rows at once. An empty reply opens
    // the screen without data.
    std::shared_ptr<RuvoInviteGamificationDetail> open(std::optional<RuvoAppInfo> reply, std::int64_t index = 0)
    {
        auto screen = push<RuvoInviteGamificationDetail>("RuvoInviteGamificationDetail",
            [&](RuvoInviteGamificationDetail& detail) {
                detail.jsonData = std::move(reply);
                detail.getindex = index;
            });
        screen->loadViewIfNeeded();
        screen->gameView->layoutIfNeeded();
        return screen;
    }

    // The qualified name is needed because the parameter row hides the fixture's function of the
    // same name.
    template <class Cell>
    static std::shared_ptr<Cell> cell(RuvoInviteGamificationDetail& screen, int section, int row = 0)
    {
        return test::ReferralsScreenFixture::row<Cell>(*screen.gameView, { section, row });
    }
};

} // namespace

TEST_F(GamificationDetail, TheOffersListOpensTheSampleWithItsBandsAndDate)
{
    Ruvo::sharedInstance();
    auto list = ui::ScreenRegistry::shared().makeController<RuvoOffersVC>("RuvoOffersVC");
    host.navigation->pushViewController(list, false);
    // Waits for the data as well as the loader, since a hidden loader alone says only that loading
    // has ended.
    ASSERT_TRUE(test::pumpUntil([&] { return list->loaderLbl->isHidden() && list->jsonData; }));
    const auto& offers = *list->jsonData->info.offers;
    // The list has one section per offer, so the position of offer 108 in the reply is the section
    // to select. If the offer is missing, -1 remains and the assertion stops the test before it is
    // used as an index.
    int section = -1;
    for (std::size_t i = 0; i < offers.size(); ++i)
        if (offers[i].id == 108)
            section = static_cast<int>(i);
    ASSERT_GE(section, 0);
    list->offerListView->scrollToRow({ section, 0 }, ui::TableView::ScrollPosition::None, false);
    ASSERT_TRUE(ui::scrollIntoView(list->offerListView->cellForRow({ section, 0 }))) << "the page brings the card on screen";
    ASSERT_TRUE(list->offerListView->select({ section, 0 }));
    auto screen = std::dynamic_pointer_cast<RuvoInviteGamificationDetail>(host.navigation->topViewController());
    ASSERT_TRUE(screen);
    screen->gameView->layoutIfNeeded();

    ASSERT_EQ(screen->gameView->numberOfSections(), 3);
    EXPECT_EQ(screen->gameView->numberOfRows(1), 3);
    const char* labels[] = { "Bronze", "Silver", "Gold" };
    for (int band = 0; band < 3; ++band) {
        auto badge = cell<RuvoGamificationBadgeCell>(*screen, 1, band);
        ASSERT_TRUE(badge);
        EXPECT_EQ(badge->titleLbl->text(), labels[band]);
        EXPECT_EQ(badge->rewardLbl->text(), "Coins");
        // Reward pictures arrive after the layout, so each one is waited for before its row is
        // checked further.
        ASSERT_TRUE(test::pumpUntil([&] { return badge->rewardImg->image() != nullptr; }));
        EXPECT_EQ(badge->rewardImg->contentMode(), ui::ImageView::ContentMode::ScaleToFill);
    }
    auto date = cell<RuvoInviteEarnDateCell>(*screen, 2);
    ASSERT_TRUE(date);
    EXPECT_EQ(date->dateLbl->text(), "Campaign ends on 19 May 2099");
    EXPECT_EQ(date->descLbl->text(), "Bring friends to climb from Bronze to Gold; each league pays once.");
}

TEST_F(GamificationDetail, TheHeaderAndPanelInThePrimaryColour)
{
    // These members repeat the title and description that the helper already writes, and the later
    // ones win. Their tags must be gone from the texts below.
    auto screen = open(appInfo(gamified(R"("title":"<p><i>Referral</i> leagues</p>","description":"<b>Climb</b> up")")));
    auto header = cell<RuvoGamificationCell>(*screen, 0);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->inviteTitle->text(), "Referral leagues");
    EXPECT_EQ(header->inviteTitle->font(), graphics::Font::boldSystem(18));
    // Text made from markup carries fonts of its own, so the label's font does not prove what is
    // drawn. The italic tag must have given way to the bold system font here as well.
    EXPECT_EQ(header->inviteTitle->attributedText()->attributesAt(0).font, graphics::Font::boldSystem(18));
    EXPECT_EQ(header->inviteDesc->text(), "Climb up");
    EXPECT_EQ(header->inviteDesc->font(), graphics::Font::named("Avenir", 16));
    EXPECT_EQ(header->inviteDesc->textAlignment(), graphics::TextAlignment::Center);
    EXPECT_EQ(header->layer().cornerRadius, 10);
    EXPECT_TRUE(header->clipsToBounds());
    ASSERT_TRUE(header->inviteImg->image());
    // One pixel of the picture is sampled to see that it has taken the primary colour.
    EXPECT_EQ(header->inviteImg->image()->pixelAt(12, 12), kPrimaryPixel);

    EXPECT_EQ(screen->bgView->backgroundColor(), primary());
    EXPECT_EQ(screen->bgView->layer().cornerRadius, 10);
    // Only the lower two corners are rounded; the upper ones stay square.
    EXPECT_EQ(screen->bgView->layer().maskedCorners, ui::Layer::kBottomLeft | ui::Layer::kBottomRight);
    EXPECT_EQ(bands(*screen->view()), 1);
    EXPECT_EQ(screen->gameView->layer().cornerRadius, 5);
}

TEST_F(GamificationDetail, OneBadgeRowPerBand)
{
    // Numbers missing from a band read as 0: the second band has no max_win and shows 100 to 0,
    // and an empty band shows 0 to 0 twice. An empty list and a missing one both give no band
    // rows, while the header and date rows stay.
    const struct {
        const char* prizes;
        int rows;
        const char* desc;
        const char* prize;
    } cases[] = {
        { R"("offer_prizes":[{"label":"Bronze","min_ref":1,"max_ref":5,"min_win":10,"max_win":50}])", 1,
            "For referral 1 to 5", "10 to 50" },
        { R"("offer_prizes":[{"label":"Silver","min_ref":6,"max_ref":10,"min_win":100}])", 1, "For referral 6 to 10",
            "100 to 0" },
        { R"("offer_prizes":[{}])", 1, "For referral 0 to 0", "0 to 0" },
        { R"("offer_prizes":[])", 0, nullptr, nullptr },
        { "", 0, nullptr, nullptr },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prizes);
        // Looks at the first character of the prizes, so that the comma is added only when there
        // is something in front of it.
        auto screen = open(appInfo(gamified(std::string(c.prizes) + (*c.prizes ? "," : "") + R"("currency_label":"Coins")")));
        EXPECT_EQ(screen->gameView->numberOfRows(0), 1);
        EXPECT_EQ(screen->gameView->numberOfRows(1), c.rows);
        EXPECT_EQ(screen->gameView->numberOfRows(2), 1);
        if (c.rows) {
            auto badge = cell<RuvoGamificationBadgeCell>(*screen, 1);
            ASSERT_TRUE(badge);
            EXPECT_EQ(badge->descLbl->text(), c.desc);
            EXPECT_EQ(badge->prize->currentTitle(), c.prize);
            EXPECT_EQ(badge->rewardLbl->text(), "Coins");
        }
        host.navigation->popToRootViewController(false);
    }
}

// A prize button is as wide as its range, at least the design's 110 points,
// so the user reads the whole prize; the league's name and referral range
// beside it take a second line where the button leaves them too little room.
TEST_F(GamificationDetail, APrizeButtonIsAsWideAsItsRange)
{
    const struct {
        const char* band;
        const char* prize;
    } cases[] = {
        { R"("min_ref":1,"max_ref":5,"min_win":20,"max_win":50)", "20 to 50" },
        { R"("min_ref":1,"max_ref":5,"min_win":1000,"max_win":5000)", "1000 to 5000" },
        { R"("min_ref":10,"max_ref":25,"min_win":10000,"max_win":50000)", "10000 to 50000" },
        { R"("min_ref":50,"max_ref":100,"min_win":100000,"max_win":500000)", "100000 to 500000" },
    };
    // The ranges grow from 20 to 50 up to 100000 to 500000 beside the same league name, so the
    // button takes more and more of the row's width.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prize);
        auto screen = open(appInfo(gamified(
            R"("offer_prizes":[{"label":"Platinum league",)" + std::string(c.band) + R"(}],"currency_label":"Coins")")));
        auto badge = cell<RuvoGamificationBadgeCell>(*screen, 1);
        ASSERT_TRUE(badge);
        ASSERT_EQ(badge->prize->currentTitle(), c.prize);
        // The title string is complete even when the button cuts it, so truncation is read from
        // the text as laid out.
        const auto title = badge->prize->drawnText();
        ASSERT_TRUE(title);
        EXPECT_FALSE(title->layout.isTruncated());
        EXPECT_GE(badge->prize->frame().width(), 110);
        // The button has to grow to the left, inside the row, and the referral range must end
        // before it begins.
        EXPECT_LE(badge->prize->frame().maxX(), badge->bounds().width());
        EXPECT_LE(badge->descLbl->frame().maxX(), badge->prize->frame().x());
        EXPECT_EQ(test::windowFaults(*host.window), "");
        host.navigation->popToRootViewController(false);
    }
}

TEST_F(GamificationDetail, ThePrizeTakesThePrimaryColourOfItsLoad)
{
    // The second theme is not a colour, so the border falls back to gray.
    for (const auto& [theme, border] : { std::pair { kPrimary, primary() }, std::pair { "xyz", graphics::Color::gray() } }) {
        SCOPED_TRACE(theme);
        // Has to be set before the cell is built, as the border takes its colour then. Changing
        // the theme further down must leave the finished cell as it was.
        Ruvo::RUVO_COLOR_PRIMARY.set(theme);
        auto badge = ui::ScreenRegistry::shared().makeView<RuvoGamificationBadgeCell>("RuvoGamificationBadgeCell");
        ASSERT_TRUE(badge);
        EXPECT_EQ(badge->prize->layer().cornerRadius, 10);
        EXPECT_EQ(badge->prize->layer().borderWidth, 1);
        EXPECT_EQ(badge->prize->layer().borderColor, border);
        EXPECT_TRUE(badge->prize->clipsToBounds());
        EXPECT_TRUE(badge->badgeImg->image()) << "the badge keeps its builder's picture";
        Ruvo::RUVO_COLOR_PRIMARY.set("#00FF00");
        EXPECT_EQ(badge->prize->layer().borderColor, border) << "not restyled later";
    }
}

TEST_F(GamificationDetail, TheDateRowShowsTheEndInUtcAndTheDetailsElseTheTerms)
{
    // The date is taken in UTC: 02:00 on 1 May at +05:30 is 20:30 on 30 April. The details win
    // over the terms when both are given, as in the first case. Null stands for a label that keeps
    // the text it was built with.
    const struct {
        const char* members;
        const char* date;
        const char* desc;
    } cases[] = {
        { R"("ends_at":"2023-05-01T10:00:00.000+0000","details":"<p>D</p>","offer_terms":"<p>T</p>")",
            "Campaign ends on 01 May 2023", "D" },
        { R"("ends_at":"2023-05-01T02:00:00.000+05:30","offer_terms":"<p>T</p>")", "Campaign ends on 30 Apr 2023", "T" },
        { R"("ends_at":"someday")", nullptr, nullptr },
        { "", nullptr, nullptr },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.members);
        auto screen = open(appInfo(gamified(c.members)));
        auto date = cell<RuvoInviteEarnDateCell>(*screen, 2);
        ASSERT_TRUE(date);
        // An unfilled cell supplies the texts that remain when the end date cannot be read or is
        // missing and there are neither details nor terms.
        auto built = ui::ScreenRegistry::shared().makeView<RuvoInviteEarnDateCell>("RuvoInviteEarnDateCell");
        EXPECT_EQ(date->dateLbl->text(), c.date ? c.date : built->dateLbl->text());
        EXPECT_EQ(date->descLbl->text(), c.desc ? c.desc : built->descLbl->text());
        host.navigation->popToRootViewController(false);
    }
}

TEST_F(GamificationDetail, WithoutAnOfferAtItsIndexNothingIsFilledAndNothingBreaks)
{
    // The reply holds a single offer, so 0 is the only index with data; -1 lies before it, 1 just
    // past the end and 9 well beyond.
    for (std::int64_t index : { -1, 1, 9 }) {
        SCOPED_TRACE(index);
        auto screen = open(appInfo(gamified(R"("offer_prizes":[{"label":"B"}],"ends_at":"2023-05-01T10:00:00.000+0000")")),
            index);
        EXPECT_EQ(screen->gameView->numberOfRows(1), 0);
        auto header = cell<RuvoGamificationCell>(*screen, 0);
        ASSERT_TRUE(header);
        // The title is empty without an offer, yet the rounded corners are applied, since they
        // need no data.
        EXPECT_EQ(header->inviteTitle->text(), "");
        EXPECT_EQ(header->layer().cornerRadius, 10);
        auto date = cell<RuvoInviteEarnDateCell>(*screen, 2);
        ASSERT_TRUE(date);
        // This date belongs to the offer at index 0. Seeing it would mean that the row had fallen
        // back to another offer.
        EXPECT_NE(date->dateLbl->text(), "Campaign ends on 01 May 2023");
        host.navigation->popToRootViewController(false);
    }
    // Here there is no reply at all, and not just an index without an offer.
    auto bare = open(std::nullopt);
    EXPECT_EQ(bare->gameView->numberOfRows(1), 0);
}

TEST_F(GamificationDetail, SharesTheShownOffersLink)
{
    // A case without a reply refuses the connection, which is why it needs no target. The sheet
    // and the alert choose the ending to check: a sheet with its texts, an alert with the server's
    // message, or simply nothing left on screen. An offer without an id and an index outside the
    // list both ask for a link with id 0.
    const struct {
        const char* name;
        std::string offer;
        std::int64_t index;
        const char* target;
        std::optional<std::string> reply;
        std::optional<std::vector<std::string>> sheet;
        const char* alert;
    } cases[] = {
        { "success", gamified(""), 0, "/api/get_share_link?offer_id=108", R"({"success":true,"message":"Climb with me"})",
            std::vector<std::string> { "Climb with me" }, nullptr },
        { "an offer without id", R"({"title":"No id"})", 0, "/api/get_share_link?offer_id=0",
            R"({"success":true,"message":"m"})", std::vector<std::string> { "m" }, nullptr },
        { "an index outside the offers", gamified(""), 4, "/api/get_share_link?offer_id=0",
            R"({"success":true,"message":"n"})", std::vector<std::string> { "n" }, nullptr },
        { "refused", gamified(""), 0, "/api/get_share_link?offer_id=108", R"({"success":false,"message":"Not now"})",
            std::nullopt, "Not now" },
        { "connection refused", gamified(""), 0, nullptr, std::nullopt, std::nullopt, nullptr },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sandbox().clearRequests();
        if (c.reply)
            sandbox().script("GET", c.target, { .status = 200, .body = *c.reply });
        else
            refuseConnections();
        auto screen = open(appInfo(c.offer), c.index);
        screen->shareBtn->sendActions(ui::ControlEvent::TouchUpInside);
        EXPECT_EQ(presented()->message(), " Generating Share Link");
        if (c.sheet) {
            EXPECT_EQ(sheetTexts(), c.sheet);
            EXPECT_EQ(requestCount(c.target), 1u);
        } else if (c.alert) {
            // The generating alert comes first, so the wait is for the alert that carries the
            // server's text.
            ASSERT_TRUE(test::pumpUntil([&] {
                auto shown = std::dynamic_pointer_cast<ui::AlertController>(host.navigation->presentedViewController());
                return shown && shown->message() == c.alert;
            }));
            EXPECT_EQ(presented()->title(), "Alert");
            presented()->tap("OK");
        } else {
            // With no answer to show, the generating alert has to go away without any help from
            // the user.
            EXPECT_TRUE(test::pumpUntil([&] { return !host.navigation->presentedViewController(); }));
        }
        host.navigation->dismiss(false);
        // Set back after each case so that the next screen reaches the scripted replies again.
        Ruvo::MAIN_URL.set(url("/api/"));
        host.navigation->popToRootViewController(false);
    }
}

// Rows filled for another offer used to keep the title, currency, end date
// and terms of the offer they showed before when the new one had none.
TEST_F(GamificationDetail, AReusedRowShowsWhatAFreshRowOfItsOfferShows)
{
    // Both offers get the same two bands, so the second one fills as many rows as the first. The
    // other members go to the first offer only, which makes anything left over from it visible.
    const std::string bands = R"("offer_prizes":[{"label":"Bronze","min_ref":1,"max_ref":5},{"label":"Silver"}])";
    const auto reply = appInfo(gamified(bands + R"(,"currency_label":"Coins","currency_icon_url":")" + url("/images/coin.png")
                                   + R"(","ends_at":"2023-05-01T10:00:00.000+0000","details":"<p>D</p>")")
        + R"(,{"id":109,"offer_type_code":"invite_earn_gamification",)" + bands + "}");
    auto reused = open(reply, 0);
    // Lets the pictures of the first offer arrive before the refill, so that a leftover one could
    // be noticed.
    test::settleRequests();
    const auto shownReused = test::rowsShownWhenRefilled(*reused->gameView, [&] {
        // The index selects the second offer, and reloadData makes the table fill its rows for it
        // on the same screen.
        reused->getindex = 1;
        reused->gameView->reloadData();
    });
    host.navigation->popToRootViewController(false);

    // A new screen that has shown only the second offer is the yardstick for the refilled rows.
    auto fresh = open(reply, 1);
    EXPECT_EQ(shownReused, test::rowsShown(*fresh->gameView));
}
