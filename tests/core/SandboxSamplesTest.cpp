/*
 * Checks that the replies served by the local sandbox fit the core models. Each test starts the
 * SDK against the sandbox, fetches a body from a path under MAIN_URL, and decodes it into a model.
 * One test only asks that decoding succeeds for a list of paths, and another follows chosen
 * figures into the decoded fields. A change to a sample or to a model's fields can therefore fail
 * here.
 */
#include "core/models/RuvoEvent.h"
#include "core/models/RuvoFetchData.h"
#include "core/models/RuvoReferralCode.h"
#include "core/models/RuvoReferralFigure.h"
#include "core/models/RuvoUserDataModel.h"
#include "core/models/RuvoWalletModel.h"
#include "core/models/ShareLinkReply.h"
#include "support/SandboxTest.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/net/URLSession.h>

#include <gtest/gtest.h>

using namespace ruvo;
using ruvo::json::Decoder;

namespace {

class SandboxSamples : public test::SandboxTest {
protected:
    // Starts the SDK on the sandbox as a host does: staging, the sandbox as the staging domain.
    void SetUp() override
    {
        // The base class goes first, because the next line needs the sandbox's address.
        SandboxTest::SetUp();
        // Set before initSDK, so that start-up in staging finds the sandbox as its domain and
        // MAIN_URL leads there.
        Ruvo::sharedInstance().setBaseStageRuvoDomain(sandbox().baseURL());
        Ruvo::sharedInstance().initSDK("sandbox-test", Ruvo::sharedInstance().staging());
    }

    // The body the sandbox serves for `path` under MAIN_URL.
    static std::string fetch(const std::string& path)
    {
        // A path that does not parse gives an empty body without a failure here; a failed fetch is
        // reported and also gives an empty body. Either way the caller's decoding then has nothing
        // to work with.
        auto url = net::URL::parse(Ruvo::MAIN_URL.get() + path);
        if (!url)
            return {};
        auto result = net::URLSession::shared().synchronousGET(*url, 10);
        EXPECT_FALSE(result.error) << path;
        return result.data.value_or("");
    }
};

// Turns success into an empty string and failure into the decoder's message, so a failed
// comparison prints the reason. Each instantiation is an ordinary function with the same
// signature, which lets the table below hold one per model.
template <class T>
std::string decodingError(const std::string& body)
{
    std::string error;
    return Decoder::decode<T>(body, &error) ? "" : error;
}

} // namespace

TEST_F(SandboxSamples, StartUpOnTheSandboxAddressesItsApi)
{
    // The two checks together also pin how the sandbox's own addresses relate: its API address is
    // its base address plus "/api/".
    EXPECT_EQ(Ruvo::MAIN_URL.get(), sandbox().baseURL() + "/api/");
    EXPECT_EQ(Ruvo::MAIN_URL.get(), sandbox().apiURL());
    EXPECT_EQ(Ruvo::ENVIRONMENT.get(), "STAGE");
}

TEST_F(SandboxSamples, EveryCoreSampleDecodes)
{
    // Several paths share RuvoFetchData, whose parts are optional, so decoding alone does not
    // prove that the expected part was filled.
    struct Case {
        const char* path;
        std::string (*decode)(const std::string&);
    };
    const Case cases[] = {
        { "v1/web_wallet", decodingError<RuvoWalletModel> },
        { "scratch_card_counts", decodingError<RuvoFetchData> },
        { "leaderboard_data/weekly", decodingError<RuvoFetchData> },
        { "wallet_data/Coins", decodingError<RuvoFetchData> },
        { "referrer_details", decodingError<RuvoFetchData> },
        { "offer_counts", decodingError<RuvoFetchData> },
        { "verify_referral_code?refer_code=AB12", decodingError<RuvoReferralCode> },
        { "get_share_data?offer_id=", decodingError<RuvoReferralFigure> },
        { "get_referral_count", decodingError<RuvoReferralFigure> },
        { "get_share_link?offer_id=0", decodingError<ShareLinkReply> },
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.decode(fetch(c.path)), "") << c.path;
}

TEST_F(SandboxSamples, SamplesCarryTheirFiguresIntoTheModels)
{
    auto counts = Decoder::decode<RuvoFetchData>(fetch("scratch_card_counts"));
    // The reply and the part within it may each be absent, so both are checked before they are
    // read; a fatal check ends the test there.
    ASSERT_TRUE(counts && counts->scratch_card_counts);
    EXPECT_EQ(counts->scratch_card_counts->total_sc_count, 7);
    EXPECT_EQ(counts->scratch_card_counts->locked_sc_count, 2);

    auto leaderboard = Decoder::decode<RuvoFetchData>(fetch("leaderboard_data/weekly"));
    ASSERT_TRUE(leaderboard && leaderboard->leaderboard && leaderboard->leaderboard->winners);
    EXPECT_EQ(leaderboard->leaderboard->participants_count, 128);
    EXPECT_EQ(leaderboard->leaderboard->winners->size(), 3u);
    // The second winner has no label, and the model has to keep that as absent rather than as
    // empty text.
    EXPECT_FALSE((*leaderboard->leaderboard->winners)[1].extra_data_label);

    auto wallet = Decoder::decode<RuvoWalletModel>(fetch("v1/web_wallet"));
    // The list must also be known to hold an entry, since front() on an empty one is undefined.
    ASSERT_TRUE(wallet && wallet->wallet_data && !wallet->wallet_data->empty());
    EXPECT_TRUE(wallet->success);
    EXPECT_EQ(wallet->wallet_data->front().balance, 250);
    ASSERT_TRUE(wallet->wallet_data->front().transactions);
    EXPECT_EQ(wallet->wallet_data->front().transactions->front().id, 9012);

    auto figure = Decoder::decode<RuvoReferralFigure>(fetch("get_share_data?offer_id="));
    ASSERT_TRUE(figure && figure->share_data);
    EXPECT_EQ(figure->share_data->referral_link, "https://web.ruvo.example/r/AB12CD");
}
