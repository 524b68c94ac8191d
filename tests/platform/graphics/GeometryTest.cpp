/*
 * Checks aspectFit, which scales a size by the smaller of the two box ratios and centres the
 * result, for plain sizes and for images.
 */
#include <ruvo/platform/graphics/Geometry.h>
#include <ruvo/platform/graphics/Image.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

using namespace ruvo::graphics;

TEST(AspectFit, ThePictureWholeAtItsProportionsCentredInTheBox)
{
    struct Case {
        Size natural;
        Rect box;
        Rect fitted;
    };
    // In the first case the ratios are 100/200 and 100/100, so 0.5 wins and gives 100 x 50; half
    // of the 50 left over moves y from 20 to 45. The third enlarges by 2.
    const Case cases[] = {
        { { 200, 100 }, { 10, 20, 100, 100 }, { 10, 45, 100, 50 } },
        { { 50, 100 }, { 0, 0, 100, 100 }, { 25, 0, 50, 100 } },
        { { 10, 10 }, { 0, 0, 40, 20 }, { 10, 0, 20, 20 } },
        { { 30, 60 }, { 5, 5, 30, 60 }, { 5, 5, 30, 60 } },
        // A picture of no size takes the box.
        { { 0, 100 }, { 1, 2, 30, 40 }, { 1, 2, 30, 40 } },
        { { 100, -1 }, { 1, 2, 30, 40 }, { 1, 2, 30, 40 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.natural.width << " x " << c.natural.height);
        EXPECT_EQ(aspectFit(c.natural, c.box), c.fitted);
    }
}

TEST(AspectFit, AnImageByItsSizeInPointsAndNoImageTakesTheBox)
{
    // 8 × 4 pixels at 2×: 4 × 2 points.
    const auto picture = std::make_shared<const Image>(8, 4, std::vector<std::uint32_t>(32, 0xFF000000), 2);
    // The ratios are 40/4 and 40/2, so 10 wins: 40 x 20, with 10 left above and below.
    EXPECT_EQ(aspectFit(picture, { 0, 0, 40, 40 }), (Rect { 0, 10, 40, 20 }));
    EXPECT_EQ(aspectFit(std::shared_ptr<const Image> {}, { 0, 0, 40, 40 }), (Rect { 0, 0, 40, 40 }));
}
