/*
 * Pins down which reply bodies the three wallet models accept and which they refuse as a whole.
 * Each body goes through Decoder::decode, where an empty result means refusal; a few accepted
 * replies are then read field by field. Required flags must be present and of the right type,
 * optional values may be missing or null, and unknown keys are passed over. Text, numbers and
 * Booleans are not converted into one another, and one bad list element rejects the entire reply.
 */
#include "wallet/GiftCardModel.h"
#include "wallet/WalletRedeemModel.h"
#include "wallet/WalletTransactionModel.h"

#include <gtest/gtest.h>

using namespace ruvo;
using ruvo::json::Decoder;

TEST(WalletReplies, TransactionsDecodeStrictly)
{
    // Both success and is_redeemable are required. A null all_logs passes but a null element
    // inside it does not, and {"value":"2"} takes the valid {"value":1} before it down too.
    const std::pair<const char*, bool> cases[] = {
        { R"({"success":true,"is_redeemable":false})", true },
        { R"({"success":true,"is_redeemable":true,"message":null,"all_logs":null,"extra":[1]})", true },
        { R"({"success":true,"is_redeemable":true,"all_logs":[{"id":null,"is_earned":null,"unknown":{}}]})", true },
        { R"({"success":true})", false },
        { R"({"is_redeemable":true})", false },
        { R"({"success":true,"is_redeemable":null})", false },
        { R"({"success":"true","is_redeemable":true})", false },
        { R"({"success":true,"is_redeemable":true,"balance":"500"})", false },
        { R"({"success":true,"is_redeemable":true,"all_logs":[{"value":1},{"value":"2"}]})", false },
        { R"({"success":true,"is_redeemable":true,"all_logs":[{"is_earned":true}]})", false },
        { R"({"success":true,"is_redeemable":true,"all_logs":[null]})", false },
        { R"([])", false },
    };
    for (const auto& [body, decodes] : cases) {
        EXPECT_EQ(Decoder::decode<WalletTransactionModel>(body).has_value(), decodes) << body;
    }

    // is_earned is text in this reply, so "true" is kept as a string; the table above shows a real
    // Boolean being refused.
    auto reply = Decoder::decode<WalletTransactionModel>(
        R"({"success":true,"is_redeemable":true,"all_logs":[{"value":250,"is_earned":"true","credit_reference":"CR1",)"
        R"("created_at":"2024-03-05T09:37:00.000+0000","message":"Won"}]})");
    // Checked left to right, so front() below is reached only when a list with one element exists.
    ASSERT_TRUE(reply && reply->all_logs && reply->all_logs->size() == 1);
    const auto& log = reply->all_logs->front();
    EXPECT_EQ(log.value, 250);
    EXPECT_EQ(log.is_earned, "true");
    EXPECT_EQ(log.credit_reference, "CR1");
    EXPECT_FALSE(log.debit_reference);
}

TEST(WalletReplies, TransferReplyNeedsABooleanSuccess)
{
    // Only true or false will do for success: 1 and null are refused like a missing key. The
    // message may be null, but not a number.
    const std::pair<const char*, bool> cases[] = {
        { R"({"success":true,"message":"Request received"})", true },
        { R"({"success":false,"message":null,"id":4})", true },
        { R"({"message":"Request received"})", false },
        { R"({"success":null})", false },
        { R"({"success":1})", false },
        { R"({"success":true,"message":5})", false },
        { R"("ok")", false },
    };
    for (const auto& [body, decodes] : cases) {
        EXPECT_EQ(Decoder::decode<WalletRedeemModel>(body).has_value(), decodes) << body;
    }
}

TEST(WalletReplies, TheGiftCardCatalogueDecodesWholeOrNotAtAll)
{
    struct Case {
        const char* body;
        bool decodes;
        int cards; // -1: no catalogue
    };
    // The two amounts have opposite types: value is text, so "500" passes and 500 fails, while
    // currency_req is a number, so "10" fails. A card without is_active costs the reply its valid
    // neighbour as well.
    const Case cases[] = {
        { R"({"success":true})", true, -1 },
        { R"({"success":true,"gift_cards":[]})", true, 0 },
        { R"({"success":true,"gift_cards":null,"message":null})", true, -1 },
        { R"({"success":true,"gift_cards":[{"is_active":true},{"name":"No flag"}]})", false, 0 },
        { R"({"success":true,"gift_cards":[{"is_active":true,"value":"500"}]})", true, 1 },
        { R"({"success":true,"gift_cards":[{"is_active":true,"value":500}]})", false, 0 },
        { R"({"success":true,"gift_cards":[{"is_active":true,"currency_req":null}]})", true, 1 },
        { R"({"success":true,"gift_cards":[{"is_active":true,"currency_req":"10"}]})", false, 0 },
        { R"({"success":true,"gift_cards":[{"is_active":false,"shop":{"x":1}}],"page":2})", true, 1 },
        { R"({"success":true,"gift_cards":[{"is_active":"true"}]})", false, 0 },
        { R"({"success":true,"gift_cards":{"is_active":true}})", false, 0 },
        { R"({"gift_cards":[]})", false, 0 },
    };
    for (const auto& c : cases) {
        auto reply = Decoder::decode<GiftCardModel>(c.body);
        // Fatal on a mismatch, so past this point a reply exists exactly when one was expected.
        // For refused bodies the `cards` figure is never read.
        ASSERT_EQ(reply.has_value(), c.decodes) << c.body;
        if (reply) {
            // Keeps a missing or null list, -1, apart from an empty one, 0.
            EXPECT_EQ(reply->gift_cards ? static_cast<int>(reply->gift_cards->size()) : -1, c.cards) << c.body;
        }
    }
    // An inactive card is still decoded and kept; decoding does not filter by is_active.
    auto priced = Decoder::decode<GiftCardModel>(
        R"({"success":true,"gift_cards":[{"is_active":false,"value":"500","currency_req":null,"sku":"BK-500"}]})");
    ASSERT_TRUE(priced);
    const auto& card = priced->gift_cards->front();
    EXPECT_EQ(card.value, "500");
    EXPECT_FALSE(card.currency_req);
    EXPECT_FALSE(card.is_active);
    EXPECT_EQ(card.sku, "BK-500");
}
