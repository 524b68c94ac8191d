#pragma once

#include "core/widgets/DisplayFlags.h"
#include "core/widgets/ScratchCard.h"
#include "rewards/RuvoRewardsVC.h"
#include "support/MainLoop.h"
#include "support/SandboxTest.h"
#include "support/TempFolder.h"
#include "support/WindowHost.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/net/NetworkReachability.h>
#include <ruvo/platform/store/DefaultsStore.h>
#include <ruvo/platform/ui/AlertController.h>
#include <ruvo/platform/ui/Application.h>
#include <ruvo/platform/ui/CollectionView.h>
#include <ruvo/platform/ui/CollectionViewCell.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/ui/ScreenRegistry.h>
#include <ruvo/platform/ui/ScrollView.h>
#include <ruvo/platform/ui/Touch.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace ruvo::test {

// The rewards screen against the sandbox: the store in a fresh folder,
// start-up done, the theme, user name, grid span, cover and display flags of
// a fresh process, online.
class RewardsScreenFixture : public SandboxTest {
protected:
    static constexpr const char* kPartnerToken = "pt-rewards-5e2b";
    static constexpr const char* kFirstPage = "/api/v4/user_offers";
    static constexpr const char* kFurtherPage = "/api/v3/user_offers";
    static constexpr const char* kWalletPath = "/api/v1/web_wallet";
    static constexpr const char* kClaimPrefix = "/api/scratch_user_offer/";

    void SetUp() override
    {
        SandboxTest::SetUp();
        m_store = std::make_unique<TempFolder>();
        store::DefaultsStore::standard().reopen(*m_store / "defaults.json");
        Ruvo::sharedInstance().initSDK(kPartnerToken, Ruvo::RUVO_ENVIRONMENT_STAGING);
        Ruvo::RUVO_COLOR_PRIMARY.set("#3366CC");
        Ruvo::RUVO_USER_NAME.set(std::nullopt);
        Ruvo::sharedInstance().delegate.set(nullptr);
        Ruvo::scratchCardCount.set(std::nullopt);
        Ruvo::scratchCardImage.set(nullptr);
        DisplayFlags::offersShowCurrencyName = false;
        DisplayFlags::offersShowCurrencyList = false;
        DisplayFlags::rewardsWalletEnabled = false;
        DisplayFlags::rewardsShowCurrencyList = false;
        setOnline(true);
    }

    void TearDown() override
    {
        settle();
        net::NetworkReachability::setOverride(std::nullopt);
        Ruvo::RUVO_COLOR_PRIMARY.set("");
        Ruvo::scratchCardCount.set(std::nullopt);
        Ruvo::scratchCardImage.set(nullptr);
        ui::Application::shared().clearOpenedURLs();
    }

    static void setOnline(bool online)
    {
        net::NetworkReachability::setOverride(
            net::NetworkReachability::Flags { true, online ? net::NetworkReachability::reachable : 0u });
    }

    // A rewards page with these cards (JSON array elements) and further members.
    static std::string rewardsPage(const std::string& cards, const std::string& members = "")
    {
        return R"({"success":true,"show_see_offer":true,)" + members + (members.empty() ? "" : ",")
            + R"("user_offers":[)" + cards + "]}";
    }

    // `count` scratched cards of value 1, 2, …, from `first`.
    static std::string scratchedCards(int count, int first = 1)
    {
        std::string cards;
        for (int value = first; value < first + count; ++value)
            cards += (cards.empty() ? "" : ",") + std::string(R"({"is_scratched":true,"locked":false,"value":)")
                + std::to_string(value) + "}";
        return cards;
    }

    // Held until the test releases `heldUntil`, when one is given.
    static void scriptFirstPage(const std::string& body, const std::string& heldUntil = "")
    {
        sandbox().script("GET", kFirstPage, { .status = 200, .body = body, .heldUntil = heldUntil });
    }

    static void scriptWallet(const std::string& body)
    {
        sandbox().script("GET", kWalletPath, { 200, body });
    }

    // A new rewards screen created from its nib, pushed on the host's stack.
    std::shared_ptr<RuvoRewardsVC> open(const std::function<void(RuvoRewardsVC&)>& configure = {})
    {
        Ruvo::sharedInstance();
        settle();
        sandbox().clearRequests();
        auto screen = ui::ScreenRegistry::shared().makeController<RuvoRewardsVC>("RuvoRewardsVC");
        EXPECT_TRUE(screen);
        if (configure)
            configure(*screen);
        host.navigation->pushViewController(screen, false);
        return screen;
    }

    // Lets the requests of screens opened before land, so that they are not
    // counted for the next one: a wallet asked for after a page, a picture.
    static void settle()
    {
        settleRequests();
    }

    static std::size_t requestsTo(const std::string& path)
    {
        const auto requests = sandbox().requests();
        return static_cast<std::size_t>(
            std::count_if(requests.begin(), requests.end(), [&](const auto& r) { return r.path == path; }));
    }

    // Waits until `count` wallet requests went out: each follows a page
    // that decoded, once the screen has shown it.
    static bool pagesShown(std::size_t count = 1)
    {
        return pumpUntil([count] { return requestsTo(kWalletPath) >= count; });
    }

    // Waits for the first page and the wallet behind it.
    static bool bothArrived(const RuvoRewardsVC& screen)
    {
        return pagesShown() && pumpUntil([&] { return screen.jsonWalletData.has_value(); });
    }

    // The targets (path and query) of the requests the sandbox received for `path`.
    static std::vector<std::string> targetsOf(const std::string& path)
    {
        std::vector<std::string> targets;
        for (const auto& request : sandbox().requests()) {
            if (request.path == path)
                targets.push_back(request.target);
        }
        return targets;
    }

    // Shows a plain screen over the rewards screen and comes back.
    void comeBack(const std::shared_ptr<RuvoRewardsVC>& screen)
    {
        host.navigation->pushViewController(std::make_shared<ui::ViewController>(), false);
        host.navigation->popViewController(false);
        EXPECT_EQ(host.navigation->topViewController(), screen);
    }

    // A user's drag of the page to its end, where the paging trigger looks.
    static void dragToEnd(const RuvoRewardsVC& screen)
    {
        auto& page = *screen.scrollView;
        page.drag({ 0, page.contentSize().height });
    }

    // The screen opened on a first page of these cards, once it and the wallet have arrived.
    std::shared_ptr<RuvoRewardsVC> openOn(const std::string& cards, const std::string& members = "")
    {
        scriptFirstPage(rewardsPage(cards, members));
        auto screen = open();
        EXPECT_TRUE(bothArrived(*screen));
        return screen;
    }

    // A user's tap on a card of the grid, and the turn of the main queue after it.
    static bool tapCard(const RuvoRewardsVC& screen, int index)
    {
        const bool tapped = screen.rewardsView->select({ 0, index });
        pump();
        return tapped;
    }

    // A finger down at the corner of the scratch card and moved to `to`,
    // still down: the card's drawing pass reports the box it spans (250
    // points square: (125, 100) is 20 %).
    static bool scratchTo(const RuvoRewardsVC& screen, graphics::Point to)
    {
        const bool scratched = ui::touch(screen.scratchCard, ui::TouchPhase::Began, { { 0, 0 } })
            && ui::touch(screen.scratchCard, ui::TouchPhase::Moved, { to });
        pump();
        return scratched;
    }

    static bool liftFinger(const std::shared_ptr<ScratchCard>& card)
    {
        return ui::touch(card, ui::TouchPhase::Ended, { { 0, 0 } });
    }

    // The scratch reports the sandbox received.
    static std::vector<sandbox::RecordedRequest> claims()
    {
        std::vector<sandbox::RecordedRequest> found;
        for (const auto& request : sandbox().requests()) {
            if (request.method == "PUT")
                found.push_back(request);
        }
        return found;
    }

    std::shared_ptr<ui::AlertController> alert() const
    {
        return std::dynamic_pointer_cast<ui::AlertController>(host.navigation->presentedViewController());
    }

    template <class Cell>
    static std::shared_ptr<Cell> item(const RuvoRewardsVC& screen, int index)
    {
        return std::dynamic_pointer_cast<Cell>(screen.rewardsView->cellForItem({ 0, index }));
    }

    WindowHost host;

private:
    std::unique_ptr<TempFolder> m_store;
};

} // namespace ruvo::test
