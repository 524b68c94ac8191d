/*
 * Runs the same banner checks on both offer detail cells, which share the base OfferBannerCell but
 * have a configure of their own. A table of kinds pairs each class name with a call to its
 * configure, so a test makes the cell by name, lays it out, configures it and waits for the
 * picture. The checks cover the height taken from the picture's proportions, the height kept when
 * the fetch fails, and a late picture of an earlier row.
 */
#include "offers/OfferDetailFixture.h"

#include "offers/RuvoDailyOffersDetailCell.h"
#include "offers/RuvoOffersDetailCell.h"

#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/LayoutConstraint.h>
#include <ruvo/platform/ui/ScreenRegistry.h>

#include <functional>

using namespace ruvo;

namespace {

using BannerCells = test::OfferDetailFixture;

// Each detail cell, made as its table makes it, and its configure step.
struct CellKind {
    const char* className;
    // Takes the base cell, so that the tests can treat both kinds alike.
    std::function<void(OfferBannerCell&, const RuvoAppInfo&, std::int64_t)> configure;
};

const CellKind kinds[] = {
    { "RuvoOffersDetailCell",
        [](OfferBannerCell& cell, const RuvoAppInfo& info, std::int64_t index) {
            // The cast is to a reference, so a cell of the wrong class throws std::bad_cast
            // instead of being configured.
            dynamic_cast<RuvoOffersDetailCell&>(cell).configure(info, index);
        } },
    { "RuvoDailyOffersDetailCell",
        [](OfferBannerCell& cell, const RuvoAppInfo& info, std::int64_t index) {
            dynamic_cast<RuvoDailyOffersDetailCell&>(cell).configure(info, index);
        } },
};

} // namespace

TEST_F(BannerCells, TheBannerKeepsTheImagesAspectRatioAtItsWidth)
{
    // 600 by 300 shown 300 points wide gives a height of 300 * 300 / 600 = 150.
    const auto banner = servePicture("/images/banner.png", { 600, 300 });
    sandbox().script("GET", "/images/missing.png", { .status = 404, .body = "{}" });
    const struct {
        std::string address;
        double height;
    } cases[] = {
        { banner, 150 },
        // No image there: the banner keeps its height.
        { url("/images/missing.png"), 160 },
    };
    Ruvo::sharedInstance();
    for (const auto& kind : kinds) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(kind.className) + " " + c.address);
            auto cell = ui::ScreenRegistry::shared().makeView<OfferBannerCell>(kind.className);
            ASSERT_TRUE(cell);
            // 16-point margins: a banner 300 points wide.
            cell->setFrame({ 0, 0, 332, 600 });
            // Layout comes before configure, so the banner already has its width of 300 when the
            // height is worked out.
            cell->layoutIfNeeded();
            ASSERT_EQ(cell->mainImg->frame().width(), 300);
            // Both kinds fetch the same addresses. With the earlier requests still logged, the
            // wait below could end on one of those.
            sandbox().clearRequests();
            kind.configure(*cell,
                decoded(appInfo(R"({"id":1,"title":"t","description":"d","image_url":")" + c.address + R"("})")), 0);
            EXPECT_EQ(cell->imgUrl, c.address);
            ASSERT_TRUE(sandbox().waitForRequest("GET", net::URL::parse(c.address)->path(), 5));
            test::settleRequests();
            EXPECT_EQ(cell->imgHeight->constant(), c.height);
            // The picture is kept only in the case where it was served, the one expecting 150.
            EXPECT_EQ(cell->mainImage != nullptr, c.height == 150);
        }
    }
}

TEST_F(BannerCells, AReusedCellIgnoresTheBannerOfItsEarlierRow)
{
    Ruvo::sharedInstance();
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.className);
        // The earlier row's banner arrives after the later row's.
        sandbox().clearScripts();
        // The third argument holds this reply back until release("early").
        const auto early = servePicture("/images/early.png", { 600, 600 }, "early");
        const auto late = servePicture("/images/late.png", { 600, 300 });
        auto cell = ui::ScreenRegistry::shared().makeView<OfferBannerCell>(kind.className);
        cell->setFrame({ 0, 0, 332, 600 });
        cell->layoutIfNeeded();
        kind.configure(*cell, decoded(appInfo(R"({"id":1,"image_url":")" + early + R"("})")), 0);
        kind.configure(*cell, decoded(appInfo(R"({"id":2,"image_url":")" + late + R"("})")), 0);
        // The early picture is still held, so the one that arrives here is the later row's.
        ASSERT_TRUE(test::pumpUntil([&] { return cell->mainImage != nullptr; }));
        sandbox().release("early");
        test::settleRequests();
        // The square early picture would make the banner 300 high, and its own height is 600, so
        // both checks tell the two pictures apart.
        EXPECT_EQ(cell->imgHeight->constant(), 150);
        EXPECT_EQ(cell->mainImage->size().height, 300);
    }
}
