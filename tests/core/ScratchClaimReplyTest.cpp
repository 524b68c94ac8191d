/*
 * Feeds raw reply text to ScratchClaimReply::read() and checks the outcome it settles on. The
 * table runs from replies that cannot be used, through refusals and offers not marked scratched,
 * to revealed rewards and vouchers, and compares the message in each row too. The second test
 * checks that the user offer comes through with its content unchanged beside the outcome.
 */
#include "core/models/ScratchClaimReply.h"

#include <gtest/gtest.h>

using namespace ruvo;
using Outcome = ScratchClaimReply::Outcome;

TEST(ScratchClaimReply, OneOutcomePerReply)
{
    // Types and spelling both count. A success of "true" as text makes the reply Unusable, while
    // is_scratched as text leaves it usable but NotScratched. The reward type "vouchers" in lower
    // case is a plain Reward, as is a missing type.
    const struct {
        const char* what;
        bool arrived;
        std::string data;
        Outcome outcome;
        // Rows that leave this out still assert something: read() must report no message. So the
        // refusal whose message is the number 7 stays Refused, with the message absent.
        std::optional<std::string> message = std::nullopt;
    } cases[] = {
        { "no reply", false, "", Outcome::Unusable },
        { "an empty reply", true, "", Outcome::Unusable },
        { "no JSON", true, "<html>busy</html>", Outcome::Unusable },
        { "a list", true, R"([{"success":true}])", Outcome::Unusable },
        { "no success", true, R"({"message":"x"})", Outcome::Unusable },
        { "a success that is no Boolean", true, R"({"success":"true","user_offer":{"is_scratched":true}})",
            Outcome::Unusable },
        { "refused without a message", true, R"({"success":false})", Outcome::Refused },
        { "refused with a message", true, R"({"success":false,"message":"Already claimed"})", Outcome::Refused,
            "Already claimed" },
        { "refused with a message that is no text", true, R"({"success":false,"message":7})", Outcome::Refused },
        { "no user offer", true, R"({"success":true})", Outcome::NotScratched },
        { "not marked scratched", true, R"({"success":true,"user_offer":{"is_scratched":false}})",
            Outcome::NotScratched },
        { "scratched as text", true, R"({"success":true,"user_offer":{"is_scratched":"true"}})",
            Outcome::NotScratched },
        { "a reward", true, R"({"success":true,"user_offer":{"is_scratched":true,"reward_type":"Coins"}})",
            Outcome::Reward },
        { "a reward of no type", true, R"({"success":true,"user_offer":{"is_scratched":true}})", Outcome::Reward },
        { "a voucher", true, R"({"success":true,"user_offer":{"is_scratched":true,"reward_type":"Vouchers"}})",
            Outcome::Voucher },
        { "vouchers in lower case", true,
            R"({"success":true,"user_offer":{"is_scratched":true,"reward_type":"vouchers"}})", Outcome::Reward },
        // The user offer is kept as a copy, and copying recurses per level.
        { "a user offer nested 200,000 deep", true,
            R"({"success":true,"user_offer":{"is_scratched":true,"extra":)" + std::string(200000, '[')
                + std::string(200000, ']') + "}}",
            Outcome::Unusable },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto reply = ScratchClaimReply::read(c.arrived, c.data);
        EXPECT_EQ(reply.outcome, c.outcome);
        EXPECT_EQ(reply.message, c.message);
    }
}

TEST(ScratchClaimReply, ARevealedRewardCarriesTheWholeUserOffer)
{
    const auto userOffer = nlohmann::json::parse(
        R"({"is_scratched":true,"reward_type":"Vouchers","voucher_code":"AMZ-77","ref":"RV-1","value":5})");
    // The body is built from the parsed offer, so the check below compares JSON values and does
    // not depend on key order or spacing.
    const auto reply
        = ScratchClaimReply::read(true, nlohmann::json { { "success", true }, { "user_offer", userOffer } }.dump());
    EXPECT_EQ(reply.outcome, Outcome::Voucher);
    EXPECT_EQ(reply.userOffer, userOffer);
}
