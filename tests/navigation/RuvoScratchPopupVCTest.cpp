/*
 * These tests show the scratch pop-up over a test window and check what it draws, what it
 * publishes and where its buttons lead. Each one builds a window host, opens the pop-up through
 * the shared presenter, and then reads the pop-up's outlets or taps its buttons. The cover travels
 * from the pop-up's image view to a shared property and, as PNG data, to the defaults store.
 * Primary colour, cover, store and device facts are process-wide, so their values matter from one
 * case to the next.
 */
#include "PushFixture.h"

#include "core/ScreenPresenter.h"
#include "core/widgets/ScratchCoverTemplate.h"
#include "navigation/RuvoScratchPopupVC.h"

#include <ruvo/platform/device/Device.h>
#include <ruvo/platform/graphics/Image.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/ui/Touch.h>

#include <gtest/gtest.h>

#include <array>
#include <cmath>

using namespace ruvo;

namespace {

class ScratchPopup : public test::PushFixture {
protected:
    void TearDown() override
    {
        // The rendering test changes the shared device's screen scale, so it is reset here before
        // the next test can read it.
        device::Device::current().reset();
        test::PushFixture::TearDown();
    }

    static std::shared_ptr<RuvoScratchPopupVC> show(const test::WindowHost& host)
    {
        // The callback fills in the texts, and the pop-up is then fetched from the host's window.
        // The result can be null, so callers assert it before use.
        ScreenPresenter::showOverKeyWindow<RuvoScratchPopupVC>("RuvoScratchPopupVC", [](RuvoScratchPopupVC& popup) {
            popup.titleValue = "You won a scratch card";
            popup.bodyValue = "Scratch it in your rewards";
        });
        return topPopup<RuvoScratchPopupVC>(host);
    }

    // The colour in the middle of an image view's picture, as 0-255 components.
    static std::array<int, 3> middleColour(const ui::ImageView& view)
    {
        // The view must already have a picture, because it is dereferenced directly.
        const auto& image = *view.image();
        const auto pixel = image.pixelAt(image.pixelWidth() / 2, image.pixelHeight() / 2);
        return { pixel.red, pixel.green, pixel.blue };
    }
};

::testing::AssertionResult near(const std::array<int, 3>& actual, const std::array<double, 3>& expected)
{
    for (int i = 0; i < 3; ++i) {
        // A tolerance of one step absorbs rounding: 0.3 * 255 is 76.5, so both 76 and 77 pass.
        if (std::abs(actual[i] - expected[i] * 255) > 1)
            return ::testing::AssertionFailure() << "component " << i << " is " << actual[i] << ", not "
                                                 << expected[i] * 255;
    }
    return ::testing::AssertionSuccess();
}

} // namespace

TEST_F(ScratchPopup, RendersTheTintedCoverAndPublishesIt)
{
    struct Case {
        const char* primary;
        std::array<double, 3> icon;
        std::array<double, 3> reward;
    };
    // Tinting lifts the dark components and keeps the full ones: FF0000 gives the icon 1, 0.3, 0.3
    // and the reward 1, 0.2, 0.2. The second row also shows that surrounding spaces, a leading #
    // and lower-case digits are accepted.
    const Case cases[] = {
        { "FF0000", { 1, 0.3, 0.3 }, { 1, 0.2, 0.2 } },
        { " #0000ff ", { 0.3, 0.3, 1 }, { 0.2, 0.2, 1 } },
        { "", { 0.8, 0.8, 0.8 }, { 0.7, 0.7, 0.7 } },
    };
    device::Device::current().update([](device::DeviceFacts& facts) { facts.screenScale = 2; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.primary);
        Ruvo::RUVO_COLOR_PRIMARY.set(c.primary);
        // Both places the cover is published to are emptied, or the previous case's picture could
        // satisfy the checks below.
        Ruvo::scratchCardImage.set(nullptr);
        store::DefaultsStore::standard().remove("scratch_Img");
        test::WindowHost host;
        auto popup = show(host);
        ASSERT_TRUE(popup);
        // Closed at once: the cover outlives the pop-up.
        ASSERT_TRUE(ui::tap(popup->closeBtn));
        EXPECT_TRUE(near(middleColour(*popup->scratchIcon), c.icon));
        EXPECT_TRUE(near(middleColour(*popup->rewardImg), c.reward));
        EXPECT_TRUE(popup->scratchView->isHidden());

        const auto cover = Ruvo::scratchCardImage.get();
        ASSERT_TRUE(cover);
        EXPECT_EQ(popup->scratchImg->image(), cover);
        const auto stored = store::DefaultsStore::standard().data("scratch_Img");
        ASSERT_TRUE(stored);
        // The stored bytes are decoded again, which proves that they form a readable picture and
        // not merely that something was saved.
        const auto png = graphics::Image::decode(crypto::asText(*stored));
        ASSERT_TRUE(png) << "PNG data";
        // The factor of 2 is the screen scale set above: the cover is rendered in device pixels,
        // not points.
        EXPECT_EQ(png->pixelWidth(), ScratchCoverTemplate::kSize.width * 2);
        EXPECT_EQ(png->pixelHeight(), ScratchCoverTemplate::kSize.height * 2);
        EXPECT_EQ(png->pixelAt(4, 4), cover->pixelAt(4, 4)) << "the same picture";
    }
}

TEST_F(ScratchPopup, ShowsItsTextsOnACardWithAButtonInThePrimaryColour)
{
    test::WindowHost host;
    auto popup = show(host);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->titleLbl->text(), "You won a scratch card");
    EXPECT_EQ(popup->descriptionLbl->text(), "Scratch it in your rewards");
    // No primary colour is set in this test, so the expected red is the one in force when it
    // starts.
    EXPECT_EQ(popup->seeMoreBtn->backgroundColor(), graphics::Color::fromRGB(0xFF, 0, 0));
    const auto& card = popup->popView->layer();
    EXPECT_EQ(card.cornerRadius, 10);
    EXPECT_EQ(card.maskedCorners, ui::Layer::kAllCorners);
    EXPECT_TRUE(card.masksToBounds);
    EXPECT_EQ(popup->overrideUserInterfaceStyle(), ui::ViewController::InterfaceStyle::Light);
}

TEST_F(ScratchPopup, CloseOpensNothingAndSeeMorePushesTheRewardsScreen)
{
    {
        test::WindowHost host;
        auto popup = show(host);
        ASSERT_TRUE(ui::tap(popup->closeBtn));
        // Closing is checked after a pump, so work it may have queued has run before the window is
        // found empty. The see-more case below does not pump, so its push has to happen within the
        // tap.
        test::pump();
        EXPECT_TRUE(host.window->overlayControllers().empty());
        EXPECT_EQ(topClass(host), "nothing");
    }
    {
        test::WindowHost host;
        auto popup = show(host);
        ASSERT_TRUE(ui::tap(popup->seeMoreBtn));
        EXPECT_TRUE(host.window->overlayControllers().empty());
        EXPECT_EQ(topClass(host), "RuvoRewardsVC") << "pushed at once";
        EXPECT_TRUE(host.navigation->operations().back().animated);
    }
    {
        // A host whose root is no navigation controller: the pop-up only goes.
        test::WindowHost host;
        auto plainRoot = std::make_shared<ui::ViewController>();
        // The root is replaced before the pop-up opens, so the tap finds no navigation stack.
        // Neither a child nor a presented controller may appear instead.
        host.window->setRootViewController(plainRoot);
        auto popup = show(host);
        ASSERT_TRUE(ui::tap(popup->seeMoreBtn));
        EXPECT_EQ(popup->view()->superview(), nullptr);
        EXPECT_TRUE(plainRoot->children().empty());
        EXPECT_EQ(plainRoot->presentedViewController(), nullptr);
    }
}
