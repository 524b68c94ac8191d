/*
 * Implements the fixture for tests that send SDK requests to the sandbox. Set-up goes from the
 * sandbox to a fresh store, known device facts and cleared configuration, and ends with start-up,
 * so a test begins with a usable MAIN_URL. Two helpers serve the checks: one turns the app-data
 * header back into JSON, the other makes a callback-style send wait for its reply.
 */
#include "RuvoRequestTest.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/crypto/Aes256Cbc.h>
#include <ruvo/platform/crypto/Base64.h>
#include <ruvo/platform/device/Device.h>
#include <ruvo/platform/net/URLSession.h>
#include <ruvo/platform/settings/Settings.h>
#include <ruvo/platform/store/DefaultsStore.h>

#include <chrono>
#include <future>
#include <thread>

namespace ruvo::test {

void RuvoRequestTest::SetUp()
{
    SandboxTest::SetUp();
    m_store = std::make_unique<TempFolder>();
    store::DefaultsStore::standard().reopen(*m_store / "defaults.json");
    device::Device::current().update([](device::DeviceFacts& facts) {
        facts.model = "TestPhone";
        facts.interfaceIdiom = device::InterfaceIdiom::phone;
        facts.advertisingIdentifier = advertisingIdentifier;
        facts.bundleIdentifier = bundleIdentifier;
        facts.bundleVersion = bundleVersion;
        facts.bundleShortVersion = bundleShortVersion;
        facts.networkInterfaces = std::vector<device::NetworkInterface> {
            { "en0", device::NetworkInterface::Family::ipv4, deviceAddress },
        };
    });
    // Read back rather than set: tests compare the "device_id" and "android_id" members with
    // whatever identifier the device reports.
    m_vendorIdentifier = device::Device::current().vendorIdentifier();

    for (auto* text : { &Ruvo::RUVO_EXTERNAL_USER_ID, &Ruvo::RUVO_USER_TOKEN, &Ruvo::PACKAGE_NAME, &Ruvo::SEGMENT_ID,
             &Ruvo::RUVO_COLOR_PRIMARY, &Ruvo::RUVO_COLOR_PRIMARY_DARK })
        text->set("");
    startUp();
}

void RuvoRequestTest::TearDown()
{
    device::Device::current().reset();
}

void RuvoRequestTest::startUp()
{
    Ruvo::sharedInstance().initSDK(partnerToken, Ruvo::RUVO_ENVIRONMENT_STAGING);
}

void RuvoRequestTest::forgetStartUp()
{
    // Clears the three values that startUp() fills in; the theme colours and user values stay as
    // they are.
    Ruvo::RUVO_PARTNER_TOKEN.set("");
    Ruvo::ENVIRONMENT.set("");
    Ruvo::MAIN_URL.set("");
}

nlohmann::json RuvoRequestTest::decryptAppData(std::string_view header)
{
    const auto& settings = settings::Settings::shared();
    crypto::Aes256Cbc cipher(crypto::asBytes(settings.string("app_data_key")), crypto::asBytes(settings.string("app_data_iv")));
    auto bytes = crypto::Base64::decode(header);
    EXPECT_TRUE(bytes) << "X-App-Data is not Base64";
    // EXPECT_TRUE records a failure but does not stop the function, so bad Base64 has to leave
    // here with a JSON null before the dereference below.
    if (!bytes)
        return nullptr;
    return nlohmann::json::parse(crypto::asText(cipher.decrypt(*bytes)));
}

RuvoRequestTest::Reply RuvoRequestTest::awaitReply(const std::function<void(std::function<void(bool, std::string)>)>& send)
{
    // A second call would satisfy the promise twice, which throws and ends the test run.
    auto promise = std::make_shared<std::promise<Reply>>();
    auto future = promise->get_future();
    const auto caller = std::this_thread::get_id();
    // The closure shares ownership of the promise, so a reply that arrives after the timeout below
    // still finds it alive.
    send([promise, caller](bool success, std::string data) {
        promise->set_value({
            .success = success,
            .data = std::move(data),
            .onSessionQueue = net::URLSession::shared().isCompletionQueueCurrent(),
            .onCallingThread = std::this_thread::get_id() == caller,
        });
    });
    // On a timeout the test fails but goes on, with a default Reply: success false and empty data.
    if (future.wait_for(std::chrono::seconds(15)) != std::future_status::ready) {
        ADD_FAILURE() << "no reply within 15 s";
        return {};
    }
    return future.get();
}

} // namespace ruvo::test
