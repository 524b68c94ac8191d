/*
 * Feeds reply texts straight to the decoder, without a screen or server, and checks which are
 * accepted and what the decoded page then holds. The helpers wrap a few members or one card in a
 * valid page, so that a test's body differs from a good one just where it matters. A member that
 * is missing or null is kept apart from one that is present but empty, and presence is counted
 * over whole cards and vouchers. The tests share no state and can run in any order.
 */
#include "rewards/RuvoRewards.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace ruvo;
using ruvo::json::Decoder;

namespace {

// A rewards page with the two required flags and these further members.
std::string page(const std::string& members)
{
    // The comma is added just when there are members, as JSON allows none before the closing
    // brace. With no members the result is the smallest page that decodes.
    return R"({"success":true,"show_see_offer":false)" + (members.empty() ? "" : "," + members) + "}";
}

// A page whose only card is `card`.
std::string pageWithCard(const std::string& card)
{
    return page(R"("user_offers":[)" + card + "]");
}

// Counts presence and not truth, so an is_expired of false counts as well. A member added to the
// voucher has to be listed here and in the full reply below, or the count of 11 no longer covers
// them all.
int presentMembers(const RuvoUserVoucher& v)
{
    const bool present[] = { v.id.has_value(), v.is_expired.has_value(), v.card_title.has_value(),
        v.code.has_value(), v.title.has_value(), v.expiry_date.has_value(), v.details.has_value(),
        v.expires_in.has_value(), v.button_text.has_value(), v.open_with.has_value(), v.redemption_url.has_value() };
    return static_cast<int>(std::count(std::begin(present), std::end(present), true));
}

// The same count for a card, 26 when everything is there. The two unlock links count separately,
// and the voucher counts as one whatever it holds.
int presentMembers(const RuvoUserOffer& c)
{
    const bool present[] = { c.id.has_value(), c.is_available_now.has_value(), c.is_scratched.has_value(),
        c.scratched_on.has_value(), c.available_from.has_value(), c.message.has_value(), c.value.has_value(),
        c.created_at.has_value(), c.ref.has_value(), c.offer_title.has_value(), c.offer_description.has_value(),
        c.offer_logo.has_value(), c.bg_color.has_value(), c.reward_type.has_value(), c.reward_logo.has_value(),
        c.reward_title.has_value(), c.min_price_range.has_value(), c.max_price_range.has_value(),
        c.locked.has_value(), c.unlock_message.has_value(), c.unlock_action.has_value(),
        c.unlock_action_text.has_value(), c.unlock_deeplink.has_value(), c.unlockDeeplink.has_value(),
        c.isProcessing.has_value(), c.voucher.has_value() };
    return static_cast<int>(std::count(std::begin(present), std::end(present), true));
}

} // namespace

// Decoding is all or nothing: one member of the wrong type, even deep inside a card, gives no page
// at all instead of a page without that card.
TEST(RewardsDecoding, AnyFaultAnywhereFailsTheWholePage)
{
    struct Case {
        std::string body;
        bool decodes;
    };
    // Types are not converted into each other: "true" and 1 are no booleans, and "20" is no
    // number. total_earned_value is the opposite of total_count, being text, so 370 fails and
    // "370" passes. In the lists of three cards the fault sits in the middle card's voucher, and
    // the good cards around it do not save the page.
    const Case cases[] = {
        { page(""), true },
        { R"({"success":true})", false },
        { R"({"success":true,"show_see_offer":null})", false },
        { R"({"show_see_offer":true})", false },
        { R"({"success":"true","show_see_offer":true})", false },
        { R"({"success":true,"show_see_offer":1})", false },
        { page(R"("total_earned_value":370)"), false },
        { page(R"("total_earned_value":"370")"), true },
        { page(R"("total_count":"20")"), false },
        { page(R"("total_count":20)"), true },
        { page(R"("per_page":6.5)"), false },
        { page(R"("refer_code":7)"), false },
        { page(R"("user_offers":{})"), false },
        { page(R"("balances":[{"balance":"250"}])"), false },
        { pageWithCard(R"({"value":1.5})"), false },
        { pageWithCard(R"({"value":50})"), true },
        { pageWithCard(R"({"locked":"false"})"), false },
        { pageWithCard(R"({"is_scratched":0})"), false },
        { pageWithCard(R"({"isProcessing":"no"})"), false },
        { pageWithCard(R"({"ref":6101})"), false },
        { pageWithCard(R"(null)"), false },
        { page(R"("user_offers":[{"id":1},{"id":2,"voucher":{"is_expired":"true"}},{"id":3}])"), false },
        { page(R"("user_offers":[{"id":1},{"id":2,"voucher":{"is_expired":1}},{"id":3}])"), false },
        { page(R"("user_offers":[{"id":1},{"id":2,"voucher":{"is_expired":true}},{"id":3}])"), true },
        { pageWithCard(R"({"voucher":[]})"), false },
        { pageWithCard(R"({"voucher":{"code":12}})"), false },
        { R"([{"success":true,"show_see_offer":false}])", false },
        { "<html>", false },
    };
    // The body is printed on failure, since the cases have no names of their own.
    for (const auto& c : cases)
        EXPECT_EQ(Decoder::decode<RuvoRewards>(c.body).has_value(), c.decodes) << c.body;
}

TEST(RewardsDecoding, TheTwoFlagsAloneLeaveEveryOtherMemberAbsent)
{
    auto reply = Decoder::decode<RuvoRewards>(R"({"success":true,"show_see_offer":false})");
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->success);
    EXPECT_FALSE(reply->show_see_offer);
    // These are optionals, so the test is for presence: an empty text or a 0 would fail it too.
    // The members are joined in one check, so a failure does not tell which of them was there.
    EXPECT_FALSE(reply->total_earned_value || reply->message || reply->refer_code || reply->total_count
        || reply->per_page || reply->user_offers || reply->balances || reply->sc_theme || reply->sc_secondary_theme
        || reply->user_name);
}

// A screen can thus tell a reply with no cards from one that does not speak of cards; null counts
// as not speaking of them.
TEST(RewardsDecoding, AnEmptyListIsNotAMissingOne)
{
    auto empty = Decoder::decode<RuvoRewards>(page(R"("user_offers":[])"));
    auto missing = Decoder::decode<RuvoRewards>(page(""));
    auto null = Decoder::decode<RuvoRewards>(page(R"("user_offers":null)"));
    ASSERT_TRUE(empty && missing && null);
    // Has to come before the next line, which reads through the optional.
    ASSERT_TRUE(empty->user_offers);
    EXPECT_TRUE(empty->user_offers->empty());
    EXPECT_FALSE(missing->user_offers);
    EXPECT_FALSE(null->user_offers);
}

TEST(RewardsDecoding, EveryMemberIsReadFromItsOwnKey)
{
    // The first card is empty and the second has everything, so presence is seen at both ends: 0
    // and 26 members for the cards, 11 for the voucher.
    auto reply = Decoder::decode<RuvoRewards>(page(R"("user_offers":[{},
        {"id":1,"is_available_now":true,"is_scratched":false,"scratched_on":"s","available_from":"a","message":"m",
         "value":250.0,"created_at":"c","ref":"r","offer_title":"ot","offer_description":"od","offer_logo":"ol",
         "bg_color":"#fff","reward_type":"Vouchers","reward_logo":"rl","reward_title":"rt","min_price_range":1,
         "max_price_range":9,"locked":false,"unlock_message":"um","unlock_action":"ua","unlock_action_text":"uat",
         "unlock_deeplink":"snake","unlockDeeplink":"camel","isProcessing":true,
         "voucher":{"id":4,"is_expired":false,"card_title":"ct","code":"C","title":"t","expiry_date":"e",
                    "details":"<p>d</p>","expires_in":"ei","button_text":"b","open_with":"webview","redemption_url":"u"}}])"));
    ASSERT_TRUE(reply && reply->user_offers);
    ASSERT_EQ(reply->user_offers->size(), 2u);
    EXPECT_EQ(presentMembers(reply->user_offers->at(0)), 0);
    const auto& card = reply->user_offers->at(1);
    EXPECT_EQ(presentMembers(card), 26);
    ASSERT_TRUE(card.voucher);
    EXPECT_EQ(presentMembers(*card.voucher), 11);
    // Sent as 250.0 and still accepted as the whole number 250, while a value of 1.5 fails the
    // page.
    EXPECT_EQ(card.value, 250);
    EXPECT_EQ(card.unlock_deeplink, "snake");
    EXPECT_EQ(card.unlockDeeplink, "camel");
    // Compared with false instead of using EXPECT_FALSE, which would pass for an absent member:
    // here it must be present and false.
    EXPECT_EQ(card.voucher->is_expired, false);
    EXPECT_EQ(card.voucher->open_with, "webview");
}

// The keys differ just in spelling and feed two separate members. A card with one of them leaves
// the other absent, so code that needs a link has to look at the one it means.
TEST(RewardsDecoding, TheTwoUnlockLinksNeverStandInForEachOther)
{
    auto reply = Decoder::decode<RuvoRewards>(
        page(R"("user_offers":[{"unlockDeeplink":"camel"},{"unlock_deeplink":"snake"}])"));
    ASSERT_TRUE(reply && reply->user_offers);
    const auto& camelOnly = reply->user_offers->at(0);
    const auto& snakeOnly = reply->user_offers->at(1);
    EXPECT_EQ(camelOnly.unlockDeeplink, "camel");
    EXPECT_FALSE(camelOnly.unlock_deeplink);
    EXPECT_EQ(snakeOnly.unlock_deeplink, "snake");
    EXPECT_FALSE(snakeOnly.unlockDeeplink);
}

// An empty voucher object yields a voucher with 0 members present, so having a voucher does not
// mean that it has a code or a title.
TEST(RewardsDecoding, ANullVoucherIsAbsentAnEmptyOneIsPresent)
{
    auto reply = Decoder::decode<RuvoRewards>(page(R"("user_offers":[{"voucher":null},{"voucher":{}}])"));
    ASSERT_TRUE(reply && reply->user_offers);
    EXPECT_FALSE(reply->user_offers->at(0).voucher);
    ASSERT_TRUE(reply->user_offers->at(1).voucher);
    EXPECT_EQ(presentMembers(*reply->user_offers->at(1).voucher), 0);
}

TEST(RewardsDecoding, UnknownKeysAtEveryLevelAreIgnored)
{
    // Keys are matched by exact case. Total_count, Ref and Code carry values of the wrong type on
    // purpose: taken for total_count, ref or code, they would fail the whole page.
    auto reply = Decoder::decode<RuvoRewards>(
        R"({"success":false,"show_see_offer":true,"extra":[1,"x"],"Total_count":"9",
            "balances":[{"balance":3,"unknown":{}}],
            "user_offers":[{"ref":"R1","Ref":5,"more":null,"voucher":{"code":"C","Code":1,"deep":{"a":[]}}}]})");
    ASSERT_TRUE(reply && reply->user_offers && reply->balances);
    EXPECT_FALSE(reply->success);
    EXPECT_TRUE(reply->show_see_offer);
    EXPECT_FALSE(reply->total_count);
    EXPECT_EQ(reply->balances->front().balance, 3);
    EXPECT_EQ(reply->user_offers->front().ref, "R1");
    EXPECT_EQ(reply->user_offers->front().voucher->code, "C");
}
