/*
 * Pins down which JSON replies decode into RuvoBonanzaContestData and what the optional members
 * hold afterwards. Two tests pass literal bodies straight to the decoder; the third fetches the
 * sandbox's sample contest, decodes it and then fetches the pictures it names. Decoding is all or
 * nothing: a member of the wrong type, even deep inside a list, leaves no result at all.
 */
#include "bonanza/RuvoBonanzaContestData.h"
#include "support/SandboxTest.h"

#include <ruvo/platform/net/URLSession.h>

#include <gtest/gtest.h>

using namespace ruvo;
using ruvo::json::Decoder;

TEST(BonanzaContestDecoding, OnlySuccessIsRequiredAndAWrongTypeAnywhereFailsTheReply)
{
    struct Case {
        std::string body;
        bool decodes;
    };
    // Null counts as absent for an optional member such as bonanza, but not for success. A
    // container of the wrong kind fails too: a list for bonanza, an object for prizes. In the row
    // with two prizes the first is valid and the second has 1.5 for a whole number, which shows
    // that one bad element fails the reply and is not skipped. The last row adds members that must
    // not get in the way.
    const Case cases[] = {
        { R"({"success":true})", true },
        { R"({"success":false,"message":"Closed"})", true },
        { R"({"bonanza":{"id":12}})", false },
        { R"({"success":null,"bonanza":{"id":12}})", false },
        { R"({"success":"true"})", false },
        { R"({"success":true,"bonanza":null})", true },
        { R"({"success":true,"title":7})", false },
        { R"({"success":true,"bonanza":[]})", false },
        { R"({"success":true,"bonanza":{"id":"12"}})", false },
        { R"({"success":true,"bonanza":{"prizes":[{"from_rank":"1"}]}})", false },
        { R"({"success":true,"bonanza":{"prizes":[{"from_rank":1},{"to_prize":1.5}]}})", false },
        { R"({"success":true,"bonanza":{"prizes":{}}})", false },
        { R"({"success":true,"bonanza":{"events":[{"label":"Pay","score":40}]}})", true },
        { R"({"success":true,"bonanza":{"events":[{"label":5}]}})", false },
        { R"({"success":true,"bonanza":{"user_data":{"rank":2,"user_name":3}}})", false },
        { R"({"success":true,"bonanza":{"total_prize":"2300"}})", false },
        { R"({"success":true,"extra":{"x":[1]},"bonanza":{"theme":"x","prizes":[{"badge":"x"}],"user_data":{"avatar":1}}})", true },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Decoder::decode<RuvoBonanzaContestData>(c.body).has_value(), c.decodes) << c.body;
}

TEST(BonanzaContestDecoding, AbsentNullAndEmptyMembersStayApart)
{
    auto bare = Decoder::decode<RuvoBonanzaContestData>(R"({"success":true})");
    ASSERT_TRUE(bare);
    EXPECT_TRUE(bare->success);
    // The members are joined with "or", so a single one that is present fails the check.
    EXPECT_FALSE(bare->message || bare->title || bare->bonanza);

    auto reply = Decoder::decode<RuvoBonanzaContestData>(R"({"success":true,"bonanza":{
        "prizes":[],"events":[{"label":"Pay","score":40}],"user_data":{"rank":2}}})");
    ASSERT_TRUE(reply && reply->bonanza);
    const auto& bonanza = *reply->bonanza;
    ASSERT_TRUE(bonanza.prizes);
    EXPECT_TRUE(bonanza.prizes->empty()) << "an empty list is present";
    ASSERT_TRUE(bonanza.events && bonanza.events->size() == 1);
    EXPECT_FALSE((*bonanza.events)[0].id || (*bonanza.events)[0].deeplink);
    ASSERT_TRUE(bonanza.user_data);
    EXPECT_EQ(bonanza.user_data->rank, 2);
    EXPECT_FALSE(bonanza.user_data->score || bonanza.user_data->user_name);

    // One member is left out and the other is null; both must come out absent, unlike the empty
    // prizes list above, which is present.
    auto missing = Decoder::decode<RuvoBonanzaContestData>(R"({"success":true,"bonanza":{"user_data":null}})");
    ASSERT_TRUE(missing && missing->bonanza);
    EXPECT_FALSE(missing->bonanza->prizes) << "a missing list is absent";
    EXPECT_FALSE(missing->bonanza->user_data);
}

class BonanzaSamples : public test::SandboxTest { };

TEST_F(BonanzaSamples, TheSampleContestDecodesWithPicturesTheSandboxServes)
{
    auto result = net::URLSession::shared().synchronousGET(*net::URL::parse(url("/api/get_bonanza")), 10);
    ASSERT_FALSE(result.error);
    std::string error;
    // The decoder writes its reason into error, which the assertion prints when the sample does
    // not decode.
    auto reply = Decoder::decode<RuvoBonanzaContestData>(result.data.value_or(""), &error);
    ASSERT_TRUE(reply && reply->bonanza) << error;
    const auto& bonanza = *reply->bonanza;
    EXPECT_EQ(bonanza.id, 12);
    // An absent list counts as size 0 here, so it fails the comparison instead of being
    // dereferenced.
    EXPECT_EQ(bonanza.prizes.value_or(std::vector<RuvoBonanzaPrize> {}).size(), 2u);
    EXPECT_EQ(bonanza.events.value_or(std::vector<RuvoBonanzaEvent> {}).size(), 3u);
    EXPECT_TRUE(bonanza.user_data && bonanza.score_label && bonanza.prizes_title && bonanza.events_title);
    for (const auto& picture : { bonanza.banner_url.value_or(""), bonanza.currency_icon.value_or("") }) {
        // The prefix is checked before the request, so the test fetches pictures from the sandbox
        // alone. An absent address fails here as well.
        ASSERT_TRUE(picture.starts_with(url("/images/"))) << picture;
        auto served = net::URLSession::shared().synchronousGET(*net::URL::parse(picture), 10);
        EXPECT_TRUE(!served.error && served.data && !served.data->empty()) << picture;
    }
}
