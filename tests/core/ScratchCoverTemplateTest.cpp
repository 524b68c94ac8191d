/*
 * Checks the off-screen template from which the scratch card's cover picture is drawn. add() puts
 * a hidden view with an icon and a reward picture into a parent and returns them as outlets;
 * render() tints those pictures, publishes the cover in Ruvo::scratchCardImage and, when asked,
 * writes it to the defaults store. The cover, the primary colour and the device facts are shared
 * by the whole process, so the fixture resets them around each test.
 */
#include "core/widgets/ScratchCoverTemplate.h"
#include "support/TempFolder.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/device/Device.h>
#include <ruvo/platform/graphics/Image.h>
#include <ruvo/platform/store/DefaultsStore.h>
#include <ruvo/platform/ui/ImageView.h>

#include <gtest/gtest.h>

using namespace ruvo;

namespace {

// A fresh store, no cover yet and a screen of scale 2; each test leaves the
// cover and the device as it found them.
class ScratchCoverTemplateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // GoogleTest builds a new fixture object per test, so the store file lies in that test's
        // own folder and a cover stored by one test cannot be found by the next.
        store::DefaultsStore::standard().reopen(m_folder / "defaults.json");
        Ruvo::scratchCardImage.set(nullptr);
        device::Device::current().update([](device::DeviceFacts& facts) { facts.screenScale = 2; });
    }
    void TearDown() override
    {
        Ruvo::scratchCardImage.set(nullptr);
        Ruvo::RUVO_COLOR_PRIMARY.set("");
        device::Device::current().reset();
    }

    // Samples the centre in pixels, not points, so it holds at any screen scale. The view must
    // have an image, because the pointer is dereferenced unchecked.
    static graphics::Rgba middle(const ui::ImageView& view)
    {
        const auto& image = *view.image();
        return image.pixelAt(image.pixelWidth() / 2, image.pixelHeight() / 2);
    }

    std::shared_ptr<ui::View> parent = std::make_shared<ui::View>(graphics::Rect { 0, 0, 375, 600 });

private:
    test::TempFolder m_folder;
};

} // namespace

TEST_F(ScratchCoverTemplateTest, AddsAHiddenTemplateWithItsTwoPictures)
{
    const auto outlets = ScratchCoverTemplate::add(*parent, { 60, 40 }, "scratchIcon");
    EXPECT_EQ(outlets.scratchView->superview(), parent);
    EXPECT_TRUE(outlets.scratchView->isHidden());
    EXPECT_EQ(outlets.scratchView->frame(), (graphics::Rect { { 60, 40 }, ScratchCoverTemplate::kSize }));
    EXPECT_EQ(outlets.icon->name(), "scratchIcon");
    EXPECT_EQ(outlets.icon->superview(), outlets.scratchView);
    EXPECT_TRUE(outlets.icon->image() && outlets.reward->image());
}

TEST_F(ScratchCoverTemplateTest, RendersInTheGivenTintsAndStoresOnlyWhenAsked)
{
    const auto outlets = ScratchCoverTemplate::add(*parent, {}, "scratchImg");
    ScratchCoverTemplate::render(outlets, { graphics::Color::fromRGB(0xFF, 0, 0), graphics::Color::fromRGB(0, 0, 0xFF) },
        false);
    EXPECT_EQ(middle(*outlets.icon), (graphics::Rgba { 0xFF, 0, 0, 0xFF }));
    EXPECT_EQ(middle(*outlets.reward), (graphics::Rgba { 0, 0, 0xFF, 0xFF }));
    EXPECT_TRUE(outlets.scratchView->isHidden());
    const auto cover = Ruvo::scratchCardImage.get();
    ASSERT_TRUE(cover);
    // kSize is in points and the fixture sets a screen scale of 2, so the cover has twice as many
    // pixels across.
    EXPECT_EQ(cover->pixelWidth(), ScratchCoverTemplate::kSize.width * 2);
    EXPECT_FALSE(store::DefaultsStore::standard().data("scratch_Img")) << "the store is left alone";

    // No tints: the pictures stay as drawn; and this time the cover is stored too.
    const auto plain = ScratchCoverTemplate::add(*parent, {}, "scratchImg");
    // Kept to compare identity: without tints render() must leave the very same image object in
    // the view, not an equal redrawn one.
    const auto icon = plain.icon->image();
    ScratchCoverTemplate::render(plain, {}, true);
    EXPECT_EQ(plain.icon->image(), icon);
    // A second render replaces the published cover with a new image instead of keeping the first.
    EXPECT_NE(Ruvo::scratchCardImage.get(), cover);
    const auto stored = store::DefaultsStore::standard().data("scratch_Img");
    ASSERT_TRUE(stored);
    EXPECT_TRUE(graphics::Image::decode(crypto::asText(*stored))) << "PNG data";
}

TEST_F(ScratchCoverTemplateTest, ThePopupsTintsAreThePrimaryColourLightened)
{
    Ruvo::RUVO_COLOR_PRIMARY.set("#FF0000");
    const auto tints = ScratchCoverTemplate::lightenedPrimary();
    ASSERT_TRUE(tints.icon && tints.reward);
    // The primary colour is pure red. Its zero green and blue rise to 0.3 for the icon and 0.2 for
    // the reward, while red is already at 1 and stays there.
    EXPECT_EQ(*tints.icon, (graphics::Color { 1, 0.3, 0.3, 1 }));
    EXPECT_EQ(*tints.reward, (graphics::Color { 1, 0.2, 0.2, 1 }));
}
