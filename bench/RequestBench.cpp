// RuvoUtility::makeRequest with its app data, per call, and the parts of the
// app data on their own: the interface walk, the date, the JSON text, the
// encryption and the Base64 text. Nothing is cached between calls, as in use.

#include "core/AES256Crypter.h"
#include "core/RuvoUtility.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/crypto/Base64.h>
#include <ruvo/platform/device/Device.h>
#include <ruvo/platform/dispatch/Clock.h>
#include <ruvo/platform/json/Writer.h>
#include <ruvo/platform/settings/Settings.h>
#include <ruvo/platform/store/DefaultsStore.h>
#include <ruvo/platform/text/DateFormatter.h>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <random>

using namespace ruvo;

namespace {

// Gives text of exactly the asked number of bytes, as the alphabet is plain ASCII. The key and
// vector made below depend on that length.
std::string randomAlphanumeric(std::size_t length)
{
    static constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    // Both bounds are inclusive, so the upper one is size - 1: 61 for the 62 characters. Using
    // size itself could index past the end.
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::string text;
    for (std::size_t i = 0; i < length; ++i)
        text += alphabet[pick(device)];
    return text;
}

// A configured host on this machine's own network interfaces, its store in a
// temporary folder.
void setUpOnce()
{
    // The setup runs as the initializer of a static, so the first benchmark that needs it does the
    // work and later calls skip it. Setup therefore costs nothing inside the timed loops, and all
    // benchmarks of a run share one key and vector.
    static bool done = [] {
        auto& settings = settings::Settings::shared();
        settings.set("app_data_key", randomAlphanumeric(32));
        settings.set("app_data_iv", randomAlphanumeric(16));
        // mkdtemp needs the name to end in six X characters and overwrites them in place, so the
        // string must be modifiable and holds the real folder name afterwards.
        std::string folder = (std::filesystem::temp_directory_path() / "ruvo-bench-XXXXXX").string();
        if (!mkdtemp(folder.data()))
            std::abort();
        // The store is moved to the temporary folder before the Ruvo values are set, so anything
        // those calls save would land there and not in the user's own defaults.
        store::DefaultsStore::standard().reopen(std::filesystem::path(folder) / "defaults.json");
        device::Device::current().update([](device::DeviceFacts& facts) {
            facts.bundleIdentifier = "com.example.host";
            facts.bundleVersion = "42";
            facts.bundleShortVersion = "4.2.1";
        });
        Ruvo::RUVO_PARTNER_TOKEN.set("partner-token");
        Ruvo::ENVIRONMENT.set("STAGE");
        Ruvo::MAIN_URL.set("https://api.example.test/api/");
        Ruvo::RUVO_EXTERNAL_USER_ID.set("user-000042");
        return true;
    }();
    benchmark::DoNotOptimize(done);
}

// A fixed object with the shape of the app data, so that the JSON and encryption benchmarks need
// no device or clock lookups. A braced list of pairs that all begin with a string becomes a JSON
// object, not an array.
nlohmann::json sampleAppData()
{
    return {
        { "platform", "iOS" }, { "device_id", "3F2504E0-4F89-41D3-9A0C-0305E82C3301" },
        { "android_id", "3F2504E0-4F89-41D3-9A0C-0305E82C3301" }, { "gaid", "00000000-0000-0000-0000-000000000000" },
        { "model", "Linux" }, { "manufacturer", true }, { "ip", "192.0.2.7" }, { "datetime", "2024-03-01 15:50:30" },
        { "package_name", "com.example.host" }, { "application_version", "0" }, { "sdk_version", "4.2.1" },
        { "ext_user_id", "user-000042" }, { "ext_user_token", "" }, { "is_internal", false },
    };
}

void makeRequestWithAppData(benchmark::State& state)
{
    setUpOnce();
    for (auto _ : state) {
        // MAIN_URL ends in a slash, so the path is appended without one. Joining the two is part
        // of the measured time.
        auto request = RuvoUtility::makeRequest("GET", Ruvo::MAIN_URL.get() + "v1/web_wallet");
        benchmark::DoNotOptimize(request);
    }
}
BENCHMARK(makeRequestWithAppData);

void interfaceWalk(benchmark::State& state)
{
    setUpOnce();
    for (auto _ : state)
        benchmark::DoNotOptimize(RuvoUtility::deviceIPAddress());
}
BENCHMARK(interfaceWalk);

void dateFormatting(benchmark::State& state)
{
    setUpOnce();
    // The formatter is built anew in each pass, so the time includes its construction as well as
    // the formatting.
    for (auto _ : state)
        benchmark::DoNotOptimize(text::DateFormatter("yyyy-MM-dd HH:mm:ss").format(dispatch::now()));
}
BENCHMARK(dateFormatting);

void appDataJson(benchmark::State& state)
{
    // Needs no setup, because the object is fixed and built before the loop.
    const auto object = sampleAppData();
    for (auto _ : state)
        benchmark::DoNotOptimize(json::Writer::compact(object));
}
BENCHMARK(appDataJson);

void appDataEncryption(benchmark::State& state)
{
    setUpOnce();
    const std::string text = *json::Writer::compact(sampleAppData());
    const auto& settings = settings::Settings::shared();
    // The key and vector are copied out of the settings before the loop. This keeps the lookups
    // out of the time and the bytes alive while the crypter uses them.
    const std::string key = settings.string("app_data_key");
    const std::string iv = settings.string("app_data_iv");
    for (auto _ : state) {
        // Built per pass, so the time covers construction as well as encryption.
        AES256Crypter crypter(crypto::asBytes(key), crypto::asBytes(iv));
        benchmark::DoNotOptimize(crypter.crypt(crypto::asBytes(text), AES256Crypter::Operation::encrypt));
    }
}
BENCHMARK(appDataEncryption);

void appDataBase64(benchmark::State& state)
{
    // 24 AES blocks of 16 bytes make 384 bytes. That divides evenly by 3, so the Base64 text is
    // 512 characters with no padding.
    const crypto::Bytes cipher(16 * 24, 0xa5);
    for (auto _ : state)
        benchmark::DoNotOptimize(crypto::Base64::encode(cipher));
}
BENCHMARK(appDataBase64);

} // namespace
