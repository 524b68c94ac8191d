/*
 * Pins how strictly an offer detail reply is decoded. A missing "success" or a member of the wrong
 * type rejects the whole reply, while absent or null optional members and unknown keys are
 * accepted. No server takes part: the tests pass JSON text straight to the decoder and look at the
 * optional result.
 */
#include "referrals/RuvoOfferDetailData.h"

#include <ruvo/platform/json/Decoder.h>

#include <gtest/gtest.h>

using namespace ruvo;

namespace {

// Empty when the text does not decode; no partly filled reply comes back.
std::optional<RuvoOfferDetailData> decode(const std::string& json)
{
    return json::Decoder::decode<RuvoOfferDetailData>(json);
}

} // namespace

// The "no success" case carries valid values for the other members, so the missing flag alone
// explains its failure. The cases after it show that nothing is converted: "true" is no boolean
// and "5" is no id.
TEST(OfferDetailReply, DecodesStrictlyAsAWhole)
{
    const struct {
        const char* name;
        const char* json;
        bool decodes;
    } cases[] = {
        { "success alone", R"({"success":true})", true },
        { "no success", R"({"message":"m","button_text":"b","icon":"i","offer":{"id":1},"share_options":[{"text":"t"}]})",
            false },
        { "success null", R"({"success":null})", false },
        { "success as text", R"({"success":"true"})", false },
        { "a numeric colour", R"({"success":true,"share_options":[{"text":"Mail","color":16711680}]})", false },
        { "an offer id as text", R"({"success":true,"offer":{"id":"5"}})", false },
        { "a message that is a number", R"({"success":false,"message":3})", false },
        { "share options that are no list", R"({"success":true,"share_options":{"text":"Mail"}})", false },
        { "not an object", R"([{"success":true}])", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decode(c.json).has_value(), c.decodes);
    }
}

// Absent and null both leave a member empty, whereas an empty list is present with no entries.
// Code that reads share_options therefore has to handle both the missing and the empty list.
TEST(OfferDetailReply, AbsentNullAndEmptyMembers)
{
    auto alone = decode(R"({"success":true})");
    ASSERT_TRUE(alone);
    EXPECT_TRUE(alone->success);
    EXPECT_FALSE(alone->message || alone->button_text || alone->icon || alone->offer || alone->share_options);

    auto nulls = decode(R"({"success":false,"message":"m","offer":null,"share_options":null})");
    ASSERT_TRUE(nulls);
    EXPECT_FALSE(nulls->success);
    EXPECT_EQ(nulls->message, "m");
    EXPECT_FALSE(nulls->offer || nulls->share_options);

    auto empty = decode(R"({"success":true,"share_options":[]})");
    ASSERT_TRUE(empty && empty->share_options);
    EXPECT_TRUE(empty->share_options->empty());
}

// Unknown keys stand at the top, in the offer, in an event and in a channel, so each level must
// skip them. The second channel has no icon, which must stay empty and not take the first one's.
TEST(OfferDetailReply, KeepsTheOfferAndTheChannelsInOrderAndIgnoresUnknownKeys)
{
    auto reply = decode(R"({"success":true,"extra":{"a":1},"button_text":"Invite","icon":"i.png",
        "offer":{"id":42,"button_text":"<b>CODE42</b>","unknown":[1,2],"offer_events":[{"name":"Sign up","x":true}]},
        "share_options":[{"text":"Mail","icon":"m.png","color_icon":"c","color":"#FF0000","package":"mail","y":0},
                         {"text":"Chat","color":"#25D366"}]})");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->button_text, "Invite");
    EXPECT_EQ(reply->icon, "i.png");
    ASSERT_TRUE(reply->offer);
    EXPECT_EQ(reply->offer->id, 42);
    EXPECT_EQ(reply->offer->button_text, "<b>CODE42</b>");
    ASSERT_TRUE(reply->offer->offer_events);
    EXPECT_EQ(reply->offer->offer_events->at(0).name, "Sign up");
    ASSERT_TRUE(reply->share_options);
    ASSERT_EQ(reply->share_options->size(), 2u);
    const auto& mail = reply->share_options->at(0);
    EXPECT_EQ(mail.text, "Mail");
    EXPECT_EQ(mail.icon, "m.png");
    EXPECT_EQ(mail.color_icon, "c");
    EXPECT_EQ(mail.color, "#FF0000");
    EXPECT_EQ(mail.package, "mail");
    EXPECT_EQ(reply->share_options->at(1).text, "Chat");
    EXPECT_FALSE(reply->share_options->at(1).icon);
}
