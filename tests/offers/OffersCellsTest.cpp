/*
 * Checks the offers list as its user sees it: the cell class, marks, caption, height and pictures
 * each offer leads to, and what a card shows once it is reused. A test scripts a reply, opens the
 * screen, waits until it has settled and reads rows by section, one offer to a section. To reuse
 * cards it scripts a second reply, then pushes and pops an empty controller, so the screen appears
 * again and reloads. Text measurers are installed globally, so the tests that install one also
 * remove it.
 */
#include "OffersScreenFixture.h"

#include "core/RuvoUtility.h"
#include "offers/CheckinCollectionViewCell.h"
#include "offers/CheckinOfferCell.h"
#include "offers/OffersQuizCell.h"
#include "support/FixedTextModel.h"
#include "support/RowsShown.h"

#include <ruvo/platform/graphics/FixedTextMeasurer.h>
#include <ruvo/platform/graphics/Image.h>
#include <ruvo/platform/graphics/TextMeasurer.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/CollectionView.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/LayoutConstraint.h>
#include <ruvo/platform/ui/Window.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

using namespace ruvo;

namespace {

class OffersCells : public test::OffersScreenFixture {
protected:
    // The list showing these offers, settled.
    std::shared_ptr<RuvoOffersVC> showing(const std::string& offers)
    {
        // The reply is scripted before the screen opens, so the screen's request for the app info
        // finds it in place.
        scriptAppInfo(appInfo(offers));
        auto screen = open();
        EXPECT_TRUE(settled(*screen));
        return screen;
    }

    // Null for a row that shows another class, such as a check-in or banner cell. The table test
    // relies on this to skip its card checks there.
    static std::shared_ptr<OffersQuizCell> card(const RuvoOffersVC& screen, int section)
    {
        return std::dynamic_pointer_cast<OffersQuizCell>(row(screen, section));
    }

    // The names of the marks in view, so one comparison catches both a missing mark and one left
    // showing. The status label counts as a mark, since it too appears for some types only.
    static std::set<std::string> shownMarks(const OffersQuizCell& cell)
    {
        std::set<std::string> shown;
        for (const auto& mark : { cell.quizImg, cell.gameZone, cell.diwaliStamp, cell.inviteEventImg, cell.rewardImg,
                 cell.dailyOfferImg, cell.bonanzaImg })
            if (!mark->isHidden())
                shown.insert(mark->name());
        if (!cell.statusLbl->isHidden())
            shown.insert(cell.statusLbl->name());
        return shown;
    }
};

// Descriptions of two and three lines, counted by the fixed text model.
class OffersCellsMeasuredByTheModel : public OffersCells {
    // As a member it is made before SetUp and destroyed after TearDown, so it is there for all the
    // layout a test causes.
    test::FixedTextModel m_textModel;
};

// Measures "forty" as 40 points high and anything else as 41.
struct StubMeasurer : graphics::TextMeasurer {
    // Two fixed heights on either side of the limit let a test probe it without depending on a
    // font.
    graphics::Size measure(std::string_view text, const graphics::TextStyle&, double maxWidth) const override
    {
        return { maxWidth, text == "forty" ? 40.0 : 41.0 };
    }
    // Attributed text is measured by its plain string, so both overloads give the same height for
    // the same words.
    graphics::Size measure(const graphics::AttributedString& text, const graphics::TextStyle& style, double maxWidth) const override
    {
        return measure(text.text(), style, maxWidth);
    }
};

// Records the font and width each text was measured in.
struct RecordingMeasurer : graphics::FixedTextMeasurer {
    // Mutable because measure() is const. A text measured twice keeps its last font and width.
    mutable std::map<std::string, std::pair<graphics::Font, double>> asked;

    using FixedTextMeasurer::measure;
    // An override hides the base's other measure overloads; the using declaration above keeps the
    // one for attributed text callable.
    graphics::Size measure(std::string_view text, const graphics::TextStyle& style, double maxWidth) const override
    {
        asked.insert_or_assign(std::string(text), std::pair { style.font, maxWidth });
        return FixedTextMeasurer::measure(text, style, maxWidth);
    }
};

// The count must not be negative: the cast would turn it into a huge length.
std::string repeated(char c, int count)
{
    return std::string(static_cast<std::size_t>(count), c);
}

} // namespace

// One screen shows the cases together, one to a section, so they also check that neighbouring
// types do not affect each other's look.
TEST_F(OffersCellsMeasuredByTheModel, CellLookCaptionAndHeightByTypeCode)
{
    struct Case {
        std::string offer; // members after the type code
        std::string cellClass;
        std::set<std::string> marks;
        std::string caption;
        bool captionHidden;
        double height;
    };
    // 45 characters a line: the description is 318 points wide in a row of
    // 390, and a character of Avenir 14 is 7.
    const std::string twoLines = R"("description":")" + repeated('x', 90) + "\"";
    // 91 characters are one more than two lines of 45 hold, so this text needs a third line.
    const std::string threeLines = R"("description":")" + repeated('x', 91) + "\"";
    // 84 visible characters would fit two lines, but the tags add 7 and bring the string to 91.
    // The height of 220 expected for it shows that the markup is counted.
    const std::string tagged = R"("description":"<b>)" + repeated('x', 84) + "</b>\"";
    // Up to two lines give 190 and three give 220 for quiz, game, referral, daily offer and
    // bonanza cards. A voucher card stays at 180 even with three lines, as does a card of unknown
    // type. Codes must match exactly: "Quiz" and "quiz " get no marks and no caption. Quiz and
    // game read PLAY although their button text is "start"; the other captions are the button text
    // in capitals. Banner rows size themselves, except the voucher's, which is 180 high.
    const Case cases[] = {
        { R"("offer_type_code":"quiz","button_text":"start",)" + twoLines, "OffersQuizCell", { "quizImg" }, "PLAY", false, 190 },
        { R"("offer_type_code":"game","button_text":"start",)" + threeLines, "OffersQuizCell", { "gameZone" }, "PLAY", false, 220 },
        { R"("offer_type_code":"invite_earn","button_text":"join us",)" + tagged, "OffersQuizCell", { "inviteEventImg" }, "JOIN US", false, 220 },
        { R"("offer_type_code":"invite_earn_gamification","button_text":"invite","current_level":"Gold",)" + twoLines,
            "OffersQuizCell", { "inviteEventImg", "rewardImg", "statusLbl" }, "INVITE", false, 190 },
        { R"("offer_type_code":"checkin","total_streak":2)", "CheckinOfferCell", {}, "", false, 257 },
        { R"("offer_type_code":"daily_offer","button_text":"claim",)" + twoLines, "OffersQuizCell", { "dailyOfferImg" }, "CLAIM", false, 190 },
        { R"("offer_type_code":"daily_offer",)" + threeLines, "OffersQuizCell", { "dailyOfferImg" }, "", true, 220 },
        { R"("offer_type_code":"daily_offer","show_banner":true)", "RuvoQuizLeaderboardImgCell", {}, "", false, ui::TableView::kAutomaticDimension },
        { R"("offer_type_code":"voucher","show_banner":true)", "RuvoQuizLeaderboardImgCell", {}, "", false, 180 },
        { R"("offer_type_code":"voucher","button_text":"get",)" + threeLines, "OffersQuizCell", { "dailyOfferImg" }, "GET", false, 180 },
        { R"("offer_type_code":"bonanza","button_text":"",)" + threeLines, "OffersQuizCell", { "bonanzaImg" }, "", true, 220 },
        { R"("offer_type_code":"bonanza","show_banner":true)", "RuvoQuizLeaderboardImgCell", {}, "", false, ui::TableView::kAutomaticDimension },
        { R"("offer_type_code":"invite_earn",)" + twoLines, "OffersQuizCell", { "inviteEventImg" }, "", true, 190 },
        { R"("offer_type_code":"Quiz","button_text":"start",)" + twoLines, "OffersQuizCell", {}, "", true, 180 },
        { R"("offer_type_code":"quiz ",)" + twoLines, "OffersQuizCell", {}, "", true, 180 },
        { twoLines, "OffersQuizCell", {}, "", true, 180 },
    };
    std::string offers;
    // The first offer opens with a brace alone and the later ones with a comma before it, which
    // makes the list's JSON elements.
    for (const auto& c : cases)
        offers += (offers.empty() ? "{" : ",{") + c.offer + "}";
    auto screen = showing(offers);
    // A section's number is also its index in `cases`, because the offers were joined in that
    // order.
    for (int section = 0; section < static_cast<int>(std::size(cases)); ++section) {
        const auto& c = cases[section];
        SCOPED_TRACE(c.offer);
        auto cell = row(*screen, section);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->className(), c.cellClass);
        EXPECT_EQ(screen->heightForRow(*screen->offerListView, { section, 0 }), c.height);
        // For check-in and banner rows the card is null, so their marks and caption columns are
        // not compared.
        if (auto quiz = card(*screen, section)) {
            EXPECT_EQ(shownMarks(*quiz), c.marks);
            EXPECT_EQ(quiz->playBtn->text(), c.caption);
            EXPECT_EQ(quiz->playBtn->isHidden(), c.captionHidden);
        }
    }
}

TEST_F(OffersCells, TextRuleBoundaryIsFortyPoints)
{
    // Only the descriptions differ. 40 points still count as short and give 190; 41 give 220, so
    // the limit itself belongs to the lower height.
    graphics::TextMeasurer::install(std::make_shared<StubMeasurer>());
    auto screen = showing(R"({"offer_type_code":"quiz","description":"forty"},)"
                          R"({"offer_type_code":"quiz","description":"forty-one"})");
    EXPECT_EQ(screen->heightForRow(*screen->offerListView, { 0, 0 }), 190);
    EXPECT_EQ(screen->heightForRow(*screen->offerListView, { 1, 0 }), 220);
    // Takes the stub out again; left in place, it would measure the texts of later tests too.
    graphics::TextMeasurer::install(nullptr);
}

TEST_F(OffersCells, TextRuleMeasuresTheDescriptionInTheCardsFontAndWidth)
{
    auto measurer = std::make_shared<RecordingMeasurer>();
    graphics::TextMeasurer::install(measurer);
    const std::string description = "Top <b>10</b> scores this week";
    auto screen = showing(R"({"offer_type_code":"game","description":")" + description + R"("})");
    // Drops what was measured while the list was filling, so the entries read below come from the
    // height request onwards.
    measurer->asked.clear();
    screen->heightForRow(*screen->offerListView, { 0, 0 });
    auto cell = card(*screen, 0);
    const auto asked = measurer->asked;
    // Removed before the first ASSERT, which would leave the test at once and keep the recorder
    // installed.
    graphics::TextMeasurer::install(nullptr);
    ASSERT_TRUE(cell);
    // The key is the description as the server sent it. Had the tags been stripped before
    // measuring, it would not be found.
    ASSERT_TRUE(asked.count(description)) << "measured with its markup";
    EXPECT_EQ(asked.at(description).first, cell->quizDesc->font());
    // If the height rule used another width than the label, a text could wrap into more lines than
    // its row has room for.
    EXPECT_EQ(asked.at(description).second, cell->quizDesc->frame().width());
}

TEST_F(OffersCells, CardTextsAndTheirFonts)
{
    // The tags are gone from the texts shown, though the height rule measures the description with
    // them.
    auto screen = showing(R"({"offer_type_code":"game","title":"<i>Tap</i> Cricket","description":"Top <b>10</b>"})");
    auto cell = card(*screen, 0);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->quizTitle->text(), "Tap Cricket");
    EXPECT_EQ(cell->quizTitle->font(), graphics::Font::boldSystem(16));
    EXPECT_EQ(cell->quizDesc->text(), "Top 10");
    EXPECT_EQ(cell->quizDesc->font(), graphics::Font::named("Avenir", 14));
    EXPECT_EQ(cell->quizDesc->textAlignment(), graphics::TextAlignment::Center);
    ASSERT_TRUE(cell->gameZone->image()) << "tinted, not removed";
}

TEST_F(OffersCells, CurrencyIconJoinedToItsNameOnlyForQuizGameAndLevels)
{
    const auto icon = url("/images/coin.png");
    // Three offers with the same icon: a quiz without a currency name, a referral without one, and
    // a quiz with one. Only the first is expected to show no icon.
    auto screen = showing(R"({"offer_type_code":"quiz","currency_icon_url":")" + icon + R"("},)"
                          R"({"offer_type_code":"invite_earn","button_text":"go","currency_icon_url":")" + icon + R"("},)"
                          R"({"offer_type_code":"quiz","currency_label":"Coins","currency_icon_url":")" + icon + R"("})");
    test::pump();
    EXPECT_EQ(card(*screen, 0)->currencyImg->imageAddress(), "") << "a quiz shows no icon without a name";
    EXPECT_EQ(card(*screen, 1)->currencyImg->imageAddress(), icon) << "a referral shows it";
    EXPECT_EQ(card(*screen, 2)->currencyImg->imageAddress(), icon);
    EXPECT_EQ(card(*screen, 2)->currencyLbl->text(), "Coins");
}

TEST_F(OffersCells, GamifiedReferralShowsTheLevelInCardAndHeader)
{
    const auto icon = url("/images/gold.png");
    // One offer feeds two places. Its card puts the level into a sentence, the screen's header
    // shows the bare level, and both load the same icon.
    auto screen = showing(R"({"offer_type_code":"invite_earn_gamification","button_text":"invite",)"
                          R"("current_level":"Gold","current_level_icon_url":")" + icon + R"("})");
    test::pump();
    auto cell = card(*screen, 0);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->statusLbl->text(), "Your Current Level: Gold");
    EXPECT_EQ(screen->userLevel->text(), "Gold");
    EXPECT_FALSE(screen->userLevel->isHidden());
    EXPECT_FALSE(screen->levelImg->isHidden());
    EXPECT_EQ(screen->levelImg->imageAddress(), icon);
    EXPECT_EQ(cell->rewardImg->imageAddress(), icon);
}

TEST_F(OffersCells, CheckinCaptionAndButton)
{
    struct Case {
        const char* members;
        const char* caption;
    };
    // A day already checked in wins over the button text. Otherwise the button text is shown in
    // capitals, and an absent and an empty one both fall back to CHECK IN.
    const Case cases[] = {
        { R"("checked_in":true,"button_text":"go")", "CHECKED IN" },
        { R"("checked_in":false,"button_text":"go")", "GO" },
        { R"("checked_in":false)", "CHECK IN" },
        { R"("checked_in":false,"button_text":"")", "CHECK IN" },
    };
    // The quiz takes section 0, so the check-in cards sit in sections 1 to 4 and a tag left at 0
    // cannot pass for a section.
    std::string offers = R"({"offer_type_code":"quiz"})";
    for (const auto& c : cases)
        offers += std::string(R"(,{"offer_type_code":"checkin","total_streak":1,)") + c.members + "}";
    auto screen = showing(offers);
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        SCOPED_TRACE(cases[i].members);
        auto cell = std::dynamic_pointer_cast<CheckinOfferCell>(row(*screen, i + 1));
        ASSERT_TRUE(cell);
        // Two members differ only in one capital: checkinBtn carries the caption, checkInBtn the
        // tag.
        EXPECT_EQ(cell->checkinBtn->text(), cases[i].caption);
        EXPECT_EQ(cell->checkInBtn->tag(), i + 1) << "the tag is the section";
        EXPECT_EQ(cell->checkinView->tag(), i + 1);
    }
}

TEST_F(OffersCells, HeightConstraintFollowsTheContent)
{
    struct Case {
        const char* offer;
        double extra; // negative: left alone
    };
    // A bonanza banner adds 50 points to the height of the list's content, and a quiz or check-in
    // adds none. An unknown type leaves the constraint as it was, which -1 stands for.
    const Case cases[] = {
        { R"({"offer_type_code":"quiz"})", 0 },
        { R"({"offer_type_code":"checkin","total_streak":1})", 0 },
        { R"({"offer_type_code":"bonanza","show_banner":true})", 50 },
        { R"({"offer_type_code":"mystery"})", -1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offer);
        scriptAppInfo(appInfo(c.offer));
        auto screen = open();
        // Read right after opening, before settled() lets the reply take effect, so it is the
        // height an unknown type must keep.
        const double before = screen->heightConstraint->constant();
        ASSERT_TRUE(settled(*screen));
        if (c.extra < 0)
            EXPECT_EQ(screen->heightConstraint->constant(), before);
        else
            EXPECT_EQ(screen->heightConstraint->constant(), screen->offerListView->contentSize().height + c.extra);
        // Takes this screen off the stack, so the next case opens one of its own above the host.
        host.navigation->popViewController(false);
    }
}

// A card reused for an offer of unknown type used to show the previous
// row's title, texts and icons.
TEST_F(OffersCells, UnknownTypeEmptiesAReusedCard)
{
    const auto icon = url("/images/coin.png");
    // The first offer fills as many of the card's fields as it can, so anything the second reply
    // fails to clear shows up below.
    scriptAppInfo(appInfo(R"({"offer_type_code":"invite_earn_gamification","title":"Leagues","description":"d",)"
                          R"("button_text":"invite","current_level":"Gold","currency_label":"Coins",)"
                          R"("currency_icon_url":")" + icon + R"(","current_level_icon_url":")" + icon + R"("})"));
    auto screen = open();
    ASSERT_TRUE(settled(*screen));
    // Keeping the pointer lets the test prove below that the same card came back.
    auto before = card(*screen, 0);
    ASSERT_TRUE(before);
    test::pump();

    scriptAppInfo(appInfo(R"({"offer_type_code":"spin_wheel","title":"Spin"})"));
    // Nothing here reloads the list directly: covering the screen and uncovering it makes it
    // appear again, and it then asks for the new reply. No animation, so both steps are done at
    // once.
    host.navigation->pushViewController(std::make_shared<ui::ViewController>(), false);
    host.navigation->popViewController(false);
    ASSERT_TRUE(settled(*screen));
    auto cell = card(*screen, 0);
    // A newly made card could be empty anyway, so without reuse the checks below would prove
    // nothing.
    ASSERT_EQ(cell, before) << "the same card, reused";
    // The offer's title "Spin" is left out too: a card of unknown type shows no text at all.
    for (const auto& label : { cell->quizTitle, cell->quizDesc, cell->currencyLbl, cell->statusLbl, cell->playBtn })
        EXPECT_EQ(label->text(), "") << label->name();
    // Pictures that come from the reply must go, along with the address they were loaded from.
    EXPECT_FALSE(cell->currencyImg->image());
    EXPECT_FALSE(cell->rewardImg->image());
    EXPECT_EQ(cell->currencyImg->imageAddress(), "");
    EXPECT_TRUE(shownMarks(*cell).empty());
    // These marks are hidden but keep their pictures, which do not come from the reply; without
    // them the card could not show its mark for a later offer. rewardImg is left out because it
    // holds the level icon from the server.
    for (const auto& mark : { cell->quizImg, cell->gameZone, cell->diwaliStamp, cell->inviteEventImg,
             cell->dailyOfferImg, cell->bonanzaImg })
        EXPECT_TRUE(mark->image()) << mark->name() << " keeps its picture";
    EXPECT_TRUE(cell->playBtn->isHidden()) << "no caption without a text";
    // A download started for the old row cannot fill the emptied card.
    test::settleRequests();
    EXPECT_FALSE(cell->currencyImg->image());
}

TEST_F(OffersCells, TermsOfTheLastDailyCardBuilt)
{
    // The terms kept are those of the last daily look that has some. The bonanza's are passed
    // over, the voucher banner replaces "first" with "second", and the final daily offer, which
    // has none, does not clear them.
    auto screen = showing(R"({"offer_type_code":"daily_offer","tnc":"first"},)"
                          R"({"offer_type_code":"bonanza","tnc":"bonanza look keeps none"},)"
                          R"({"offer_type_code":"voucher","show_banner":true,"tnc":"second"},)"
                          R"({"offer_type_code":"daily_offer"})");
    EXPECT_EQ(screen->sendTncData, "second");
}

// The banner height used to download the picture on the main thread each
// time the table asked.
TEST_F(OffersCells, BannerHeightFromTheFetchedPictureNeverOnTheMainThread)
{
    // The third argument holds the picture back until release("banner"), which gives the test time
    // to ask for the height while it loads.
    const auto address = servePicture("/images/banner.png", { 1000, 500 }, "banner");
    auto screen = showing(R"({"offer_type_code":"daily_offer","show_banner":true,"image_url":")" + address + R"("})");
    auto& table = *screen->offerListView;
    EXPECT_EQ(screen->heightForRow(table, { 0, 0 }), ui::TableView::kAutomaticDimension) << "at once, while it loads";
    sandbox().release("banner");
    // getImage turns non-null once the picture has arrived, so the row can be measured from here
    // on.
    ASSERT_TRUE(test::pumpUntil([&] { return screen->getImage != nullptr; }));
    EXPECT_EQ(table.rectForRow({ 0, 0 }).size.height, 500 * table.frame().size.width / 1000) << "row reloaded";

    test::settleRequests();
    const auto requests = sandbox().requests().size();
    // A new width asks for a new height: 500 * 375 / 1000 = 187.5. It is worked out again from the
    // size kept, not remembered as a height.
    table.setFrame({ table.frame().origin, { 375, table.frame().size.height } });
    EXPECT_EQ(screen->heightForRow(table, { 0, 0 }), 187.5);
    EXPECT_EQ(screen->heightForRow(table, { 0, 0 }), 187.5);
    test::settleRequests();
    // Neither of the two questions above may cause another fetch of the same address.
    EXPECT_EQ(sandbox().requests().size(), requests) << "the size is kept by address";
}

TEST_F(OffersCells, BannerWhoseFetchFailedIsFetchedAgainWhenItsRowIsAsked)
{
    sandbox().script("GET", "/images/flaky.png", { .status = 503, .body = "busy" });
    const auto address = url("/images/flaky.png");
    auto screen = showing(R"({"offer_type_code":"daily_offer","show_banner":true,"image_url":")" + address + R"("})");
    auto& table = *screen->offerListView;
    // Waits for the first fetch to go out and fail before the row is asked for again.
    ASSERT_TRUE(sandbox().waitForRequest("GET", "/images/flaky.png", 5));
    test::settleRequests();
    EXPECT_EQ(screen->heightForRow(table, { 0, 0 }), ui::TableView::kAutomaticDimension);
    // Asking for the height may itself have started a new fetch. It has to end while the script
    // still answers 503, so that the picture below can only come from a later question.
    test::settleRequests();
    EXPECT_FALSE(screen->getImage);

    // The picture is there now: asking for the row again fetches it.
    servePicture("/images/flaky.png", { 1000, 500 });
    // Still automatic: this question starts the fetch but does not wait for it. The real height
    // follows once the picture is in.
    EXPECT_EQ(screen->heightForRow(table, { 0, 0 }), ui::TableView::kAutomaticDimension);
    ASSERT_TRUE(test::pumpUntil([&] { return screen->getImage != nullptr; }));
    EXPECT_EQ(screen->heightForRow(table, { 0, 0 }), 500 * table.frame().size.width / 1000);
}

TEST_F(OffersCells, BannerWithoutAPictureStaysAutomatic)
{
    // The first address answers 200 with a page in place of a picture, and the second is no
    // address at all, so only the first leads to a request that can be waited for.
    sandbox().script("GET", "/images/page.html", { 200, "<html></html>", { { "Content-Type", "text/html" } } });
    auto screen = showing(R"({"offer_type_code":"bonanza","show_banner":true,"image_url":")" + url("/images/page.html")
        + R"("},{"offer_type_code":"bonanza","show_banner":true,"image_url":"not a url"})");
    ASSERT_TRUE(sandbox().waitForRequest("GET", "/images/page.html", 5));
    test::settleRequests();
    // With no size to go by, both rows stay automatic, and no picture is kept for the screen.
    EXPECT_EQ(screen->heightForRow(*screen->offerListView, { 0, 0 }), ui::TableView::kAutomaticDimension);
    EXPECT_EQ(screen->heightForRow(*screen->offerListView, { 1, 0 }), ui::TableView::kAutomaticDimension);
    EXPECT_FALSE(screen->getImage);
}

// The list reloads at each appearance and reuses its cards: an offer without
// a currency icon, level icon, banner or prize-day icon used to show the
// picture the card held for the offer before.
TEST_F(OffersCells, AReusedCardShowsNoPictureOfTheOfferBefore)
{
    const auto coin = url("/images/coin.png");
    const auto gold = url("/images/gold.png");
    const auto banner = url("/images/challenge.png");
    // Left without its closing brace, so the first reply can add a currency icon to it and the
    // second can close it as it is. With a streak of 0 the prize on Day 2 is not reached yet, so
    // that day shows the currency picture.
    const auto checkin = std::string(R"({"offer_type_code":"checkin","total_streak":3,"streak":0,)"
                                     R"("milestones":[{"value":"2","min_price":1,"max_price":5}])");
    // Five offers in sections 0 to 4: quiz, referral, gamified referral, daily banner and
    // check-in. Each picture view gathered below gets an address from this reply.
    scriptAppInfo(appInfo(R"({"offer_type_code":"quiz","currency_label":"Coins","currency_icon_url":")" + coin + R"("},)"
        + R"({"offer_type_code":"invite_earn","button_text":"go","currency_icon_url":")" + coin + R"("},)"
        + R"({"offer_type_code":"invite_earn_gamification","button_text":"go","current_level":"Gold",)"
        + R"("currency_label":"Coins","currency_icon_url":")" + coin + R"(","current_level_icon_url":")" + gold + R"("},)"
        + R"({"offer_type_code":"daily_offer","show_banner":true,"image_url":")" + banner + R"("},)" + checkin
        + R"(,"currency_icon_url":")" + coin + R"("})"));
    auto screen = open();
    ASSERT_TRUE(settled(*screen));

    // The pictures each view shows: the cards' currency and level icons, the
    // header's level icon, the banner, the check-in card's currency and its prize day.
    const auto pictures = [&] {
        // The layout pass that runs before the user sees the cards lays out the days.
        host.window->layoutIfNeeded();
        // A missing cell adds no view, so the size check after each call notices it. EXPECT is
        // used because the lambda returns a value, which rules out ASSERT.
        std::vector<std::shared_ptr<ui::ImageView>> views;
        for (int section = 0; section < 3; ++section) {
            auto cell = card(*screen, section);
            EXPECT_TRUE(cell);
            if (cell) {
                views.push_back(cell->currencyImg);
                // Of the three cards only the gamified referral, section 2, has a level icon.
                if (section == 2)
                    views.push_back(cell->rewardImg);
            }
        }
        views.push_back(screen->levelImg);
        auto bannerCell = row(*screen, 3);
        EXPECT_TRUE(bannerCell);
        if (bannerCell)
            views.push_back(bannerCell->find<ui::ImageView>("quizMainImg"));
        auto checkinCell = std::dynamic_pointer_cast<CheckinOfferCell>(row(*screen, 4));
        EXPECT_TRUE(checkinCell);
        if (checkinCell) {
            views.push_back(checkinCell->currencyImg);
            // Row 1 is Day 2, the milestone, whose picture is in view instead of a check box.
            auto prizeDay = std::dynamic_pointer_cast<CheckinCollectionViewCell>(checkinCell->checkinView->cellForItem({ 0, 1 }));
            EXPECT_TRUE(prizeDay && !prizeDay->checkinImg->isHidden());
            if (prizeDay)
                views.push_back(prizeDay->checkinImg);
        }
        return views;
    };
    const auto before = pictures();
    // Three currency icons, the card's level icon, the header's, the banner, the check-in card's
    // currency and its prize day make eight.
    ASSERT_EQ(before.size(), 8u);
    // Waits until the eight views really hold a picture; otherwise finding them empty later would
    // say nothing about clearing.
    ASSERT_TRUE(test::pumpUntil([&] {
        return std::all_of(before.begin(), before.end(), [](const auto& view) { return view->image() != nullptr; });
    }));

    // The same offers, without their pictures.
    scriptAppInfo(appInfo(R"({"offer_type_code":"quiz"},{"offer_type_code":"invite_earn","button_text":"go"},)"
                          R"({"offer_type_code":"invite_earn_gamification","button_text":"go","current_level":"Gold",)"
                          R"("currency_label":"Coins"},{"offer_type_code":"daily_offer","show_banner":true},)"
        + checkin + "}"));
    // The same five types in the same sections, so the list can fill its old cards again when it
    // reappears.
    host.navigation->pushViewController(std::make_shared<ui::ViewController>(), false);
    host.navigation->popViewController(false);
    ASSERT_TRUE(settled(*screen));
    test::settleRequests();
    const auto after = pictures();
    ASSERT_EQ(after.size(), 8u);
    for (const auto& view : after) {
        // Looks the view up among the earlier ones instead of comparing position by position,
        // since a reused card may come back in another section.
        EXPECT_NE(std::find(before.begin(), before.end(), view), before.end()) << view->name() << " reused";
        EXPECT_FALSE(view->image()) << view->name();
    }
    // Nor the currency's name: the quiz card now has none.
    auto quiz = card(*screen, 0);
    ASSERT_TRUE(quiz);
    EXPECT_EQ(quiz->currencyLbl->text(), "");
}

// The list reuses its cards at each appearance, for whatever offers the reply
// then holds, in another theme too: a reused card used to keep the hidden
// play caption of a daily offer without a button text when it showed a
// quiz, game or referral, its earlier theme's colours, and the pop-over and
// ticks of the days it showed before.
TEST_F(OffersCells, AReusedCardShowsWhatAFreshCardOfItsOfferShows)
{
    const auto coin = url("/images/coin.png");
    const auto gold = url("/images/gold.png");
    // Each offer here leaves something behind for the one in the same section of the second reply:
    // a hidden caption before a quiz, ticks and a prize on other days, a level and currency before
    // a game, and a claim caption before an unknown type. The two replies also differ in theme.
    const auto first = appInfo(R"({"offer_type_code":"daily_offer","title":"Daily","description":"d"},)"
                               R"({"offer_type_code":"checkin","total_streak":3,"streak":2,"button_text":"go",)"
                               R"("milestones":[{"value":"3","min_price":1,"max_price":5}]},)"
                               R"({"offer_type_code":"bonanza","title":"Bonanza","button_text":""},)"
                               R"({"offer_type_code":"invite_earn_gamification","button_text":"invite",)"
                               R"("current_level":"Gold","current_level_icon_url":")" + gold + R"(",)"
                               R"("currency_label":"Coins","currency_icon_url":")" + coin + R"("},)"
                               R"({"offer_type_code":"daily_offer","button_text":"claim"})",
        R"("bg_theme":"#AA3300")");
    // Its check-in has a streak of 0 and its prize on Day 2, so neither the two ticks nor the Day
    // 3 prize of the first reply may remain.
    const auto second = appInfo(R"({"offer_type_code":"quiz","title":"Quiz","description":"q"},)"
                                R"({"offer_type_code":"checkin","total_streak":3,"streak":0,)"
                                R"("milestones":[{"value":"2","min_price":2,"max_price":9}]},)"
                                R"({"offer_type_code":"invite_earn","title":"Invite","button_text":"join"},)"
                                R"({"offer_type_code":"game","title":"Game"},)"
                                R"({"offer_type_code":"spin_wheel","title":"Spin"})",
        R"("bg_theme":"#0066AA")");

    scriptAppInfo(first);
    auto reused = open();
    ASSERT_TRUE(settled(*reused));
    host.window->layoutIfNeeded();
    // The prize day's pop-over, opened by a tap.
    auto checkin = std::dynamic_pointer_cast<CheckinOfferCell>(row(*reused, 1));
    ASSERT_TRUE(checkin);
    // Row 2 is Day 3, the first reply's milestone, so selecting it opens the pop-over that must be
    // gone after the reload.
    checkin->checkinView->select({ 0, 2 });
    test::settleRequests();

    // The second reply is scripted and the screen made to appear again inside the callback. The
    // ASSERT there leaves only the callback, not the test, but is still reported as a failure.
    const auto shownReused = test::rowsShownWhenRefilled(*reused->offerListView, [&] {
        scriptAppInfo(second);
        host.navigation->pushViewController(std::make_shared<ui::ViewController>(), false);
        host.navigation->popViewController(false);
        ASSERT_TRUE(settled(*reused));
    });
    // Removes the reused screen, so the next open() shows the second reply on a screen that has
    // not shown the first.
    host.navigation->popViewController(false);

    auto fresh = open();
    ASSERT_TRUE(settled(*fresh));
    // Compares the rows as a whole with those of a fresh screen, so a leftover is caught without a
    // check of its own for the property it sits in.
    EXPECT_EQ(shownReused, test::rowsShown(*fresh->offerListView));
}
