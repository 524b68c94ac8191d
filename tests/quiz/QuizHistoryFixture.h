#pragma once

#include "quiz/RuvoQuizHistoryDetail.h"
#include "support/MainLoop.h"
#include "support/SandboxTest.h"
#include "support/TempFolder.h"
#include "support/WindowHost.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/net/NetworkReachability.h>
#include <ruvo/platform/store/DefaultsStore.h>
#include <ruvo/platform/ui/AlertController.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/ui/ScreenRegistry.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

namespace ruvo::test {

// The quiz history screens against the sandbox: the store in a fresh folder,
// start-up done, a theme colour, online, a host window to push on.
class QuizHistoryFixture : public SandboxTest {
protected:
    static constexpr const char* kPrimary = "#3366CC";

    void SetUp() override
    {
        SandboxTest::SetUp();
        m_store = std::make_unique<TempFolder>();
        store::DefaultsStore::standard().reopen(*m_store / "defaults.json");
        Ruvo::sharedInstance().initSDK("pt-quiz-history", Ruvo::RUVO_ENVIRONMENT_STAGING);
        Ruvo::RUVO_COLOR_PRIMARY.set(kPrimary);
        setOnline(true);
    }

    void TearDown() override
    {
        net::NetworkReachability::setOverride(std::nullopt);
        Ruvo::RUVO_COLOR_PRIMARY.set("");
    }

    static void setOnline(bool online)
    {
        net::NetworkReachability::setOverride(
            net::NetworkReachability::Flags { true, online ? net::NetworkReachability::reachable : 0 });
    }

    // The detail screen as the history list opens it: from its nib, handed
    // the quiz's title and id, pushed.
    std::shared_ptr<RuvoQuizHistoryDetail> openDetail(std::int64_t quizId, const std::string& title)
    {
        auto screen = ui::ScreenRegistry::shared().makeController<RuvoQuizHistoryDetail>("RuvoQuizHistoryDetail");
        EXPECT_TRUE(screen);
        screen->getQuizId = quizId;
        screen->topTitle = title;
        host.navigation->pushViewController(screen, true);
        return screen;
    }

    // The alert presented over the host's stack, once there is one.
    std::shared_ptr<ui::AlertController> alert()
    {
        pumpUntil([&] { return host.navigation->presentedViewController() != nullptr; }, 5);
        return std::dynamic_pointer_cast<ui::AlertController>(host.navigation->presentedViewController());
    }

    // The GETs of `path` the sandbox logged.
    static std::size_t requestCount(const std::string& path)
    {
        std::size_t count = 0;
        for (const auto& request : sandbox().requests())
            count += request.method == "GET" && request.path == path;
        return count;
    }

    WindowHost host;

private:
    std::unique_ptr<TempFolder> m_store;
};

} // namespace ruvo::test
