#pragma once

#include "support/ProcessState.h"
#include "support/SandboxTest.h"
#include "support/TempFolder.h"

#include <ruvo/Ruvo.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <string_view>

namespace ruvo::test {

// Requests of the SDK against the sandbox: a phone with known facts, the
// standard store in a fresh folder, the configuration cleared, and start-up
// done with the partner token below (staging, so MAIN_URL is the sandbox's).
class RuvoRequestTest : public SandboxTest {
protected:
    static constexpr const char* partnerToken = "pt-5e1f0c2a9b";
    static constexpr const char* advertisingIdentifier = "6D92078A-8246-4BA4-AE5B-76104861E7DC";
    static constexpr const char* bundleIdentifier = "com.example.host";
    static constexpr const char* bundleVersion = "42";
    static constexpr const char* bundleShortVersion = "4.2.1";
    static constexpr const char* deviceAddress = "192.0.2.7";

    void SetUp() override;
    void TearDown() override;

    // Start-up: the partner token, the environment "STAGE" and MAIN_URL.
    static void startUp();
    // Forgets start-up, as in a fresh process.
    static void forgetStartUp();

    // The app-data JSON of an X-App-Data value, decrypted with the settings' key.
    static nlohmann::json decryptAppData(std::string_view header);

    struct Reply {
        bool success = false;
        std::string data;
        bool onSessionQueue = false;
        bool onCallingThread = false;
    };
    // Runs `send` with a reply closure and waits for the reply.
    static Reply awaitReply(const std::function<void(std::function<void(bool, std::string)>)>& send);

    std::string m_vendorIdentifier;

private:
    // The facade's own members too (its public IP, its listener).
    ProcessState m_facadeState { Ruvo::sharedInstance() };
    std::unique_ptr<TempFolder> m_store;
};

} // namespace ruvo::test
