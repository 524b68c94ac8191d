/*
 * Checks the sandbox's sample replies for the referral screens. Each test fetches a reply over
 * HTTP, decodes it into its model and compares the values, then hands the raw body to a helper
 * that fetches the pictures named in it. The body is kept beside the model because that helper
 * searches text, not fields.
 */
#include "referrals/ReferralsScreenFixture.h"

#include "referrals/ReferralHistoryModel.h"
#include "referrals/RuvoOfferDetailData.h"

#include <ruvo/platform/graphics/Image.h>
#include <ruvo/platform/json/Decoder.h>
#include <ruvo/platform/net/URLSession.h>

#include <regex>

using namespace ruvo;

namespace {

class ReferralsSamples : public test::ReferralsScreenFixture {
protected:
    static std::string get(const std::string& path)
    {
        auto result = net::URLSession::shared().synchronousGET(*net::URL::parse(url(path)), 10);
        // A reply without data becomes an empty string, so a failed fetch shows in the caller, as
        // a failed decode.
        return result.data.value_or("");
    }

    // Every picture the reply names is served as a picture.
    static void expectPicturesServed(const std::string& reply)
    {
        // An address still holding the placeholder would not match the pattern below and would go
        // unchecked.
        EXPECT_EQ(reply.find("{{base}}"), std::string::npos);
        // Group 1 is the file name alone, as get() adds the base address again.
        const std::regex address(url("/images/") + R"(([a-z_]+\.png))");
        int pictures = 0;
        for (std::sregex_iterator it(reply.begin(), reply.end(), address), end; it != end; ++it, ++pictures) {
            SCOPED_TRACE((*it)[0].str());
            EXPECT_TRUE(graphics::Image::decode(get("/images/" + (*it)[1].str())));
        }
        // Without a match the loop checks nothing, so a reply naming no picture has to fail here.
        EXPECT_GT(pictures, 0);
    }
};

} // namespace

TEST_F(ReferralsSamples, TheOfferDetailsAnswerEveryOfferWithTheSameReferralOffer)
{
    // The ids asked for differ, 0 among them, yet the offer that comes back has id 42 each time.
    for (const char* offer : { "/api/offer_details/42", "/api/offer_details/12", "/api/offer_details/57", "/api/offer_details/0" }) {
        SCOPED_TRACE(offer);
        const auto body = get(offer);
        std::string error;
        auto reply = json::Decoder::decode<RuvoOfferDetailData>(body, &error);
        ASSERT_TRUE(reply) << error;
        EXPECT_TRUE(reply->success);
        EXPECT_EQ(reply->button_text, "Invite");
        ASSERT_TRUE(reply->offer && reply->share_options);
        EXPECT_EQ(reply->offer->id, 42);
        EXPECT_EQ(reply->offer->button_text, "<b>CODE42</b>");
        EXPECT_EQ(reply->offer->show_referral_button, true);
        ASSERT_TRUE(reply->offer->offer_events);
        EXPECT_EQ(reply->offer->offer_events->size(), 2u);
        ASSERT_EQ(reply->share_options->size(), 3u);
        EXPECT_EQ(reply->share_options->at(0).color, "#FF0000");
        EXPECT_EQ(reply->share_options->at(1).color, "red");
        EXPECT_EQ(reply->share_options->at(2).color, "#25D366");
        expectPicturesServed(body);
    }
    auto banner = graphics::Image::decode(get("/images/referral_banner.png"));
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->pixelWidth(), 1200);
    EXPECT_EQ(banner->pixelHeight(), 400);
}

TEST_F(ReferralsSamples, TheHistoryDecodesWithItsPictures)
{
    const auto body = get("/api/v1/referral_history?page=1");
    std::string error;
    auto history = json::Decoder::decode<ReferralHistoryModel>(body, &error);
    ASSERT_TRUE(history) << error;
    EXPECT_EQ(history->refer_code, "ASHA42");
    ASSERT_TRUE(history->wallet_data && history->referrals);
    EXPECT_EQ(history->wallet_data->size(), 2u);
    // Asserted, not just expected: at(3) below needs four entries.
    ASSERT_EQ(history->referrals->size(), 4u);
    EXPECT_TRUE(history->referrals->at(3).offer_events->empty());
    expectPicturesServed(body);
}
