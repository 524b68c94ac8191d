/*
 * Fetches sample replies from the sandbox over a real URL session and decodes them into the
 * models. The fetch helper does the request, the decoding and the failure report, and the tests
 * then look at the values. The first test chains two requests: an offer id found in the app info
 * forms the path of the detail request.
 */
#include "offers/DailyOfferDetailModel.h"
#include "core/models/RuvoAppInfo.h"
#include "core/models/RuvoOfferTypeCode.h"
#include "support/SandboxTest.h"

#include <ruvo/RuvoNotificationScratch.h>
#include <ruvo/platform/net/URLSession.h>

#include <gtest/gtest.h>

#include <set>

using namespace ruvo;
using ruvo::json::Decoder;

namespace {

class OffersSamples : public test::SandboxTest {
protected:
    // Decodes what the sandbox serves for `path`, failing the test with the decoder's reason.
    template <class T>
    static std::optional<T> fetch(std::string_view path)
    {
        // An unparsable address returns an empty optional without recording a failure, so callers
        // assert the result before using it.
        auto address = net::URL::parse(url(path));
        if (!address)
            return std::nullopt;
        auto result = net::URLSession::shared().synchronousGET(*address, 10);
        EXPECT_FALSE(result.error) << path;
        std::string error;
        auto decoded = Decoder::decode<T>(result.data.value_or(""), &error);
        EXPECT_TRUE(decoded) << path << ": " << error;
        return decoded;
    }
};

} // namespace

TEST_F(OffersSamples, TheAppInfoCarriesAnOfferOfEveryTypeAndItsChallengeDecodes)
{
    auto info = fetch<RuvoAppInfo>("/api/v7/ruvo_app_info");
    ASSERT_TRUE(info && info->info.offers);
    // The views and the challenge pointer refer into info, which therefore has to outlive them.
    std::set<std::string_view> types;
    const RuvoOffers* challenge = nullptr;
    for (const auto& offer : *info->info.offers) {
        ASSERT_TRUE(offer.id && offer.offer_type_code && offer.title);
        types.insert(*offer.offer_type_code);
        // An offer without a click_action passes this test too, since an empty optional differs
        // from "deeplink". With several matches the last one is kept.
        if (offer.offer_type_code == RuvoOfferTypeCode::DAILY_OFFER && offer.click_action != "deeplink")
            challenge = &offer;
    }
    const std::set<std::string_view> all { RuvoOfferTypeCode::CHECKIN, RuvoOfferTypeCode::DAILY_OFFER,
        RuvoOfferTypeCode::VOUCHER, RuvoOfferTypeCode::QUIZ, RuvoOfferTypeCode::GAME, RuvoOfferTypeCode::BONANZA,
        RuvoOfferTypeCode::INVITE_EARN, RuvoOfferTypeCode::INVITE_EARN_GAMIFICATION,
        RuvoOfferTypeCode::STAMP_CAMPAIGN };
    // Comparing whole sets catches a type the sample lacks as well as one that is not listed here.
    EXPECT_EQ(types, all);

    ASSERT_TRUE(challenge);
    auto details = fetch<DailyOfferDetailModel>("/api/challange_details/" + std::to_string(*challenge->id));
    ASSERT_TRUE(details);
    EXPECT_TRUE(details->success);
    EXPECT_EQ(details->offer.id, challenge->id);
}

TEST_F(OffersSamples, TheScratchUserOfferDecodes)
{
    auto reply = fetch<RuvoNotificationScratch>("/api/v2/user_offers/RV-5521");
    ASSERT_TRUE(reply && reply->user_offer);
    EXPECT_TRUE(reply->success);
    EXPECT_EQ(reply->user_offer->value, 50);
    EXPECT_EQ(reply->user_offer->reward_type, "Coins");
}
