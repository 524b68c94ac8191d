/*
 * Measures AES-256-CBC encryption followed by Base64 encoding of a JSON text of 600 bytes. The
 * text is built once ahead of the loop, while the cipher object is built inside it, so its
 * construction is part of the time.
 */
#include <ruvo/platform/crypto/Aes256Cbc.h>
#include <ruvo/platform/crypto/Base64.h>

#include <benchmark/benchmark.h>

using namespace ruvo::crypto;

namespace {

// An app-data object of about 600 bytes.
std::string appDataText()
{
    std::string text = R"({"platform":"phone","device_id":"3F2504E0-4F89-11D3-9A0C-0305E82C3301",)"
                       R"("android_id":"3F2504E0-4F89-11D3-9A0C-0305E82C3301","gaid":"00000000-0000-0000-0000-000000000000",)"
                       R"("model":"Linux","manufacturer":true,"ip":"192.0.2.7","datetime":"2024-03-01 15:50:30",)"
                       R"("package_name":"com.example.host","application_version":"0","sdk_version":"4.2.1",)"
                       R"("ext_user_id":"user-000042","ext_user_token":"a-user-token-of-some-length","is_internal":false,)"
                       R"("event_name":"offers_screen_open","event_value":")";
    // The 2 leaves room for the closing quote and brace, which brings the text to exactly 600
    // bytes. The text so far must stay within 598 bytes, or the unsigned subtraction wraps around
    // to a huge length.
    text += std::string(600 - text.size() - 2, 'x');
    text += "\"}";
    return text;
}

void aesAndBase64OfAppData(benchmark::State& state)
{
    const std::string text = appDataText();
    for (auto _ : state) {
        // AES-256 needs a key of 32 bytes and CBC a vector of 16; the two literals have just these
        // lengths.
        Aes256Cbc aes(asBytes("0123456789abcdef0123456789ABCDEF"), asBytes("fedcba9876543210"));
        std::string header = Base64::encode(aes.encrypt(asBytes(text)));
        benchmark::DoNotOptimize(header);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(aesAndBase64OfAppData);

} // namespace
