#include "support/SandboxTest.h"

#include "support/MainLoop.h"

#include <ruvo/platform/graphics/GraphicsContext.h>
#include <ruvo/platform/graphics/Image.h>
#include <ruvo/platform/graphics/ImageRenderer.h>
#include <ruvo/platform/net/URLSession.h>
#include <ruvo/platform/settings/Settings.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <random>
#include <string>

namespace ruvo::test {

namespace {

// Never destroyed: threads of the server may still run at exit.
sandbox::SandboxServer*& current()
{
    static sandbox::SandboxServer* server = nullptr;
    return server;
}

// Stops the sandbox once the last test has run. A screen's request may still
// be on its way then; a server thread taking it while the process exits would
// read the HTTP library's statics as they are destroyed. The session's
// kept-alive connections are closed first: the server would otherwise wait
// for each to time out.
class StopSandboxAtExit : public ::testing::Environment {
public:
    void TearDown() override
    {
        auto& session = net::URLSession::shared();
        pumpUntil([&] { return session.isIdle(); }, 3);
        session.closeIdleConnections(3);
        current()->stop();
    }
};

std::string randomAlphanumeric(size_t length)
{
    static constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
    std::string text;
    for (size_t i = 0; i < length; ++i)
        text += alphabet[pick(device)];
    return text;
}

} // namespace

std::chrono::system_clock::time_point SandboxTest::sampleDatesFrom()
{
    // 2099-04-04T23:00:00Z.
    return std::chrono::system_clock::time_point(std::chrono::seconds(4079026800));
}

void SandboxTest::SetUpTestSuite()
{
    auto& settings = settings::Settings::shared();
    if (!current()) {
        settings.set("app_data_key", randomAlphanumeric(32));
        settings.set("app_data_iv", randomAlphanumeric(16));
        auto server = std::make_unique<sandbox::SandboxServer>(
            sandbox::SandboxServer::Options { .dataFolder = RUVO_SANDBOX_DATA_DIR, .datesFrom = sampleDatesFrom() });
        std::string error;
        ASSERT_TRUE(server->start(&error)) << error;
        current() = server.release();
        ::testing::AddGlobalTestEnvironment(new StopSandboxAtExit);
    }

    settings.set("production_api_url", current()->apiURL());
    settings.set("staging_api_url", current()->apiURL());
    settings.set("ip_echo_url", current()->baseURL() + "/ip");
    settings.set("image_host", current()->baseURL() + "/images/");
}

void SandboxTest::SetUp()
{
    ASSERT_TRUE(current()) << "the sandbox did not start";
    // What the previous test's screens still had on the way (a list's second
    // page, its pictures) would otherwise land in this test's request log.
    // Clearing the scripts first answers the replies it left held; a reply
    // delayed on purpose may outlast the wait: it was logged on arrival.
    // What their completions posted to the main queue runs here too, so that
    // the requests it sets off land before the log is cleared.
    current()->clearScripts();
    settle(0, 3);
    current()->rewindSamples();
    current()->clearRequests();
}

sandbox::SandboxServer& SandboxTest::sandbox()
{
    return *current();
}

std::string SandboxTest::url(std::string_view path)
{
    return current()->baseURL() + std::string(path);
}

std::string SandboxTest::servePicture(const std::string& path, graphics::Size size, const std::string& heldUntil)
{
    auto picture = graphics::ImageRenderer(size).image([&](graphics::GraphicsContext& context) {
        context.setFillColor(graphics::Color::black());
        context.fillRect({ {}, size });
    });
    current()->script("GET", path,
        { .status = 200, .body = picture->pngData(), .headers = { { "Content-Type", "image/png" } }, .heldUntil = heldUntil });
    return url(path);
}

} // namespace ruvo::test
