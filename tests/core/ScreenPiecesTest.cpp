#include "RuvoRequestTest.h"
#include "support/ProcessState.h"

#include "core/widgets/DisplayFlags.h"
#include "core/widgets/HeaderPanel.h"
#include "core/widgets/LoaderLabel.h"
#include "core/models/RuvoReferralCode.h"
#include "core/widgets/ScreenRequest.h"
#include "core/widgets/StatusBarBand.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ViewController.h"
#include "support/MainLoop.h"

#include <ruvo/Ruvo.h>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace ruvo;

namespace {

struct Screen : ui::ViewController {
    std::optional<std::optional<RuvoReferralCode>> reply;
    std::thread::id doneOn;
};

class ScreenRequestTest : public test::RuvoRequestTest {
protected:
    // Loads the referral-code reply into a fresh screen; the reply the screen got.
    std::optional<RuvoReferralCode> load(const std::shared_ptr<Screen>& screen)
    {
        ScreenRequest::get<RuvoReferralCode>(std::weak_ptr(screen), "verify_referral_code",
            [](Screen& self, std::optional<RuvoReferralCode> reply) {
                self.doneOn = std::this_thread::get_id();
                self.reply = std::move(reply);
            });
        EXPECT_TRUE(test::pumpUntil([&] { return screen->reply.has_value(); }));
        EXPECT_EQ(screen->doneOn, std::this_thread::get_id()) << "handed to the main queue";
        return screen->reply.value_or(std::nullopt);
    }
};

} // namespace

TEST_F(ScreenRequestTest, DecodedReplyReachesTheScreenOnTheMainQueue)
{
    sandbox().script("GET", "/api/verify_referral_code", { 200, R"({"success":true,"referral_code":"AB12"})" });
    auto reply = load(std::make_shared<Screen>());
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->success);

    auto request = sandbox().waitForRequest("GET", "/api/verify_referral_code", 1);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->header("X-Key"), partnerToken) << "the standard headers";
    EXPECT_TRUE(request->body.empty());
}

TEST_F(ScreenRequestTest, FailuresReachTheScreenAsNoReply)
{
    struct Case {
        const char* what;
        sandbox::ScriptedReply reply;
    };
    const Case cases[] = {
        { "not JSON", { 200, "<html>busy</html>" } },
        { "wrong type", { 200, R"({"success":"yes"})" } },
        { "error page", { 500, "" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sandbox().script("GET", "/api/verify_referral_code", c.reply);
        log::Capture console;
        EXPECT_FALSE(load(std::make_shared<Screen>()));
        EXPECT_TRUE(console.contains("verify_referral_code: reply does not decode"));
    }

    Ruvo::MAIN_URL.set("http://127.0.0.1:1/api/");
    EXPECT_FALSE(load(std::make_shared<Screen>())) << "no server";
    startUp();
}

TEST_F(ScreenRequestTest, ClosedScreenIsNotKeptAliveNorCalled)
{
    sandbox().script("GET", "/api/verify_referral_code", { 200, R"({"success":true})", {}, 0.3 });
    auto screen = std::make_shared<Screen>();
    std::weak_ptr<Screen> weak = screen;
    std::atomic<bool> received = false;
    bool called = false;
    ScreenRequest::get<RuvoReferralCode>(
        std::weak_ptr(screen), "verify_referral_code", [&](Screen&, std::optional<RuvoReferralCode>) { called = true; },
        [&] { received = true; });
    screen.reset();
    EXPECT_TRUE(weak.expired()) << "the request holds the screen weakly";
    ASSERT_TRUE(test::pumpUntil([&] { return received.load(); }));
    test::pump();
    EXPECT_FALSE(called);
}

TEST(DisplayFlags, AbsentSwitchLeavesItsFlags)
{
    struct Case {
        std::optional<bool> name, list, wallet;
        bool expected[4]; // name, list, wallet, rewards list
    };
    const Case cases[] = {
        { true, true, true, { true, true, true, true } },
        { false, std::nullopt, std::nullopt, { false, true, true, true } },
        { std::nullopt, false, std::nullopt, { false, false, true, false } },
        { std::nullopt, std::nullopt, false, { false, false, false, false } },
        { std::nullopt, std::nullopt, std::nullopt, { false, false, false, false } },
    };
    // One sequence: each row starts from the flags the row before left.
    for (const auto& c : cases) {
        DisplayFlags::fill(c.name, c.list, c.wallet);
        EXPECT_EQ(DisplayFlags::offersShowCurrencyName, c.expected[0]);
        EXPECT_EQ(DisplayFlags::offersShowCurrencyList, c.expected[1]);
        EXPECT_EQ(DisplayFlags::rewardsWalletEnabled, c.expected[2]);
        EXPECT_EQ(DisplayFlags::rewardsShowCurrencyList, c.expected[3]);
    }
}

TEST(StatusBarBand, ShowKeepsOneBandRecolouredOnTop)
{
    test::ProcessState restored;
    auto screen = std::make_shared<ui::View>(graphics::Rect { 0, 0, 375, 812 });
    auto& view = *screen;
    Ruvo::RUVO_COLOR_PRIMARY.set("#112233");
    auto first = StatusBarBand::show(view);
    view.add("content");
    Ruvo::RUVO_COLOR_PRIMARY.set("#445566");
    auto second = StatusBarBand::show(view);

    EXPECT_EQ(first, second);
    EXPECT_EQ(view.subviews().size(), 2u);
    EXPECT_EQ(view.subviews().back(), second) << "topmost again";
    EXPECT_EQ(second->backgroundColor(), graphics::Color::fromRGB(0x44, 0x55, 0x66));
    const auto facts = device::Device::current().facts();
    EXPECT_EQ(second->frame(), (graphics::Rect { 0, 0, facts.screenSize.width, facts.statusBarHeight }));
}

TEST(HeaderPanel, BottomCornersRoundedInThePrimaryColour)
{
    test::ProcessState restored;
    ui::View panel;
    Ruvo::RUVO_COLOR_PRIMARY.set("FF0000");
    HeaderPanel::shape(panel);
    HeaderPanel::paint(panel);
    EXPECT_EQ(panel.layer().cornerRadius, 10);
    EXPECT_EQ(panel.layer().maskedCorners, ui::Layer::kBottomLeft | ui::Layer::kBottomRight);
    EXPECT_TRUE(panel.clipsToBounds());
    EXPECT_EQ(panel.backgroundColor(), graphics::Color::fromRGB(0xFF, 0, 0));
}

TEST(LoaderLabel, RecoverGivesTouchesAndTheWayBack)
{
    ui::View screen;
    ui::Label loader;
    ui::Button back;
    back.setHidden(true);

    LoaderLabel::startLoading(screen, loader);
    EXPECT_FALSE(loader.isHidden());
    EXPECT_FALSE(screen.isUserInteractionEnabled());

    LoaderLabel::recover(screen, loader, back);
    EXPECT_TRUE(loader.isHidden());
    EXPECT_TRUE(screen.isUserInteractionEnabled());
    EXPECT_FALSE(back.isHidden());
}
