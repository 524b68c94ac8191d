#include "core/widgets/PopupPanel.h"

#include <ruvo/platform/ui/View.h>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace ruvo;

namespace {

// A text stand-in: the narrower it is laid out, the taller it grows.
class WrappingText : public ui::View {
public:
    graphics::Size sizeThatFits(graphics::Size size) const override { return { size.width, 12000 / size.width }; }
};

// A 340-point panel on a screen of `screenHeight` (none: on nothing), at (25, 100).
struct PanelOnScreen {
    explicit PanelOnScreen(std::optional<double> screenHeight = 844)
    {
        if (screenHeight)
            screen = std::make_shared<ui::View>(graphics::Rect { 0, 0, 390, *screenHeight });
        panel = screen ? screen->add("panel", { 25, 100, 340, 0 }) : std::make_shared<ui::View>(graphics::Rect { 25, 100, 340, 0 });
    }

    std::shared_ptr<ui::View> screen;
    std::shared_ptr<ui::View> panel;
};

} // namespace

TEST(PopupPanel, EachRowTakesItsPlaceDownThePanel)
{
    PanelOnScreen on;
    auto& panel = *on.panel;
    auto text = panel.add<WrappingText>("text");
    auto inset = panel.add<WrappingText>("inset");
    auto sized = panel.add("sized");
    auto hidden = panel.add<WrappingText>("hidden", { 1, 2, 3, 4 });
    hidden->setHidden(true);
    auto roomKept = panel.add("roomKept");
    roomKept->setHidden(true);
    auto placed = panel.add("placed", { 12, 0, 70, 44 });

    PopupPanel::stackInPlace(panel, 16,
        { { text, 0 }, { inset, 8, 30 }, { sized, 10, graphics::Size { 100, 50 } }, { hidden, 3 },
            { roomKept, 4, graphics::Size { 60, 40 }, true }, PopupPanel::Row::asPlaced(placed, 6) },
        20);

    // Texts across the panel less the margins (and the inset), as high as
    // they are at that width; fixed sizes centred; a hidden row takes no
    // room unless it keeps it; a placed view keeps its place across.
    EXPECT_EQ(text->frame(), (graphics::Rect { 20, 16, 300, 40 }));
    EXPECT_EQ(inset->frame(), (graphics::Rect { 50, 64, 240, 50 }));
    EXPECT_EQ(sized->frame(), (graphics::Rect { 120, 124, 100, 50 }));
    EXPECT_EQ(hidden->frame(), (graphics::Rect { 1, 2, 3, 4 }));
    EXPECT_EQ(roomKept->frame(), (graphics::Rect { 140, 178, 60, 40 }));
    EXPECT_EQ(placed->frame(), (graphics::Rect { 12, 224, 70, 44 }));
    EXPECT_EQ(panel.frame(), (graphics::Rect { 25, 100, 340, 288 })) << "as high as its rows, where it stood";

    PopupPanel::stackInPlace(panel, 16, { { text, 0 } }, 20, 50);
    EXPECT_EQ(text->frame(), (graphics::Rect { 50, 16, 240, 50 })) << "another margin";
    EXPECT_EQ(panel.frame(), (graphics::Rect { 25, 100, 340, 86 }));
}

TEST(PopupPanel, StackCentresThePanelOnItsScreenClearOfTheTop)
{
    struct Case {
        std::optional<double> screenHeight;
        double leastTop;
        double top;
    };
    // The panel is 100 high.
    const Case cases[] = {
        { 844, 0, 372 },
        { 844, 400, 400 },
        { 80, 0, 0 },
        { 80, 60, 60 },
        { std::nullopt, 0, 0 },
        { std::nullopt, 60, 60 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screenHeight.value_or(-1) << " " << c.leastTop);
        PanelOnScreen on(c.screenHeight);
        PopupPanel::stack(*on.panel, 30, { { on.panel->add("box"), 0, graphics::Size { 80, 50 } } }, 20, c.leastTop);
        EXPECT_EQ(on.panel->frame(), (graphics::Rect { 25, c.top, 340, 100 }));
    }
}
