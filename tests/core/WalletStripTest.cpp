/*
 * Checks the reward-wallet strip from a decoded JSON reply to laid-out cells: how many items there
 * are, what a cell shows, how wide an item is and whether its texts fit. The strip's functions are
 * called directly with a reply and an index path, so no screen has to be shown. Whether a cell
 * names its wallet depends on the module-wide display flags, which a test sets through fill before
 * it asks for a cell or a size. Tests that ask for cells first call registerScreens and register
 * the cell with a collection view.
 */
#include "core/widgets/DisplayFlags.h"
#include "core/widgets/ReferralWalletCell.h"
#include "core/widgets/WalletStrip.h"
#include "navigation/ScreenRegistration.h"
#include "support/FixedTextModel.h"
#include "support/GeometryPrinting.h"

#include <ruvo/platform/ui/CollectionView.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/LayoutFaults.h>

#include <gtest/gtest.h>

using namespace ruvo;

namespace {

// A body that does not decode fails the calling test without stopping it: the empty optional is
// returned and then stands for "no reply".
std::optional<RuvoWalletModel> wallet(const char* body)
{
    auto reply = json::Decoder::decode<RuvoWalletModel>(body);
    EXPECT_TRUE(reply) << body;
    return reply;
}

const char* kTwoWallets = R"({"success":true,"wallet_data":[
    {"balance":1234,"reward_type":"Coins","reward_icon":"not an address"},{"reward_type":"Cash"}]})";

// The display flags are module-wide: each test leaves them off.
class WalletStripTest : public ::testing::Test {
protected:
    // gtest also runs this after a test that an ASSERT cut short, so a failure cannot leave flags
    // on for the next test.
    void TearDown() override { DisplayFlags::fill(false, false, false); }
};

} // namespace

TEST_F(WalletStripTest, OneItemPerWalletWhileTheScreensListFlagIsOn)
{
    const struct {
        const char* what;
        std::optional<RuvoWalletModel> reply;
        bool listShown;
        int items;
    } cases[] = {
        { "two wallets", wallet(kTwoWallets), true, 2 },
        { "the list flag off", wallet(kTwoWallets), false, 0 },
        { "no reply yet", std::nullopt, true, 0 },
        { "no wallets in the reply", wallet(R"({"success":true})"), true, 0 },
        { "a refused reply still lists its wallets", wallet(R"({"success":false,"wallet_data":[{}]})"), true, 1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(WalletStrip::numberOfItems(c.reply, c.listShown), c.items);
    }
    const auto reply = wallet(kTwoWallets);
    // With two wallets the valid indexes are 0 and 1, so 2 is the first one past the end. Any
    // other index must give null.
    for (int index : { -1, 2, 100 })
        EXPECT_EQ(WalletStrip::entry(reply, index), nullptr) << index;
    ASSERT_TRUE(WalletStrip::entry(reply, 1));
    EXPECT_EQ(WalletStrip::entry(reply, 1)->reward_type, "Cash");
}

TEST_F(WalletStripTest, ACellShowsTheBalanceAndTheNameWhileTheNameFlagIsOn)
{
    registerScreens();
    auto strip = std::make_shared<ui::CollectionView>();
    strip->registerCell("ReferralWalletCell", "ReferralWalletCell");
    const auto reply = wallet(kTwoWallets);
    for (bool named : { true, false }) {
        SCOPED_TRACE(named ? "named" : "unnamed");
        // The first flag is the one for the name. It is set before the cells are asked for,
        // because each pass expects new cells to follow it.
        DisplayFlags::fill(named, true, true);
        auto first = std::dynamic_pointer_cast<ReferralWalletCell>(WalletStrip::cellForItem(*strip, { 0, 0 }, reply));
        auto second = std::dynamic_pointer_cast<ReferralWalletCell>(WalletStrip::cellForItem(*strip, { 0, 1 }, reply));
        ASSERT_TRUE(first && second);
        EXPECT_EQ(first->balance->text(), "1234");
        EXPECT_EQ(second->balance->text(), "0") << "no balance reads 0";
        EXPECT_EQ(first->rewardType->isHidden(), !named);
        if (named) {
            EXPECT_EQ(first->rewardType->text(), "Coins");
        }
    }
    auto beyond = std::dynamic_pointer_cast<ReferralWalletCell>(WalletStrip::cellForItem(*strip, { 0, 5 }, reply));
    ASSERT_TRUE(beyond) << "an index of no wallet gives the cell unfilled";
}

TEST_F(WalletStripTest, AnItemIsMeasuredInTheFontsItsTextsAreDrawnIn)
{
    // The fixed model: a character is half its font's size wide, so a digit of
    // the bold 15 balance is 7.5 and a letter of the 11-point name 5.5. The
    // balance's line is the icon (20), its gap (4) and the balance; the item
    // is the wider of it and the shown name, and 18 more each side.
    const test::FixedTextModel textModel;
    // The widths traced: 24 + 30 + 36 = 90, as "Coins" needs only 27.5; then 77 + 36 = 113, as the
    // balance's line needs only 31.5; the last three are 31.5 + 36 = 67.5.
    const auto reply = wallet(R"({"success":true,"wallet_data":[{"balance":1234,"reward_type":"Coins"},
        {"balance":5,"reward_type":"Loyalty Points"},{}]})");
    const struct {
        const char* what;
        std::optional<RuvoWalletModel> reply;
        int item;
        bool named;
        double width;
    } cases[] = {
        { "a balance wider than its name", reply, 0, true, 24 + 4 * 7.5 + 36 },
        { "a name wider than its balance", reply, 1, true, 14 * 5.5 + 36 },
        { "the name hidden", reply, 1, false, 24 + 7.5 + 36 },
        { "a wallet without balance or name shows 0", reply, 2, true, 24 + 7.5 + 36 },
        { "no reply", std::nullopt, 0, true, 24 + 7.5 + 36 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DisplayFlags::fill(c.named, true, true);
        // Sizes are compared exactly. That holds because the expected widths are multiples of a
        // half, which a double stores without rounding.
        EXPECT_EQ(WalletStrip::sizeForItem(c.reply, { 0, c.item }), (graphics::Size { c.width, 60 }));
    }
}

TEST_F(WalletStripTest, TheBalanceAndTheNameFitTheItemSideBySideWithNothingOverlapping)
{
    registerScreens();
    auto strip = std::make_shared<ui::CollectionView>();
    strip->registerCell("ReferralWalletCell", "ReferralWalletCell");
    const auto reply = wallet(R"({"success":true,"wallet_data":[{"balance":250,"reward_type":"Coins"},
        {"balance":3,"reward_type":"Stars"},{"balance":120,"reward_type":"Coins"},
        {"balance":5,"reward_type":"Loyalty Points"}]})");
    const auto faults = [](const ui::View& cell) {
        std::string all;
        for (const auto& fault : ui::layoutFaults(cell))
            all += fault + "\n";
        return all;
    };
    const struct {
        const char* what;
        int item;
        bool named;
        // The strip is asked for its size after the flags are filled, since a shown name can widen
        // the item.
        std::optional<graphics::Size> size; // none: the strip's own item size
    } cases[] = {
        { "a three-digit balance", 0, true, {} },
        { "a one-digit balance under a wider name", 1, true, {} },
        { "without the name", 1, false, {} },
        { "the referral history's least 70 × 60", 2, true, graphics::Size { 70, 60 } },
        { "a name much wider than its one-digit balance", 3, true, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DisplayFlags::fill(c.named, true, true);
        auto cell
            = std::dynamic_pointer_cast<ReferralWalletCell>(WalletStrip::cellForItem(*strip, { 0, c.item }, reply));
        ASSERT_TRUE(cell);
        // A cell has no useful layout until it has a frame, so the frame is set and the layout
        // forced before anything is measured.
        cell->setFrame({ {}, c.size.value_or(WalletStrip::sizeForItem(reply, { 0, c.item })) });
        cell->layoutIfNeeded();
        EXPECT_EQ(faults(*cell), "");
        EXPECT_FALSE(cell->balance->frame().intersects(cell->rewardIcon->frame()));

        // Reused for another balance of the same item size: laid out again,
        // as a list's recycler marks a cell it hands out again.
        cell->prepareForReuse();
        cell->setNeedsLayout();
        cell->balance->setText("99");
        cell->layoutIfNeeded();
        // The bounds of 1000 are ample, so this is the width the new text wants by itself. A width
        // kept from the earlier balance would differ.
        EXPECT_EQ(cell->balance->frame().width(), cell->balance->sizeThatFits({ 1000, 1000 }).width);
    }
}
