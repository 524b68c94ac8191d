/*
 * Checks the bonanza table cells on their own, with no screen, table or server reply behind them.
 * Each test creates a test::ProcessState first, then builds its cells by name through the screen
 * registry and reads their views, layers and constraints directly. One test drives a single card
 * through pictures, reuse and no picture. The other two compare several cells with fixed style
 * values and with the primary colour set before the cells were made.
 */
#include "bonanza/BonanzaEventCell.h"
#include "bonanza/ContestLeaderboardCell.h"
#include "bonanza/RuvoBonanzaContestCell.h"
#include "core/RuvoUtility.h"
#include "support/ProcessState.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/graphics/Image.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/LayoutConstraint.h>
#include <ruvo/platform/ui/ScreenRegistry.h>

#include <gtest/gtest.h>

using namespace ruvo;

namespace {

// A failed lookup is only recorded here and the pointer is returned as it is, so a test needs its
// own ASSERT to stop before it uses the cell.
template <class C>
std::shared_ptr<C> woken(const std::string& name)
{
    Ruvo::sharedInstance();
    auto cell = ui::ScreenRegistry::shared().makeView<C>(name);
    EXPECT_TRUE(cell) << name;
    return cell;
}

std::shared_ptr<const graphics::Image> blank(int width, int height)
{
    // Both sides are widened before they are multiplied, so the pixel count is not computed in
    // int. The pixels all have one value: these pictures matter for their size alone.
    return std::make_shared<graphics::Image>(width, height,
        std::vector<std::uint32_t>(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0xFF000000u));
}

graphics::Rgba centre(const graphics::Image& image)
{
    return image.pixelAt(image.pixelWidth() / 2, image.pixelHeight() / 2);
}

} // namespace

TEST(BonanzaContestCell, TheBannerCarriesOneRatioConstraintAtATime)
{
    test::ProcessState state;
    auto card = woken<RuvoBonanzaContestCell>("RuvoBonanzaContestCell");
    ASSERT_TRUE(card);
    card->setFrame({ 0, 0, 390, 400 });
    EXPECT_FALSE(card->aspectConstraint());

    card->setBannerImage(blank(300, 100));
    ASSERT_EQ(card->bonanzaBannerImg->constraints().size(), 1u);
    // The multiplier is width over height: 300 / 100 = 3.
    EXPECT_EQ(card->aspectConstraint()->multiplier(), 3);
    EXPECT_EQ(card->aspectConstraint()->priority(), 999);
    // The frames are read after a layout pass, so that they show the new ratio and not the sizes
    // from before the picture.
    card->layoutIfNeeded();
    const auto banner = card->bonanzaBannerImg->frame().size;
    EXPECT_DOUBLE_EQ(banner.height, banner.width / 3);
    EXPECT_GT(card->intrinsicContentSize().height, banner.height);

    // No reuse comes between the two pictures. 100 / 100 gives 1, and a ratio of 3 left beside it
    // would ask the same banner for two heights.
    card->setBannerImage(blank(100, 100));
    ASSERT_EQ(card->bonanzaBannerImg->constraints().size(), 1u) << "replaced, not added";
    EXPECT_EQ(card->aspectConstraint()->multiplier(), 1);

    // The second round meets a banner whose constraint is already gone, so clearing has to work
    // with nothing to clear.
    for (int i = 0; i < 2; ++i) {
        card->prepareForReuse();
        EXPECT_FALSE(card->aspectConstraint());
        EXPECT_TRUE(card->bonanzaBannerImg->constraints().empty());
    }
    EXPECT_TRUE(card->bonanzaBannerImg->image()) << "the picture stays until the next one";

    // No picture (the platform's images are never 0 wide or high): no ratio, nothing divided by 0.
    card->setBannerImage(blank(300, 100));
    // The picture set just before gives this call a constraint to remove.
    card->setBannerImage(nullptr);
    EXPECT_FALSE(card->bonanzaBannerImg->image());
    EXPECT_FALSE(card->aspectConstraint());
    EXPECT_TRUE(card->bonanzaBannerImg->constraints().empty());
    card->layoutIfNeeded();
    EXPECT_GT(card->bonanzaBannerImg->frame().height(), 0) << "the card's own banner height";
}

TEST(BonanzaCells, CardsAreStyledAsTheirNibsGiveThem)
{
    test::ProcessState state;
    struct Shadow {
        const char* what;
        std::shared_ptr<ui::View> view;
        double opacity;
        graphics::Size offset;
        double radius;
    };
    auto contest = woken<RuvoBonanzaContestCell>("RuvoBonanzaContestCell");
    auto events = woken<BonanzaEventCell>("BonanzaEventCell");
    auto standing = woken<ContestLeaderboardCell>("ContestLeaderboardCell");
    ASSERT_TRUE(contest && events && standing);
    const Shadow shadows[] = {
        { "prizeView", contest->prizeView, 0.2, { 0, 1 }, 0.2 },
        { "eventView", events->eventView, 0.2, { 0, 1 }, 0.2 },
        { "leaderboardView", standing->leaderboardView, 0.7, { 0, 1 }, 1 },
    };
    for (const auto& s : shadows) {
        SCOPED_TRACE(s.what);
        const auto& layer = s.view->layer();
        EXPECT_EQ(layer.shadowOpacity, s.opacity);
        EXPECT_EQ(layer.shadowOffset, s.offset);
        EXPECT_EQ(layer.shadowRadius, s.radius);
        EXPECT_EQ(layer.shadowColor, graphics::Color::darkGray());
        // Clipping to the bounds would cut off a shadow, which falls outside them.
        EXPECT_FALSE(s.view->clipsToBounds());
    }
    EXPECT_EQ(standing->leaderboardView->layer().cornerRadius, 10);
    EXPECT_EQ(standing->leaderboardView->layer().maskedCorners, ui::Layer::kAllCorners);
    const auto& button = standing->leaderboard->layer();
    EXPECT_EQ(button.cornerRadius, 10);
    EXPECT_EQ(button.maskedCorners, ui::Layer::kBottomLeft | ui::Layer::kBottomRight);
    EXPECT_TRUE(standing->leaderboard->clipsToBounds());
}

TEST(BonanzaCells, CellsKeepThePrimaryColourOfTheirWake)
{
    test::ProcessState state{ Ruvo::sharedInstance() };
    // The colour has to be set before the cells are made. The change to blue below comes after,
    // and must not reach them.
    Ruvo::RUVO_COLOR_PRIMARY.set("#FF0000");
    auto contest = woken<RuvoBonanzaContestCell>("RuvoBonanzaContestCell");
    auto standing = woken<ContestLeaderboardCell>("ContestLeaderboardCell");
    ASSERT_TRUE(contest && standing);
    Ruvo::RUVO_COLOR_PRIMARY.set("#0000FF");
    ASSERT_TRUE(contest->bonanzaImg->image());
    // The colour is read from the image's own pixels, so the picture itself has to carry the red,
    // not just a tint setting on its view.
    EXPECT_EQ(centre(*contest->bonanzaImg->image()), (graphics::Rgba { 255, 0, 0, 255 }));
    EXPECT_EQ(standing->leaderboard->backgroundColor(), RuvoUtility::colorFromHex("#FF0000"));

    // A cell made after the change takes the blue, so the colour is read for each new cell and not
    // once for the process.
    auto later = woken<ContestLeaderboardCell>("ContestLeaderboardCell");
    EXPECT_EQ(later->leaderboard->backgroundColor(), RuvoUtility::colorFromHex("#0000FF"));
}
