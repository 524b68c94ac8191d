/*
 * Compares decoding a large JSON reply into typed structs with parsing the same text into a
 * generic JSON tree. The structs nest, Reply holding wallets and a Wallet holding transactions,
 * and each lists its JSON names and members in a static fields function that the decoder is given
 * through the type. Both benchmarks read one shared text and report bytes per second, so their
 * rates compare directly.
 */
#include <ruvo/platform/json/Decoder.h>

#include <benchmark/benchmark.h>

using ruvo::json::Decoder;
using ruvo::json::Fields;

namespace {

// A wallet-shaped reply: wallets with many transactions.
struct Transaction {
    std::optional<std::int64_t> id;
    std::optional<std::int64_t> value;
    std::optional<std::string> credit_type;
    // Text, not a bool: the sample reply writes "true" or "false" in quotes for this member.
    std::optional<std::string> is_earned;
    std::optional<std::string> message;
    std::optional<std::string> created_at;

    static void fields(Fields<Transaction>& f)
    {
        f.optional("id", &Transaction::id);
        f.optional("value", &Transaction::value);
        f.optional("credit_type", &Transaction::credit_type);
        f.optional("is_earned", &Transaction::is_earned);
        f.optional("message", &Transaction::message);
        f.optional("created_at", &Transaction::created_at);
    }
};

struct Wallet {
    std::optional<std::int64_t> balance;
    std::optional<std::string> reward_type;
    std::optional<bool> is_redeemable;
    std::optional<std::vector<Transaction>> transactions;

    static void fields(Fields<Wallet>& f)
    {
        f.optional("balance", &Wallet::balance);
        f.optional("reward_type", &Wallet::reward_type);
        f.optional("is_redeemable", &Wallet::is_redeemable);
        f.optional("transactions", &Wallet::transactions);
    }
};

struct Reply {
    // The one member registered as required. It is a plain bool with a default instead of an
    // optional, so it has a defined value before decoding fills it.
    bool success = false;
    std::optional<std::string> message;
    std::optional<std::vector<Wallet>> wallet_data;

    static void fields(Fields<Reply>& f)
    {
        f.required("success", &Reply::success);
        f.optional("message", &Reply::message);
        f.optional("wallet_data", &Reply::wallet_data);
    }
};

// About 1 MB of JSON text.
const std::string& reply()
{
    // A function-local static: the text is built on the first call and later calls return a
    // reference to it, so the benchmarks share one copy.
    static const std::string text = [] {
        nlohmann::json wallets = nlohmann::json::array();
        for (int w = 0; w < 4; ++w) {
            nlohmann::json transactions = nlohmann::json::array();
            for (int t = 0; t < 1400; ++t) {
                // The ids stay unique across wallets because 1400 is below the step of 10000:
                // wallet 2 runs from 20000 to 21399. No struct registers unknown_extra, so the
                // decoder also has to get past an array it has no member for.
                transactions.push_back({ { "id", w * 10000 + t }, { "value", t % 500 }, { "credit_type", "scratch_card" },
                    { "is_earned", t % 2 ? "true" : "false" }, { "message", "Won in the daily check-in, day " + std::to_string(t % 30) },
                    { "created_at", "2024-03-01T10:20:30.123Z" }, { "unknown_extra", { 1, 2, 3 } } });
            }
            // The balance is written as 250.0, with its decimal point, although Wallet keeps it as
            // a 64-bit integer.
            wallets.push_back({ { "balance", 250.0 }, { "reward_type", "Coins" }, { "is_redeemable", true }, { "transactions", transactions } });
        }
        return nlohmann::json { { "success", true }, { "message", "ok" }, { "wallet_data", wallets } }.dump();
    }();
    return text;
}

void strictDecodeOf1MbReply(benchmark::State& state)
{
    for (auto _ : state) {
        auto decoded = Decoder::decode<Reply>(reply());
        // Marks the run as failed, so that an early exit from decoding cannot pass for a fast
        // result.
        if (!decoded)
            state.SkipWithError("reply did not decode");
        benchmark::DoNotOptimize(decoded);
    }
    // Counts the JSON text read, not the size of the decoded structs.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * reply().size()));
}
BENCHMARK(strictDecodeOf1MbReply)->Unit(benchmark::kMillisecond);

void bareParseOf1MbReply(benchmark::State& state)
{
    for (auto _ : state) {
        auto parsed = nlohmann::json::parse(reply());
        benchmark::DoNotOptimize(parsed);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * reply().size()));
}
BENCHMARK(bareParseOf1MbReply)->Unit(benchmark::kMillisecond);

} // namespace
