/*
 * Checks the decoding of referral history and reminder replies, and the lookup of a referral by
 * index. Required flags and types hold at every depth tried here, so one bad event or balance
 * costs the whole reply, while optional members may be absent or null.
 */
#include "referrals/ReferralHistoryModel.h"
#include "referrals/ReferralRemindModel.h"

#include <ruvo/platform/json/Decoder.h>

#include <gtest/gtest.h>

using namespace ruvo;

namespace {

// The extra members go before "referrals", so they must end with a comma. An empty referral text
// gives an empty list.
std::string history(const std::string& referral, const std::string& extra = "")
{
    return R"({"success":true,"refer_code":"C","x":{"y":1},)" + extra + R"("referrals":[)" + referral + "]}";
}

} // namespace

// Each rejected case has a single fault, at the top, in a referral, in an event or in a balance,
// so its failure points at that rule.
TEST(ReferralHistoryReply, OneFaultAnywhereFailsTheWholeReply)
{
    const std::string event = R"({"name":"Sign up","is_completed":false,"unknown":[1]})";
    const struct {
        const char* name;
        std::string json;
        bool decodes;
    } cases[] = {
        { "valid, unknown keys at every level", history(R"({"remind_user":true,"z":0,"offer_events":[)" + event + "]}",
                                                    R"("wallet_data":[{"balance":1,"w":"x"}],)"),
            true },
        { "no success", R"({"referrals":[]})", false },
        { "success null", R"({"success":null})", false },
        { "a referral without remind_user", history(R"({"user_id":7,"offer_events":[]})"), false },
        { "an event without is_completed", history(R"({"remind_user":true,"offer_events":[{"name":"x"}]})"), false },
        { "a balance as text", history("", R"("wallet_data":[{"balance":"120"}],)"), false },
        { "a user id as text", history(R"({"remind_user":true,"user_id":"7"})"), false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(json::Decoder::decode<ReferralHistoryModel>(c.json).has_value(), c.decodes);
    }
}

TEST(ReferralHistoryReply, AbsentAndNullMembersAreEmpty)
{
    auto nullBalance = json::Decoder::decode<ReferralHistoryModel>(R"({"success":true,"wallet_data":[{"balance":null}]})");
    ASSERT_TRUE(nullBalance && nullBalance->wallet_data);
    EXPECT_FALSE(nullBalance->wallet_data->at(0).balance);
    EXPECT_FALSE(nullBalance->referrals);
    // Without a list the lookup gives null, so callers need no check of their own for an absent
    // list.
    EXPECT_EQ(nullBalance->referralAt(0), nullptr);

    auto empty = json::Decoder::decode<ReferralHistoryModel>(R"({"success":true,"referrals":[]})");
    ASSERT_TRUE(empty && empty->referrals);
    EXPECT_TRUE(empty->referrals->empty());

    auto remind = json::Decoder::decode<ReferralRemindModel>(R"({"success":true})");
    ASSERT_TRUE(remind);
    EXPECT_TRUE(remind->success);
    EXPECT_FALSE(remind->message);
    EXPECT_FALSE(json::Decoder::decode<ReferralRemindModel>(R"({"message":"m"})"));
}

TEST(ReferralHistoryReply, TheReferralAtAnIndexIsBoundsChecked)
{
    auto reply = json::Decoder::decode<ReferralHistoryModel>(
        history(R"({"remind_user":true,"user_id":7},{"remind_user":false,"user_id":8})"));
    ASSERT_TRUE(reply);
    ASSERT_TRUE(reply->referralAt(1));
    EXPECT_EQ(reply->referralAt(1)->user_id, 8);
    // With two referrals the valid indices are 0 and 1, so 2 is the first one past the end. 1 <<
    // 40 has 32 zero low bits: cut down to a 32-bit integer it would become 0 and name the first
    // referral.
    for (std::int64_t index : { std::int64_t { -1 }, std::int64_t { 2 }, std::int64_t { 1 } << 40 })
        EXPECT_EQ(reply->referralAt(index), nullptr) << index;
}
