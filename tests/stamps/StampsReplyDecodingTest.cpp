/*
 * Decodes literal JSON bodies, with no server or screen involved, and checks which become a reply
 * and which are refused as a whole. Both reply types need a boolean success; their other members
 * may be missing. A member of the wrong type fails the complete reply, even when it sits deep
 * inside a list.
 */
#include "stamps/ShareLinkResponseObj.h"
#include "stamps/UserStampsResponse.h"

#include <ruvo/platform/json/Decoder.h>

#include <gtest/gtest.h>

using namespace ruvo;
using ruvo::json::Decoder;

TEST(StampsReplyDecoding, StrictTypingFailsTheWholeReplyAndNullIsAbsent)
{
    struct Case {
        const char* body;
        bool decodes;
    };
    // One bad element is enough: the first stamp in the sixth body is fine, but the count "3" of
    // the second loses the whole reply. The last body decodes because null stands for absent, keys
    // are case-sensitive, so Success is just another unknown member, and unknown members are
    // skipped.
    const Case cases[] = {
        { R"({"success":true})", true },
        { R"({"id":42})", false },
        { R"({"success":null,"id":42})", false },
        { R"({"success":"true"})", false },
        { R"({"success":true,"id":"7"})", false },
        { R"({"success":true,"stamps":[{"id":1,"count":2},{"id":2,"count":"3"}]})", false },
        { R"({"success":true,"sent_to":[{"name":"A","shared":"2"}]})", false },
        { R"({"success":true,"sent_to":[{"stamp_transfer_ids":[1,"2"]}]})", false },
        { R"({"success":true,"shared_gifts":[{"id":"6"}]})", false },
        { R"({"success":true,"stamp_actions":[{"action":7}]})", false },
        { R"({"success":true,"stamps":[{"logo_disabled":3}]})", false },
        { R"({"success":true,"stamps":{}})", false },
        { R"({"success":true,"collection_completed":"no"})", false },
        { R"({"success":true,"stamp_rule":null,"game_rules":null,"Success":false,"extra":[1]})", true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        EXPECT_EQ(Decoder::decode<UserStampsResponse>(c.body).has_value(), c.decodes);
    }

    auto bare = Decoder::decode<UserStampsResponse>(R"({"success":true})");
    ASSERT_TRUE(bare);
    EXPECT_TRUE(bare->success);
    // Each member is tested for being present, not for what it holds.
    EXPECT_FALSE(bare->id || bare->name || bare->collection_completed || bare->share_message
        || bare->win_share_message || bare->stamps || bare->stamp_rule || bare->stamp_actions || bare->game_rules
        || bare->sent_to || bare->shared_gifts);

    auto empty = Decoder::decode<UserStampsResponse>(R"({"success":false,"stamps":[],"stamp_rule":null})");
    ASSERT_TRUE(empty);
    ASSERT_TRUE(empty->stamps) << "an empty list is present";
    EXPECT_TRUE(empty->stamps->empty());
    EXPECT_FALSE(empty->stamp_rule);
    // Positions outside a list give null, both for an empty list and for one that was not sent.
    EXPECT_EQ(empty->stampAt(0), nullptr);
    EXPECT_EQ(empty->challengeAt(-1), nullptr);
}

TEST(StampsReplyDecoding, TheShareLinkReplyNeedsItsSuccess)
{
    struct Case {
        const char* body;
        bool decodes;
    };
    // A null message passes like a missing one, while a message or link of another type does not.
    const Case cases[] = {
        { R"({"success":true,"message":"m","share_link":"https://a.example/s"})", true },
        { R"({"success":false,"message":null})", true },
        { R"({"message":"m","share_link":"https://a.example/s"})", false },
        { R"({"success":true,"share_link":5})", false },
        { R"({"success":true,"message":["m"]})", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        EXPECT_EQ(Decoder::decode<ShareLinkResponseObj>(c.body).has_value(), c.decodes);
    }
}
