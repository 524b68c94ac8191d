#include "core/widgets/HeaderBar.h"

#include <ruvo/platform/device/Device.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/LayoutFaults.h>
#include <ruvo/platform/ui/Window.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ruvo;

namespace {

// A screen-wide panel, opaque as a screen's view is.
std::shared_ptr<ui::View> barPanel()
{
    auto panel = std::make_shared<ui::View>(graphics::Rect({}, ui::Window::kDefaultSize));
    panel->setBackgroundColor(graphics::Color::darkGray());
    return panel;
}

} // namespace

// Every family's bar: the back button at the leading edge, a trailing button
// at the trailing edge, the title centred on the panel and clear of both, all
// in one row centred in the bar under the status bar, nothing cut.
TEST(HeaderBar, EachFamilyCentresItsTitleBetweenItsButtons)
{
    const struct {
        const char* family;
        HeaderBar::Style style;
    } families[] = {
        { "quiz", HeaderBar::quizBar() },
        { "referral", HeaderBar::referralBar() },
        { "wallet", HeaderBar::walletBar() },
        { "stamps", HeaderBar::stampsBar() },
        { "tournament", HeaderBar::tournamentBar() },
        { "offer detail", HeaderBar::offerDetailBar() },
        { "invite", HeaderBar::inviteBar() },
    };
    const double top = device::Device::current().facts().statusBarHeight;
    for (const auto& family : families) {
        SCOPED_TRACE(family.family);
        const auto& style = family.style;
        auto panel = barPanel();
        auto back = HeaderBar::addBack(*panel, style);
        auto title = HeaderBar::addTitle(*panel, style, "titleLbl", "Rewards");
        auto share = HeaderBar::addButton(*panel, style, "shareBtn", "Share");
        HeaderBar::layOut(*panel, style, *back, title.get(), { share.get() });

        const double width = panel->bounds().width();
        for (const auto& view : std::vector<std::shared_ptr<ui::View>> { back, title, share }) {
            EXPECT_EQ(view->frame().y(), top + (style.height - 44) / 2) << view->name();
            EXPECT_EQ(view->frame().height(), 44) << view->name();
        }
        EXPECT_EQ(back->frame().x(), style.edge);
        EXPECT_EQ(back->frame().width(),
            style.backWidth == HeaderBar::kFitted ? back->intrinsicContentSize().width : style.backWidth);
        EXPECT_EQ(share->frame().maxX(), width - style.edge);
        EXPECT_DOUBLE_EQ(title->frame().x() + title->frame().width() / 2, width / 2);
        EXPECT_GE(title->frame().x(), back->frame().maxX() + style.titleGap);
        EXPECT_LE(title->frame().maxX(), share->frame().x() - style.titleGap);
        EXPECT_EQ(ui::layoutFaults(*panel), std::vector<std::string> {});
    }
}

// A quiz's long name as the back button's title ends short of the trailing
// buttons, which keep their whole titles; made wider than the room by its
// title insets too.
TEST(HeaderBar, ALongBackTitleIsCutShortOfTheTrailingButtons)
{
    const auto style = HeaderBar::quizBar();
    auto panel = barPanel();
    auto back = HeaderBar::addBack(*panel, style);
    back->setTitle("THE LONGEST DAILY BRAIN TEASER OF THE WHOLE SEASON");
    back->setTitleEdgeInsets({ 0, 5, 0, 0 });
    auto share = HeaderBar::addButton(*panel, style, "shareBtn", "Share");
    auto history = HeaderBar::addButton(*panel, style, "historyBtn", "History");
    HeaderBar::layOut(*panel, style, *back, nullptr, { history.get(), share.get() });

    EXPECT_EQ(back->frame().maxX(), share->frame().x());
    EXPECT_EQ(share->frame().maxX(), history->frame().x()) << "the first trailing button at the trailing end";
    EXPECT_EQ(history->frame().maxX(), panel->bounds().width() - style.edge);
    for (const auto& button : { share, history })
        EXPECT_EQ(button->frame().width(), button->intrinsicContentSize().width) << button->name();
    const auto faults = ui::layoutFaults(*panel);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("backBtn"), std::string::npos) << faults[0] << ": only the back button's title is cut";
}

// The contest bar's back button, the arrow and the screen's title, reaches
// across the bar up to the room its screen keeps for its own controls, its
// content at its leading end; a short title shows whole.
TEST(HeaderBar, AnAcrossBackButtonFillsTheBarUpToTheScreensRoom)
{
    const auto style = HeaderBar::contestBar();
    auto panel = barPanel();
    auto back = HeaderBar::addBack(*panel, style);
    back->setTitle(" Leaderboard");
    HeaderBar::layOut(*panel, style, *back, nullptr, {}, 98);

    EXPECT_EQ(back->frame().x(), style.edge);
    EXPECT_EQ(back->frame().maxX(), panel->bounds().width() - style.edge - 98);
    ASSERT_TRUE(back->image(ui::ControlState::Normal));
    EXPECT_EQ(back->imageRect().x(), style.buttonInsets.left) << "the arrow at the leading end";
    EXPECT_EQ(back->titleRect().x(), back->imageRect().maxX()) << "the title right after it";
    EXPECT_EQ(ui::layoutFaults(*panel), std::vector<std::string> {});
}
