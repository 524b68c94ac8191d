
/*
 * These tests fix which JSON replies decode into the scratch notification type and what the
 * decoded value holds. The first runs a table of bodies through the decoder and compares only
 * success or failure. The second reads the members of two accepted replies.
 */
#include <ruvo/RuvoNotificationScratch.h>
#include <ruvo/platform/json/Decoder.h>

#include <gtest/gtest.h>

using namespace ruvo;
using ruvo::json::Decoder;

TEST(ScratchNotificationReply, DecodesOnlyWithTheRequiredFlags)
{
    struct Case {
        std::string body;
        bool decodes;
    };
    // A missing, null or wrongly typed flag rejects the whole reply, and the number 1 does not
    // count as true. The offer may be absent or null, but once present it needs both of its flags.
    // Optional members are still type-checked, so a numeric button_text fails although leaving it
    // out is fine.
    const Case cases[] = {
        { R"({"success":true})", true },
        { R"({"success":false,"user_offer":null})", true },
        { R"({"success":true,"user_offer":{"value":50,"is_scratched":false,"is_available_now":true}})", true },
        { R"({"success":true,"user_offer":{"value":50}})", false },
        { R"({"success":true,"user_offer":{"is_scratched":false}})", false },
        { R"({"success":true,"user_offer":{"is_scratched":"false","is_available_now":true}})", false },
        { R"({"success":true,"user_offer":{"is_scratched":false,"is_available_now":null}})", false },
        { R"({"success":true,"user_offer":{"value":"50","is_scratched":false,"is_available_now":true}})", false },
        { R"({"success":true,"user_offer":{"reward_type":5,"is_scratched":false,"is_available_now":true}})", false },
        { R"({"success":true,"user_offer":[]})", false },
        { R"({"success":1})", false },
        { R"({"success":null})", false },
        { R"({})", false },
        { R"({"success":true,"button_text":3})", false },
        { R"({"success":true,"reward_won":"yes"})", true },
        { R"([{"success":true}])", false },
        { "<html>", false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Decoder::decode<RuvoNotificationScratch>(c.body).has_value(), c.decodes) << c.body;
}

TEST(ScratchNotificationReply, OptionalMembersStayEmpty)
{
    auto bare = Decoder::decode<RuvoNotificationScratch>(R"({"success":true})");
    ASSERT_TRUE(bare);
    // Joining the members with || makes the check fail as soon as one of them is set.
    EXPECT_FALSE(bare->button_text || bare->deeplink || bare->user_offer);

    // The null reward_logo must end up just as empty as the members this body leaves out.
    auto reply = Decoder::decode<RuvoNotificationScratch>(
        R"({"success":true,"user_offer":{"value":50,"reward_logo":null,"is_scratched":false,"is_available_now":true}})");
    ASSERT_TRUE(reply && reply->user_offer);
    const auto& offer = *reply->user_offer;
    EXPECT_EQ(offer.value, 50);
    EXPECT_FALSE(offer.is_scratched);
    EXPECT_TRUE(offer.is_available_now);
    EXPECT_FALSE(offer.id || offer.message || offer.ref || offer.reward_type || offer.offer_title
        || offer.reward_title || offer.created_at || offer.reward_logo);
}
