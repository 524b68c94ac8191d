#pragma once

#include "RuvoRequestTest.h"

#include <ruvo/MessageValue.h>

#include <functional>
#include <optional>
#include <string>

namespace ruvo::test {

// The facade's event, identity and profile operations against the sandbox:
// online, no referral code, no user name, and helpers that watch a
// completion (how often, with what, on which thread, before the call returned).
class RuvoFacadeTest : public RuvoRequestTest {
public:
    // What a completion saw of its first call.
    struct Outcome {
        int calls = 0;
        bool success = false;
        std::string text;
        bool beforeReturn = false;
        bool onCallingThread = false;
        bool onSessionQueue = false;
    };

protected:
    void SetUp() override;
    void TearDown() override;

    // Reachability says no; the session then fails every request (-1009).
    static void goOffline();

    // Runs `call` with a completion and waits up to 15 s for it; then lets
    // the session's completion queue run dry so that a second call would be seen.
    static Outcome complete(const std::function<void(Completion)>& call);
    static Outcome completeWithText(const std::function<void(TextCompletion)>& call);
    // Runs `call` and gives the number of completion calls once the session
    // has delivered everything it had (so 0 means "never called").
    static int callsOf(const std::function<void(Completion)>& call);
    static int callsOfText(const std::function<void(TextCompletion)>& call);

    // Waits until every request set off has been answered and handled, then
    // runs a task through the session's completion queue and waits for it:
    // whatever completions were queued before it have run.
    static void settleSessionQueue();

    struct Received {
        sandbox::RecordedRequest request;
        nlohmann::json body;
        nlohmann::json appData;
    };
    // The first request to `method path`, its body and decrypted app data parsed.
    static std::optional<Received> received(const std::string& method, const std::string& path, double limitSeconds = 5);
    static std::optional<Received> receivedEvent(double limitSeconds = 5);
    // How many requests reached `method path` (the IP echo included when asked).
    static std::size_t countOf(const std::string& method, const std::string& path);

    // Scripts the event endpoint's reply.
    static void scriptEventReply(int status, const std::string& body);
};

} // namespace ruvo::test
