/*
 * Puts a stamps screen on a host's navigation stack and lets it talk to the sandbox server, with
 * helpers to script replies, reach rows and items, and read the request log. A test scripts its
 * reply first and opens the screen afterwards, because opening it online sends the stamps request.
 * open() returns at once, opened() waits until the loading is over, and presented() keeps the main
 * loop running until an alert or sheet appears.
 */
#pragma once

#include "stamps/StampsCollectionCell.h"
#include "stamps/StampsCollectionViewCell.h"
#include "stamps/StampsVC.h"
#include "support/MainLoop.h"
#include "support/ProcessState.h"
#include "support/SandboxTest.h"
#include "support/WindowHost.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/net/NetworkReachability.h>
#include <ruvo/platform/ui/ActivityViewController.h>
#include <ruvo/platform/ui/AlertController.h>
#include <ruvo/platform/ui/CollectionView.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/ui/TableView.h>
#include <ruvo/platform/ui/TableViewCell.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace ruvo::test {

// The stamps screen against the sandbox: start-up done on it, the host's
// primary colour, online.
class StampsScreenFixture : public SandboxTest {
protected:
    static constexpr const char* kPrimary = "#3366CC";
    static constexpr const char* kStampsPath = "/api/users/stamps";
    static constexpr const char* kRequestPath = "/api/request_stamp";
    static constexpr const char* kGiftPath = "/api/gift_stamp";

    void SetUp() override
    {
        SandboxTest::SetUp();
        // The domain is set before initSDK(), so that start-up already works against the sandbox.
        Ruvo::sharedInstance().setBaseStageRuvoDomain(sandbox().baseURL());
        Ruvo::sharedInstance().initSDK("pt-stamps-41a2", Ruvo::sharedInstance().staging());
        Ruvo::RUVO_COLOR_PRIMARY.set(kPrimary);
        setOnline(true);
    }

    static void setOnline(bool online)
    {
        net::NetworkReachability::setOverride(
            net::NetworkReachability::Flags { true, online ? net::NetworkReachability::reachable : 0 });
    }

    // A stamps reply: success true, these members (JSON object members) after it.
    static std::string stampsReply(const std::string& members)
    {
        // The members come without outer braces, and the comma is added just when there are some:
        // "id":42 gives {"success":true,"id":42}, no members give {"success":true}.
        return R"({"success":true)" + (members.empty() ? "" : "," + members) + "}";
    }

    static void scriptStamps(const std::string& body, double delaySeconds = 0)
    {
        sandbox().script("GET", kStampsPath, { .status = 200, .body = body, .delaySeconds = delaySeconds });
    }

    // The stamps screen as the host opens it, on the host's stack.
    std::shared_ptr<StampsVC> open()
    {
        Ruvo::sharedInstance().openRuvoStampsPage(host.navigation);
        // Null when the controller on top is not a stamps screen, hence the callers' own checks.
        auto screen = std::dynamic_pointer_cast<StampsVC>(host.navigation->topViewController());
        EXPECT_TRUE(screen);
        return screen;
    }

    // Opened, and its stamps reply handled (the loader gone).
    std::shared_ptr<StampsVC> opened()
    {
        auto screen = open();
        // The loader also goes when the server refuses, so this says that loading has ended, not
        // that it succeeded.
        EXPECT_TRUE(screen && pumpUntil([&] { return screen->loaderLbl->isHidden(); }));
        return screen;
    }

    template <class Cell = ui::TableViewCell>
    static std::shared_ptr<Cell> row(const StampsVC& screen, int section, int row = 0)
    {
        // Scrolling brings the row into view before its cell is asked for. It also moves the
        // table, so a cell fetched earlier may since have been reused for another row.
        screen.stampView->scrollToRow({ section, row }, ui::TableView::ScrollPosition::Top, false);
        return std::dynamic_pointer_cast<Cell>(screen.stampView->cellForRow({ section, row }));
    }

    static std::shared_ptr<StampsCollectionCell> stampsRow(const StampsVC& screen)
    {
        return row<StampsCollectionCell>(screen, 0);
    }

    static std::shared_ptr<StampsCollectionViewCell> item(const ui::CollectionView& collection, int index)
    {
        return std::dynamic_pointer_cast<StampsCollectionViewCell>(collection.cellForItem({ 0, index }));
    }

    // What the screen presents, once it presents something.
    template <class Controller>
    std::shared_ptr<Controller> presented(const StampsVC& screen, double limitSeconds = 10)
    {
        // The outcome of the wait is not checked here: after a timeout the cast below gives null,
        // which the calling test has to assert on.
        pumpUntil([&] { return std::dynamic_pointer_cast<Controller>(screen.presentedViewController()) != nullptr; },
            limitSeconds);
        return std::dynamic_pointer_cast<Controller>(screen.presentedViewController());
    }

    // The requests the sandbox logged for this method and path.
    static std::vector<sandbox::RecordedRequest> requests(const std::string& method, const std::string& path)
    {
        std::vector<sandbox::RecordedRequest> found;
        for (auto& request : sandbox().requests()) {
            // The path is compared without its query; tests that care about campaign_id look at
            // the request's target.
            if (request.method == method && request.path == path)
                found.push_back(std::move(request));
        }
        return found;
    }

    WindowHost host;

private:
    // The facade's listener too.
    ProcessState m_facadeState { Ruvo::sharedInstance() };
};

} // namespace ruvo::test
