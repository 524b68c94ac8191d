/*
 * Checks that an HTTPS request to a server with a self-signed certificate fails until the ca_file
 * setting names that certificate, and fails again once the setting is emptied. SetUp makes the
 * certificate and key with the openssl command and starts a sandbox server on them. The test then
 * calls get three times and changes nothing but the setting in between.
 */
#include "support/Fetch.h"
#include "support/ProcessState.h"

#include "sandbox/SandboxServer.h"
#include "support/Subprocess.h"

#include <ruvo/platform/settings/Settings.h>

#include <nlohmann/json.hpp>

#include <filesystem>

using namespace ruvo;
using net::URLError;

namespace {

// A self-signed certificate for 127.0.0.1, made for this run by the openssl
// command, in a folder of its own that goes away with the fixture.
class URLSessionTLSTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not
        // a pointer to a literal.
        char pattern[] = "/tmp/ruvo-tls-XXXXXX";
        ASSERT_TRUE(mkdtemp(pattern));
        m_folder = pattern;
        m_certificate = (m_folder / "cert.pem").string();
        m_key = (m_folder / "key.pem").string();
        // The -nodes option leaves the key unencrypted, so no step asks for a passphrase.
        ASSERT_EQ(test::Subprocess::run({ "openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                      "-nodes", "-keyout", m_key, "-out", m_certificate, "-days", "2", "-subj", "/CN=127.0.0.1",
                      "-addext", "subjectAltName=IP:127.0.0.1" }),
            0);
        m_server = std::make_unique<sandbox::SandboxServer>(sandbox::SandboxServer::Options {
            .dataFolder = {}, .port = 0, .appDataKey = {}, .appDataIv = {}, .certificateFile = m_certificate, .privateKeyFile = m_key });
        std::string error;
        ASSERT_TRUE(m_server->start(&error)) << error;
    }

    void TearDown() override
    {
        // The server is stopped before the folder with its certificate and key is deleted.
        m_server.reset();
        std::filesystem::remove_all(m_folder);
    }

    net::TransferResult get() { return test::fetch(test::requestFor(m_server->baseURL() + "/ip")).result; }

    std::filesystem::path m_folder;
    std::string m_certificate;
    std::string m_key;
    std::unique_ptr<sandbox::SandboxServer> m_server;

private:
    test::ProcessState m_processState;
};

} // namespace

TEST_F(URLSessionTLSTest, TrustedOnlyThroughTheCAFileSetting)
{
    ASSERT_TRUE(m_server->baseURL().starts_with("https://"));

    // Nothing has named the certificate yet, so the handshake has to fail here for the later
    // success to prove anything.
    auto untrusted = get();
    ASSERT_TRUE(untrusted.error);
    EXPECT_EQ(untrusted.error->code(), URLError::serverCertificateUntrusted) << untrusted.error->text();

    settings::Settings::shared().set("ca_file", m_certificate);
    auto trusted = get();
    ASSERT_FALSE(trusted.error) << trusted.error->text();
    EXPECT_EQ(trusted.data, "127.0.0.1\n");

    // A connection verified with the extra CA is not reused once it is gone.
    settings::Settings::shared().set("ca_file", "");
    auto again = get();
    ASSERT_TRUE(again.error);
    EXPECT_EQ(again.error->code(), URLError::serverCertificateUntrusted);
}
