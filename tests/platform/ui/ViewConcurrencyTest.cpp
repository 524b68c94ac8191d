#include <ruvo/platform/graphics/Color.h>
#include <ruvo/platform/graphics/GraphicsContext.h>
#include <ruvo/platform/graphics/Image.h>
#include <ruvo/platform/graphics/ImageRenderer.h>
#include <ruvo/platform/ui/Describe.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/View.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace ruvo;
using graphics::Rect;

namespace {

// A card that adds its stripe while it is being made, before anything holds it.
class StripedCard : public ui::View {
public:
    StripedCard()
        : stripe(add("stripe", { 0, 0, 10, 20 }))
    {
        setBackgroundColor(graphics::Color::fromRGB(40, 90, 200));
    }
    std::shared_ptr<ui::View> stripe;
};

// Rows of cards and a label; every third card removed again, which leaves
// slots behind in the root's list of subviews.
std::shared_ptr<ui::View> cardsWithGaps()
{
    auto root = std::make_shared<ui::View>(Rect(0, 0, 200, 200));
    root->setBackgroundColor(graphics::Color::white());
    std::vector<std::shared_ptr<ui::View>> cards;
    for (int i = 0; i < 30; ++i) {
        auto card = std::make_shared<StripedCard>();
        card->setName("card" + std::to_string(i));
        card->setFrame({ 20.0 * (i % 10), 30.0 * (i / 10), 18, 26 });
        card->stripe->setBackgroundColor(graphics::Color::fromRGB(static_cast<std::uint8_t>(8 * i), 160, 40));
        root->addSubview(card);
        cards.push_back(card);
    }
    auto caption = root->add<ui::Label>("caption", { 10, 120, 180, 40 });
    caption->setText("Drawn twice at once");
    for (std::size_t i = 0; i < cards.size(); i += 3)
        cards[i]->removeFromSuperview();
    return root;
}

std::vector<std::uint32_t> pixelsOf(const ui::View& view)
{
    return graphics::ImageRenderer(view.frame().size, 2).image([&](graphics::GraphicsContext& context) { view.render(context); })->pixels();
}

} // namespace

// render is const and offered on any thread: two pictures of one tree at
// once, while the main thread hit-tests and describes it, read it and change
// nothing, and each is the picture one thread alone draws.
TEST(ViewConcurrency, TwoThreadsDrawOneTreeAfterARemoval)
{
    const auto expected = pixelsOf(*cardsWithGaps());
    auto root = cardsWithGaps();
    std::vector<std::uint32_t> pictures[2];
    std::vector<std::thread> painters;
    for (auto& picture : pictures)
        painters.emplace_back([&root, &picture] { picture = pixelsOf(*root); });
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(root->hitTest({ 25, 5 }), root->find("card1")->subviews().front()) << "the stripe over its card";
        EXPECT_EQ(ui::describe(*root).find("card0"), std::string::npos);
    }
    for (auto& painter : painters)
        painter.join();
    EXPECT_TRUE(pictures[0] == expected);
    EXPECT_TRUE(pictures[1] == expected);
    EXPECT_EQ(root->subviews().size(), 21u);
    EXPECT_EQ(root->find("card1")->find("stripe")->superview(), root->find("card1")) << "made inside its card";
}
