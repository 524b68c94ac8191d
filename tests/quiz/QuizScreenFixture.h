#pragma once

#include "quiz/RuvoQuizAnswerCell.h"
#include "quiz/RuvoQuizQuestionVC.h"
#include "support/MainLoop.h"
#include "support/SandboxTest.h"
#include "support/TempFolder.h"
#include "support/WindowHost.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/crypto/Base64.h>
#include <ruvo/platform/net/NetworkReachability.h>
#include <ruvo/platform/store/DefaultsStore.h>
#include <ruvo/platform/ui/AlertController.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/ui/ScreenRegistry.h>
#include <ruvo/platform/ui/TableView.h>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ruvo::test {

// The quiz screens against the sandbox: the store in a fresh folder, start-up
// done, the host's theme, online.
class QuizScreenFixture : public SandboxTest {
protected:
    static constexpr const char* kPartnerToken = "pt-quiz-41d2";
    static constexpr const char* kPrimary = "#3366CC";

    void SetUp() override
    {
        SandboxTest::SetUp();
        m_store = std::make_unique<TempFolder>();
        store::DefaultsStore::standard().reopen(*m_store / "defaults.json");
        Ruvo::sharedInstance().initSDK(kPartnerToken, Ruvo::RUVO_ENVIRONMENT_STAGING);
        Ruvo::RUVO_COLOR_PRIMARY.set(kPrimary);
        Ruvo::RUVO_EXTERNAL_USER_ID.set("");
        net::NetworkReachability::setOverride(net::NetworkReachability::Flags { true, net::NetworkReachability::reachable });
        // The marks.
        servePicture("/images/Rite.png", { 4, 4 });
        servePicture("/images/Wrong.png", { 4, 4 });
    }

    void TearDown() override
    {
        net::NetworkReachability::setOverride(std::nullopt);
        Ruvo::RUVO_COLOR_PRIMARY.set("");
        Ruvo::RUVO_EXTERNAL_USER_ID.set("");
    }

    // A question of the options' keys; option k reads "Option " + key.
    struct Question {
        std::int64_t id;
        std::vector<std::string> keys = { "A", "B", "C", "D" };
    };

    // A quiz reply: the questions, the answer key as Base64 of `keyJSON`, and
    // the clock ("ends_at" empty: no clock runs).
    static std::string quiz(const std::vector<Question>& questions, const std::string& keyJSON,
        std::int64_t timerType = 1, std::int64_t quizTimer = 300, const std::string& endsAt = "")
    {
        nlohmann::json list = nlohmann::json::array();
        for (const auto& question : questions) {
            nlohmann::json options = nlohmann::json::array();
            for (const auto& key : question.keys)
                options.push_back({ { "key", key }, { "value", "Option " + key } });
            list.push_back({ { "id", question.id }, { "question", "Question text " + std::to_string(question.id) },
                { "options", options } });
        }
        return nlohmann::json { { "success", true }, { "quiz_timer", quizTimer }, { "timer_type", timerType },
            { "key", base64(keyJSON) }, { "starts_at", "2024-01-01T00:00:00.000+0000" }, { "ends_at", endsAt },
            { "questions", list } }
            .dump();
    }

    static std::string base64(const std::string& text) { return crypto::Base64::encode(crypto::asBytes(text)); }

    // Three questions of four options whose right options are B, A and D.
    static std::string threeQuestions()
    {
        return quiz({ { 101 }, { 102 }, { 103 } },
            R"([{"key":1,"value":"B"},{"key":2,"value":"A"},{"key":3,"value":"D"}])");
    }

    static void scriptQuiz(const std::string& body, const std::string& path = "/api/play_quiz/5")
    {
        sandbox().script("GET", path, { 200, body });
    }

    // Not empty, `heldUntil` holds the reply until the test releases it.
    static void scriptScore(const std::string& body, const std::string& path = "/api/record_score/5",
        const std::string& heldUntil = "")
    {
        sandbox().script("POST", path, { .status = 200, .body = body, .heldUntil = heldUntil });
    }

    // A question screen for quiz 5 (unless `configure` says otherwise) pushed
    // on the host's stack, above the given screens.
    std::shared_ptr<RuvoQuizQuestionVC> open(const std::function<void(RuvoQuizQuestionVC&)>& configure = {},
        const std::vector<std::string>& below = {})
    {
        for (const auto& className : below)
            host.navigation->pushViewController(ui::ScreenRegistry::shared().makeController(className), false);
        auto screen = ui::ScreenRegistry::shared().makeController<RuvoQuizQuestionVC>("RuvoQuizQuestionVC");
        EXPECT_TRUE(screen);
        if (!screen)
            return screen;
        screen->getQuizId = 5;
        if (configure)
            configure(*screen);
        host.navigation->pushViewController(screen, false);
        return screen;
    }

    // Waits until the quiz reply of the current appearance was handled.
    static bool loaded(const RuvoQuizQuestionVC& screen)
    {
        return pumpUntil([&] { return screen.loaderLbl->isHidden(); });
    }

    // A screen showing its first question of `body`, served for play_quiz/5.
    std::shared_ptr<RuvoQuizQuestionVC> openQuiz(const std::string& body,
        const std::function<void(RuvoQuizQuestionVC&)>& configure = {}, const std::vector<std::string>& below = {})
    {
        scriptQuiz(body);
        auto screen = open(configure, below);
        EXPECT_TRUE(screen && loaded(*screen));
        return screen;
    }

    // The same in unlock mode: quiz/5 with the card's reference "R9".
    std::shared_ptr<RuvoQuizQuestionVC> openUnlockQuiz(const std::string& body, const std::vector<std::string>& below = {})
    {
        scriptQuiz(body, "/api/quiz/5");
        auto screen = open(
            [](RuvoQuizQuestionVC& quiz) {
                quiz.qca = "x_unlock_scratch_card_y";
                quiz.ref = "R9";
            },
            below);
        EXPECT_TRUE(screen && loaded(*screen));
        return screen;
    }

    static std::shared_ptr<RuvoQuizAnswerCell> cell(const RuvoQuizQuestionVC& screen, int row)
    {
        return std::dynamic_pointer_cast<RuvoQuizAnswerCell>(screen.questionView->cellForRow({ 0, row }));
    }

    // Taps the option of the row on screen.
    static bool tap(RuvoQuizQuestionVC& screen, int row)
    {
        return screen.questionView->select({ 0, row });
    }

    // "Next" (or "SUBMIT"), then the new question slid in.
    static void next(RuvoQuizQuestionVC& screen)
    {
        screen.submitBtn->sendActions(ui::ControlEvent::TouchUpInside);
        pump();
    }

    // The requests the sandbox logged for this method and path.
    static std::vector<sandbox::RecordedRequest> requests(const std::string& method, const std::string& path)
    {
        std::vector<sandbox::RecordedRequest> found;
        for (auto& request : sandbox().requests()) {
            if (request.method == method && request.path == path)
                found.push_back(std::move(request));
        }
        return found;
    }

    // The alert presented over the host's stack, once there is one.
    std::shared_ptr<ui::AlertController> alert()
    {
        pumpUntil([&] { return host.navigation->presentedViewController() != nullptr; }, 5);
        return std::dynamic_pointer_cast<ui::AlertController>(host.navigation->presentedViewController());
    }

    std::shared_ptr<ui::ViewController> top() const { return host.navigation->topViewController(); }

    WindowHost host;

private:
    std::unique_ptr<TempFolder> m_store;
};

} // namespace ruvo::test
