/*
 * Checks the cells of the stamps screen as the registry builds them: the row with its collection
 * of stamps, the single stamp items and the challenge cell. The row is fed JSON that goes through
 * the decoder, so missing and null fields reach it the way a reply brings them. Pictures arrive by
 * request, so tests that look at them first pump until they are there or the requests have
 * settled. What the buttons do is read from the notifications that Heard records.
 */
#include "stamps/StampChallangeCell.h"
#include "stamps/StampsScreenFixture.h"

#include "core/RuvoUtility.h"

#include <ruvo/platform/notify/NotificationCenter.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/ScreenRegistry.h>

#include <string>

using namespace ruvo;

namespace {

class StampCells : public test::StampsScreenFixture {
protected:
    // A stamps row showing the stamps (JSON array elements) of a reply.
    static std::shared_ptr<StampsCollectionCell> rowShowing(const std::string& stamps)
    {
        // The row comes back configured but not laid out; a test that needs frames sets one and
        // lays it out itself.
        auto cell = ui::ScreenRegistry::shared().makeView<StampsCollectionCell>("StampsCollectionCell");
        reconfigure(*cell, stamps);
        return cell;
    }

    // The text goes inside the "stamps" array, so it may hold one object or several with commas
    // between them. A failed ASSERT leaves only this function: the cell then keeps what it showed
    // and the calling test goes on.
    static void reconfigure(StampsCollectionCell& cell, const std::string& stamps)
    {
        std::string error;
        auto reply = json::Decoder::decode<UserStampsResponse>(stampsReply(R"("stamps":[)" + stamps + "]"), &error);
        ASSERT_TRUE(reply) << error;
        cell.configure(*reply, 0);
    }

    // Every post of the two notifications, from any sender.
    struct Heard {
        // The name and the sender of each post, in order. The sender is a bare address for
        // comparison and is not followed, so it may outlive its screen.
        std::vector<std::pair<std::string, const void*>> posts;
        notify::Observation gift;
        notify::Observation request;

        // Both observers capture this object's address, so a Heard has to stay where it was built;
        // the tests keep it as a local.
        Heard()
        {
            auto& center = notify::NotificationCenter::defaultCenter();
            gift = center.addObserver(StampsCollectionCell::kGiftNotification, nullptr,
                [this](const notify::Notification& n) { posts.emplace_back(n.name, n.object); });
            request = center.addObserver(StampsCollectionCell::kRequestNotification, nullptr,
                [this](const notify::Notification& n) { posts.emplace_back(n.name, n.object); });
        }
    };
};

} // namespace

TEST_F(StampCells, AStampIsFadedBelowOneAndShowsItsCountFromOne)
{
    const auto logo = url("/images/star.png");
    struct Case {
        // Put into the JSON without quotes, which is how "null" becomes a real null.
        const char* count;
        double alpha;
        const char* badge; // null: hidden
    };
    // The step lies between 0 and 1. A negative or null count looks like none: faded to 0.3 and
    // without a badge.
    const Case cases[] = {
        { "0", 0.3, nullptr },
        { "-1", 0.3, nullptr },
        { "1", 1.0, "1" },
        { "12", 1.0, "12" },
        { "null", 0.3, nullptr },
    };
    std::string stamps;
    for (const auto& c : cases)
        stamps += std::string(stamps.empty() ? "" : ",") + R"({"id":1,"logo":")" + logo + R"(","count":)" + c.count + "}";
    auto cell = rowShowing(stamps);
    cell->setFrame({ 0, 0, 1000, 156 }); // a row wide enough for every item
    // The row is laid out first, as that gives the collection its size; the collection then places
    // its items in it.
    cell->layoutIfNeeded();
    cell->stampsCollection->layoutIfNeeded();
    ASSERT_EQ(cell->stampsCollection->numberOfItems(0), 5);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(cases[i].count);
        auto shown = item(*cell->stampsCollection, i);
        // An item that is not laid out cannot be inspected, so the test ends here instead of
        // dereferencing null.
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->frame().size, (graphics::Size { 80, 80 }));
        EXPECT_EQ(shown->stampImg->alpha(), cases[i].alpha);
        EXPECT_EQ(shown->showCount->isHidden(), cases[i].badge == nullptr);
        // The text of a hidden badge is not checked, as nobody sees it.
        if (cases[i].badge) {
            EXPECT_EQ(shown->showCount->text(), cases[i].badge);
        }
    }
    // The picture comes with a later reply, so events have to run before it can be there.
    ASSERT_TRUE(test::pumpUntil([&] { return item(*cell->stampsCollection, 0)->stampImg->image() != nullptr; }));
    EXPECT_EQ(item(*cell->stampsCollection, 0)->stampImg->imageAddress(), logo) << "a stamp not held shows its logo";
}

// A reused item used to keep the picture, opacity and badge of the stamp it showed before.
TEST_F(StampCells, AStampWithoutALogoShowsNoEarlierStampsPicture)
{
    auto cell = rowShowing(R"({"id":1,"logo":")" + url("/images/gem.png") + R"(","count":0})");
    auto before = item(*cell->stampsCollection, 0);
    // The first stamp's picture has to be in place, or its absence further down would prove
    // nothing.
    ASSERT_TRUE(test::pumpUntil([&] { return before->stampImg->image() != nullptr; }));

    reconfigure(*cell, R"({"id":2,"count":3})");
    auto after = item(*cell->stampsCollection, 0);
    // The same object must show the second stamp; a new item would have no earlier picture to
    // lose.
    ASSERT_EQ(after, before) << "the item is reused";
    // Lets requests still under way finish, so that a late picture would be in the view before it
    // is checked.
    test::settleRequests();
    EXPECT_EQ(after->stampImg->image(), nullptr);
    EXPECT_EQ(after->stampImg->alpha(), 1.0);
    EXPECT_FALSE(after->showCount->isHidden());
    EXPECT_EQ(after->showCount->text(), "3");
}

TEST_F(StampCells, ARowWithoutReplyHasNoItemsAndItsTapsOnlyDeselect)
{
    auto cell = ui::ScreenRegistry::shared().makeView<StampsCollectionCell>("StampsCollectionCell");
    cell->setFrame({ 0, 0, 375, 150 }); // as its table row: a finger reaches only what lies within it
    EXPECT_EQ(cell->stampsCollection->numberOfItems(0), 0);

    reconfigure(*cell, R"({"id":1,"count":2})");
    Heard heard;
    // The tap is accepted, and yet nothing stays selected: the row takes the selection back while
    // handling it.
    EXPECT_TRUE(cell->stampsCollection->select({ 0, 0 }));
    EXPECT_TRUE(cell->stampsCollection->indexPathsForSelectedItems().empty());
    EXPECT_TRUE(heard.posts.empty());
}

// The buttons used to post with no sender, so that every stamps screen alive acted on them.
TEST_F(StampCells, TheButtonsPostFromTheirOwnScreenOnly)
{
    auto cell = ui::ScreenRegistry::shared().makeView<StampsCollectionCell>("StampsCollectionCell");
    Heard heard;
    // No screen is set on the row yet, so the post would have no sender and is left out.
    cell->giftBtn->sendActions(ui::ControlEvent::TouchUpInside);
    EXPECT_TRUE(heard.posts.empty()) << "a row no screen gave out";

    auto screen = ui::ScreenRegistry::shared().makeController<StampsVC>("StampsVC");
    ASSERT_TRUE(screen);
    // The row refers to its screen without keeping it alive, which is why the reset below is
    // enough to silence its buttons.
    cell->stampsScreen = screen;
    cell->giftBtn->sendActions(ui::ControlEvent::TouchUpInside);
    cell->requestBtn->sendActions(ui::ControlEvent::TouchUpInside);
    const std::vector<std::pair<std::string, const void*>> expected {
        { "GiftNotificationIdentifier", screen.get() },
        { "RequestNotificationIdentifier", screen.get() },
    };
    // Comparing the whole list checks the order and the sender, and also that each tap posted just
    // once.
    EXPECT_EQ(heard.posts, expected);

    heard.posts.clear();
    screen.reset();
    cell->requestBtn->sendActions(ui::ControlEvent::TouchUpInside);
    EXPECT_TRUE(heard.posts.empty()) << "its screen has gone";
}

TEST_F(StampCells, CellsKeepThePrimaryColourOfTheirWake)
{
    auto& registry = ui::ScreenRegistry::shared();
    auto row = registry.makeView<StampsCollectionCell>("StampsCollectionCell");
    auto stamp = registry.makeView<StampsCollectionViewCell>("StampsCollectionViewCell");
    auto challenge = registry.makeView<StampChallangeCell>("StampChallangeCell");
    // Falls between two sets of the same three cells. Those made before keep the old colour and
    // those made after take the new one, so a cell reads the colour when it wakes and not when it
    // is drawn.
    Ruvo::RUVO_COLOR_PRIMARY.set("#CC0000");
    auto laterRow = registry.makeView<StampsCollectionCell>("StampsCollectionCell");
    auto laterStamp = registry.makeView<StampsCollectionViewCell>("StampsCollectionViewCell");
    auto laterChallenge = registry.makeView<StampChallangeCell>("StampChallangeCell");

    // The colour in force when the first three cells were made.
    const auto old = RuvoUtility::colorFromHex(kPrimary);
    const auto changed = RuvoUtility::colorFromHex("#CC0000");
    struct Case {
        const char* what;
        // A view without a colour gives an empty value, which equals neither expected colour and
        // so fails its case.
        std::optional<graphics::Color> color;
        graphics::Color expected;
    };
    const Case cases[] = {
        { "gift button", row->giftBtn->backgroundColor(), old },
        { "request button", row->requestBtn->backgroundColor(), old },
        { "badge border", stamp->showCount->layer().borderColor, old },
        { "collect button", challenge->collect->backgroundColor(), old },
        { "later gift button", laterRow->giftBtn->backgroundColor(), changed },
        { "later request button", laterRow->requestBtn->backgroundColor(), changed },
        { "later badge border", laterStamp->showCount->layer().borderColor, changed },
        { "later collect button", laterChallenge->collect->backgroundColor(), changed },
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.color, c.expected) << c.what;

    const auto& badge = stamp->showCount->layer();
    EXPECT_EQ(badge.cornerRadius, 7.5);
    EXPECT_EQ(badge.borderWidth, 1.0);
    EXPECT_TRUE(badge.masksToBounds);
}

// The collect button is as wide as its title (the design's 104 points at
// least), up to what the daily tally leaves of the row; a longer title ends
// in "…" and the tally stays whole.
TEST_F(StampCells, TheCollectButtonIsAsWideAsItsTitleUpToTheRowsRoom)
{
    const struct {
        const char* title;
        // Whether the title is too long for the row and has to end in "…".
        bool cut;
    } cases[] = {
        { "Collect", false },
        { "Collect your stamp", false },
        { "Collect your stamp for every order this week", true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        auto challenge = ui::ScreenRegistry::shared().makeView<StampChallangeCell>("StampChallangeCell");
        // The frame and the texts are set before the layout, since the button's width depends on
        // the row, its own title and the tally.
        challenge->setFrame({ 0, 0, 390, 120 });
        challenge->toptitle->setText("Order twice");
        challenge->desc->setText("Any order counts");
        challenge->maxCount->setText("Daily: 1/3");
        challenge->collect->setTitle(c.title);
        challenge->layoutIfNeeded();

        const auto button = challenge->collect->frame();
        const auto title = challenge->collect->drawnText();
        ASSERT_TRUE(title);
        // The first two titles fit and the button grows with them; the third needs more than the
        // tally leaves, so the button stops there and the title is cut.
        EXPECT_EQ(title->layout.isTruncated(), c.cut);
        EXPECT_GE(button.width(), 104);
        EXPECT_EQ(button.maxX(), challenge->toptitle->frame().maxX()) << "the button ends where the texts do";
        const auto tally = challenge->maxCount->drawnText();
        ASSERT_TRUE(tally);
        EXPECT_FALSE(tally->layout.isTruncated());
        // The tally may reach up to the button's left edge but not under it.
        EXPECT_LE(challenge->maxCount->frame().maxX(), button.x());
    }
}
