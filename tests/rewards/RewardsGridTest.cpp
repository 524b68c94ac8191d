/*
 * Drives the rewards screen against scripted server replies and checks what its grid cards and
 * wallet strip then show. A test scripts a first page, and a wallet reply where it matters, then
 * opens the screen and waits for the replies before reading cells, because pages and pictures
 * arrive asynchronously. Scripting has to come before opening or coming back, since those are what
 * send the requests. Tests that open the screen in a loop pop it at the end of the round, so the
 * next round starts with a new screen.
 */
#include "RewardsScreenFixture.h"

#include "core/DefaultPicture.h"
#include "core/RuvoUtility.h"
#include "core/widgets/ReferralWalletCell.h"
#include "rewards/RuvoRewardCell.h"
#include "rewards/RuvoRewardUnlockedCell.h"
#include "support/RowsShown.h"

#include <ruvo/platform/graphics/Font.h>
#include <ruvo/platform/graphics/Image.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/LayoutConstraint.h>

#include <cmath>

using namespace ruvo;

namespace {

class RewardsGrid : public test::RewardsScreenFixture {
protected:
    // Opens the screen on a first page of these cards and waits for it.
    std::shared_ptr<RuvoRewardsVC> openOn(const std::string& cards, const std::string& members = kCoverColours)
    {
        // The members are spliced into the reply's top level beside the cards, which is why they
        // are written as bare key and value pairs without braces.
        scriptFirstPage(rewardsPage(cards, members));
        auto screen = open();
        // An ASSERT here would not compile, because its plain return needs a function returning
        // void. A page that does not arrive is recorded as a failure and the test still goes on
        // with the screen.
        EXPECT_TRUE(pagesShown());
        return screen;
    }

    // The default members of openOn: the first colour tints the cover's base, the second its
    // decorations. The two differ so that a mix-up shows in the checks.
    static constexpr const char* kCoverColours = R"("sc_theme":"#7B61FF","sc_secondary_theme":"#FFC82E")";
};

// The colour of the middle pixel of the view's picture, as hex text; "" without a picture.
std::string middleColour(const ui::ImageView& view)
{
    const auto image = view.image();
    if (!image)
        return "";
    // Sizes are halved as integers, so a picture 5 pixels wide is read at column 2. One pixel is
    // enough to tell which tint was applied.
    const auto pixel = image->pixelAt(image->pixelWidth() / 2, image->pixelHeight() / 2);
    // Eight characters hold the hash sign, six hex digits and the closing zero: red 255, green 200
    // and blue 46 give "#FFC82E".
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%02X%02X%02X", pixel.red, pixel.green, pixel.blue);
    return hex;
}

} // namespace

TEST_F(RewardsGrid, ItemsTakeAThirdOrAHalfOfTheWidthByTheSpanCount)
{
    auto screen = openOn(R"({"is_scratched":true})");
    auto frame = screen->rewardsView->frame();
    // Fixes the width at 375 so that the expected sizes do not depend on the device the screen is
    // laid out for.
    frame.size.width = 375;
    screen->rewardsView->setFrame(frame);
    struct Case {
        std::optional<std::string> span;
        graphics::Size size;
    };
    // Three items of 111 take 333 of the 375 points and leave 42 for spacing; two of 172.5 take
    // 345 and leave 30. Just the exact text "3" gives thirds here: "4", a "3" with a space before
    // it and a missing span all fall back to halves.
    const Case cases[] = {
        { "3", { 111, 115 } },
        { "2", { 172.5, 172.5 } },
        { "4", { 172.5, 172.5 } },
        { " 3", { 172.5, 172.5 } },
        { std::nullopt, { 172.5, 172.5 } },
    };
    for (const auto& c : cases) {
        Ruvo::scratchCardCount.set(c.span);
        EXPECT_EQ(screen->sizeForItem(*screen->rewardsView, { 0, 0 }), c.size) << c.span.value_or("none");
    }
}

// Both decorations are tinted whatever the span, and the span decides which of them is visible:
// "3" shows rewardImg, "2" shows rewardColumnImg. That is why the colours are checked on the
// hidden one too.
TEST_F(RewardsGrid, ACardStillToScratchShowsItsCoverTintedAndTheDecorationOfItsSpan)
{
    for (const auto& span : { std::optional<std::string>("3"), std::optional<std::string>("2") }) {
        SCOPED_TRACE(span.value_or("none"));
        // Forgets the requests of the round before, so that this round starts from an empty
        // record.
        sandbox().clearRequests();
        Ruvo::scratchCardCount.set(span);
        auto screen = openOn(R"({"locked":false,"is_scratched":false})");
        auto cell = item<RuvoRewardUnlockedCell>(*screen, 0);
        ASSERT_TRUE(cell);
        EXPECT_EQ(middleColour(*cell->scratchImg), "#7B61FF");
        EXPECT_EQ(middleColour(*cell->rewardImg), "#FFC82E");
        EXPECT_EQ(middleColour(*cell->rewardColumnImg), "#FFC82E");
        const bool three = span == "3";
        EXPECT_EQ(cell->rewardImg->isHidden(), !three);
        EXPECT_EQ(cell->rewardColumnImg->isHidden(), three);
        host.navigation->popViewController(false);
    }
}

// A locked card uses the same cell class as a card still to scratch, but its choice of decoration
// must not follow the span.
TEST_F(RewardsGrid, ALockedCardShowsTheSmallDecorationWhateverTheSpan)
{
    // Two columns: the span rule would show the column decoration instead.
    auto screen = openOn(R"({"locked":true})");
    auto cell = item<RuvoRewardUnlockedCell>(*screen, 0);
    ASSERT_TRUE(cell);
    EXPECT_EQ(middleColour(*cell->scratchImg), "#7B61FF");
    EXPECT_EQ(middleColour(*cell->rewardImg), "#FFC82E");
    EXPECT_FALSE(cell->rewardImg->isHidden());
    EXPECT_TRUE(cell->rewardColumnImg->isHidden());
}

// Cards of a reply without the cover colours used to be drawn in black.
TEST_F(RewardsGrid, AReplyWithoutTheCoverColoursLeavesTheCardsAsDrawn)
{
    // The cover as drawn: a silver base, its decorations a darker silver.
    const std::string silver = "#D9D9DE";
    const std::string darker = "#A8A8B5";
    const struct {
        // The members passed to openOn in place of its default colours. The cases leave out both
        // colours, then one at a time, to show that each colour falls back by itself: with just
        // the base given, the decorations stay the darker silver.
        const char* members;
        std::string base;
        std::string decoration;
    } cases[] = {
        { "", silver, darker },
        { R"("sc_theme":"#7B61FF")", "#7B61FF", darker },
        { R"("sc_secondary_theme":"#FFC82E")", silver, "#FFC82E" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.members);
        sandbox().clearRequests();
        // One card of each kind that draws a cover: index 0 is still to scratch, index 1 is
        // locked.
        auto screen = openOn(R"({"locked":false,"is_scratched":false},{"locked":true})", c.members);
        for (int index : { 0, 1 }) {
            auto cell = item<RuvoRewardUnlockedCell>(*screen, index);
            ASSERT_TRUE(cell);
            EXPECT_EQ(middleColour(*cell->scratchImg), c.base);
            // With two columns the card to scratch shows the column decoration while the locked
            // one shows the small one, so the visible picture has to be picked by index.
            const auto& decoration = index == 0 ? cell->rewardColumnImg : cell->rewardImg;
            EXPECT_FALSE(decoration->isHidden());
            EXPECT_EQ(middleColour(*decoration), c.decoration);
        }
        host.navigation->popViewController(false);
    }
}

TEST_F(RewardsGrid, AScratchedCardShowsItsRewardLine)
{
    auto screen = openOn(R"({"is_scratched":true,"reward_type":"Vouchers","reward_title":"Movie voucher"},)"
                         R"({"is_scratched":true,"reward_type":"Vouchers"},)"
                         R"({"is_scratched":true,"reward_type":"Stamps","reward_title":"Coffee stamp"},)"
                         R"({"is_scratched":true,"value":20},)"
                         R"({"is_scratched":true},)"
                         R"({"is_scratched":true,"value":50,"reward_type":"Coins"},)"
                         R"({"is_scratched":true,"value":0,"reward_type":"Coins"})");
    // In the order of the cards above. Vouchers and Stamps show their title, or nothing without
    // one. The others show the value, 0 if missing, followed by the reward type, or by "Points" if
    // that is missing; so a card with neither reads "0 Points".
    const char* lines[] = { "Movie voucher", "", "Coffee stamp", "20 Points", "0 Points", "50 Coins", "0 Coins" };
    // The count must stay in step with both the cards of the reply and the lines expected.
    for (int index = 0; index < 7; ++index) {
        auto cell = item<RuvoRewardCell>(*screen, index);
        ASSERT_TRUE(cell) << index;
        EXPECT_EQ(cell->points->text(), lines[index]) << index;
    }
    // Compared with the content height of the moment, so the check does not depend on how many
    // rows the cards fill. For this page of scratched cards the margin is 70.
    EXPECT_EQ(screen->heightConstraint->constant(), screen->rewardsView->contentSize().height + 70);
}

TEST_F(RewardsGrid, AScratchedCardsPictureIsItsLogoElseTheDefaultReward)
{
    const auto logo = url("/images/coin.png");
    auto screen = openOn(R"({"is_scratched":true,"reward_logo":")" + logo + R"("},{"is_scratched":true})");
    auto withLogo = item<RuvoRewardCell>(*screen, 0);
    auto without = item<RuvoRewardCell>(*screen, 1);
    ASSERT_TRUE(withLogo && without);
    // Both pictures load asynchronously, so the addresses and content modes are read once the two
    // images are there.
    ASSERT_TRUE(test::pumpUntil([&] { return withLogo->pointsimg->image() && without->pointsimg->image(); }));
    EXPECT_EQ(withLogo->pointsimg->imageAddress(), logo);
    EXPECT_EQ(without->pointsimg->imageAddress(), DefaultPicture::reward());
    // A logo is stretched to the whole picture view, while the default picture keeps its
    // proportions.
    EXPECT_EQ(withLogo->pointsimg->contentMode(), ui::ImageView::ContentMode::ScaleToFill);
    EXPECT_EQ(without->pointsimg->contentMode(), ui::ImageView::ContentMode::ScaleAspectFit);
}

// Wallet strip -------------------------------------------------------------

TEST_F(RewardsGrid, TheWalletStripShowsEveryWalletWhateverTheOffersFlag)
{
    // The second wallet has no balance, which must show as "0" and not drop the item from the
    // strip.
    scriptWallet(R"({"success":true,"wallet_data":[{"balance":1234,"reward_type":"Coins"},{"reward_type":"Gems"}]})");
    scriptFirstPage(rewardsPage(R"({"is_scratched":true})"));
    auto screen = open();
    ASSERT_TRUE(bothArrived(*screen));
    ASSERT_EQ(screen->walletData->numberOfItems(0), 2);
    auto coins = std::dynamic_pointer_cast<ReferralWalletCell>(screen->walletData->cellForItem({ 0, 0 }));
    auto gems = std::dynamic_pointer_cast<ReferralWalletCell>(screen->walletData->cellForItem({ 0, 1 }));
    ASSERT_TRUE(coins && gems);
    EXPECT_EQ(coins->balance->text(), "1234");
    EXPECT_EQ(gems->balance->text(), "0");
    EXPECT_TRUE(coins->rewardType->isHidden()) << "offersShowCurrencyName is off";

    // The expected width is measured with a label of the same font instead of being written down,
    // since it depends on the font's metrics. The item adds 60 to it and is 60 high.
    ui::Label measured;
    measured.setFont(graphics::Font::boldSystem(15)); // the balance as the cell draws it
    measured.setText("1234");
    measured.sizeToFit();
    EXPECT_EQ(screen->sizeForItem(*screen->walletData, { 0, 0 }),
        (graphics::Size { measured.frame().width() + 60, 60 }));

    // The strip is reloaded after the flag changes and the cell is fetched again, because the cell
    // held so far was filled while the flag was off.
    DisplayFlags::offersShowCurrencyName = true;
    screen->walletData->reloadData();
    coins = std::dynamic_pointer_cast<ReferralWalletCell>(screen->walletData->cellForItem({ 0, 0 }));
    ASSERT_TRUE(coins);
    EXPECT_FALSE(coins->rewardType->isHidden());
    EXPECT_EQ(coins->rewardType->text(), "Coins");
}

// Comes back to a wallet whose first item has changed currency. The icon shown before belongs to
// the old currency, so a new item without a usable one must clear it.
TEST_F(RewardsGrid, AWalletItemWithoutAUsableIconShowsNoneWhereAnotherCurrencysWas)
{
    const auto icon = url("/images/coin.png");
    // A missing key and two values that cannot be loaded as a picture; the three must end alike.
    const char* withoutIcons[] = { R"({"balance":5,"reward_type":"Coins"})",
        R"({"balance":5,"reward_type":"Coins","reward_icon":""})",
        R"({"balance":5,"reward_type":"Coins","reward_icon":"not an address"})" };
    scriptFirstPage(rewardsPage(R"({"is_scratched":true})"));
    for (const std::string without : withoutIcons) {
        SCOPED_TRACE(without);
        // The first reply serves the opening and the second the return, so the same position goes
        // from a Cash item with an icon to a Coins item without one.
        sandbox().scriptSequence("GET", kWalletPath,
            { { 200, R"({"success":true,"wallet_data":[{"balance":900,"reward_type":"Cash","reward_icon":")" + icon
                          + R"("}]})" },
                { 200, R"({"success":true,"wallet_data":[)" + without + "]}" } });
        auto screen = open();
        // Looks the cell up at each call, since the return refills the strip and may put another
        // cell at this position.
        auto cell = [&] { return std::dynamic_pointer_cast<ReferralWalletCell>(screen->walletData->cellForItem({ 0, 0 })); };
        // The icon must really have been shown first; otherwise its absence later would prove
        // nothing.
        ASSERT_TRUE(test::pumpUntil([&] { return cell() && cell()->rewardIcon->image(); }));
        comeBack(screen);
        ASSERT_TRUE(test::pumpUntil([&] { return cell() && cell()->balance->text() == "5"; }));
        // Gives a picture still on its way time to land before its absence is checked.
        test::settleRequests();
        EXPECT_FALSE(cell()->rewardIcon->image()) << "the Cash icon on the Coins item";
        EXPECT_NE(cell()->rewardIcon->imageAddress(), icon);
        host.navigation->popViewController(false);
    }
}

// The flag governs touches alone: the wallet view stays visible in both rounds.
TEST_F(RewardsGrid, TheWalletViewTakesTouchesOnlyWhenTheWalletIsEnabled)
{
    scriptFirstPage(rewardsPage(R"({"is_scratched":true})"));
    for (bool enabled : { false, true }) {
        DisplayFlags::rewardsWalletEnabled = enabled;
        auto screen = open();
        EXPECT_FALSE(screen->walletView->isHidden());
        EXPECT_EQ(screen->walletView->isUserInteractionEnabled(), enabled);
        host.navigation->popViewController(false);
    }
}

TEST_F(RewardsGrid, AWalletRefusalShowsTheServersMessage)
{
    scriptWallet(R"({"success":false,"message":"Wallet is resting"})");
    scriptFirstPage(rewardsPage(R"({"is_scratched":true})"));
    auto screen = open();
    ASSERT_TRUE(test::pumpUntil([&] { return alert() != nullptr; }));
    EXPECT_EQ(alert()->title(), "Alert");
    EXPECT_EQ(alert()->message(), "Wallet is resting");
    EXPECT_EQ(alert()->actionTitles(), (std::vector<std::string> { "OK" }));
    // A refused wallet leaves the strip without items, next to the alert.
    EXPECT_EQ(screen->walletData->numberOfItems(0), 0);
}

// The grid reuses its cards at each appearance: a card reused for a locked
// one used to keep the decoration its span had chosen, and a card of a reply
// without the cover colours the colours of the reply before.
TEST_F(RewardsGrid, AReusedCardShowsWhatAFreshCardOfItsOfferShows)
{
    const auto logo = url("/images/coin.png");
    const auto first = rewardsPage(R"({"locked":false,"is_scratched":false},{"locked":true},)"
                                   R"({"is_scratched":true,"value":5,"reward_logo":")" + logo + R"("},)"
                                   R"({"locked":false,"is_scratched":false})",
        kCoverColours);
    // Every position changes what it shows: 0 and 3 go from a card to scratch to a locked one, 1
    // the other way round, and 2 loses its logo. The cover colours are left out as well, so tints
    // of the first reply would show.
    const auto second = rewardsPage(R"({"locked":true},{"locked":false,"is_scratched":false},)"
                                    R"({"is_scratched":true,"value":7},{"locked":true})");
    scriptFirstPage(first);
    auto reused = open();
    ASSERT_TRUE(pagesShown());
    test::settleRequests();

    // The ASSERT inside leaves just the lambda, so if the second page does not arrive the failure
    // is recorded and the comparison below still runs.
    const auto shownReused = test::itemsShownWhenRefilled(*reused->rewardsView, [&] {
        scriptFirstPage(second);
        comeBack(reused);
        ASSERT_TRUE(pagesShown(2));
    });
    host.navigation->popViewController(false);

    // The second page is still scripted, so a new screen opened on it serves as the expected
    // result and no colours or texts need to be listed.
    auto fresh = open();
    ASSERT_TRUE(pagesShown());
    EXPECT_EQ(shownReused, test::itemsShown(*fresh->rewardsView));
}
