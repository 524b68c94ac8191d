/*
 * Decodes literal JSON bodies into the reply models and checks what is accepted, what counts as
 * empty and what order is kept. One table test asks only whether a decode yields a value; the
 * other two read the fields of decoded models. The rule behind the table is that one known field
 * of the wrong type, even inside a nested list, fails the whole reply instead of being left empty.
 * Unknown keys are ignored, and null passes for an optional field but not for a required one.
 */
#include "core/models/RuvoBalances.h"
#include "core/models/RuvoEvent.h"
#include "core/models/RuvoFetchData.h"
#include "core/models/RuvoReferralCode.h"
#include "core/models/RuvoReferralFigure.h"
#include "core/models/RuvoUserDataModel.h"
#include "core/models/RuvoWalletModel.h"

#include <gtest/gtest.h>

#include <functional>

using namespace ruvo;
using ruvo::json::Decoder;

namespace {

// Reduces a decode to whether it gave a value. Each instantiation has the same signature whatever
// its model, so one table can hold decoders of different models as plain function pointers.
template <class T>
bool decodes(std::string_view body)
{
    return Decoder::decode<T>(body).has_value();
}

// A wallet reply whose first wallet holds the given transactions.
std::string walletWithTransactions(const std::string& transactions)
{
    // The text goes in as it is, so a caller may pass several objects separated by commas. The
    // tail then closes, in order, the transactions, the wallet, the wallet list and the reply.
    return R"({"success":true,"wallet_data":[{"balance":5,"transactions":[)" + transactions + "]}]}";
}

} // namespace

// A body passes or fails as a whole: with three transactions of which only the second has a text
// for `value`, the result is no wallet at all, not a wallet with two transactions.
TEST(ReplyModelDecoding, StrictTypingFailsOrPassesTheWholeReply)
{
    struct Case {
        // Only labels a failure; the model that is decoded is fixed by the function pointer.
        const char* model;
        bool (*decode)(std::string_view);
        std::string body;
        bool ok;
    };
    // Rows come in near pairs that mark a boundary. A balance of 250.0 is accepted as a whole
    // number, 250.5 is not. A null balance passes, but a null element of `wallet_data` fails.
    // `is_earned` is a text, so "true" passes and true fails, while `is_redeemable` and
    // `is_approved` take real booleans. Keys are case-sensitive: "Balance" with a text value is an
    // unknown key and does no harm. `RuvoFetchData` requires no key, whereas `RuvoUserDataModel`
    // requires both `success` and `message`.
    const Case cases[] = {
        { "wallet", decodes<RuvoWalletModel>, R"({"success":true})", true },
        { "wallet", decodes<RuvoWalletModel>, R"({"success":false,"message":"no"})", true },
        { "wallet", decodes<RuvoWalletModel>, R"({})", false },
        { "wallet", decodes<RuvoWalletModel>, R"({"success":null})", false },
        { "wallet", decodes<RuvoWalletModel>, R"({"success":"true"})", false },
        { "wallet", decodes<RuvoWalletModel>, R"({"success":1})", false },
        { "wallet", decodes<RuvoWalletModel>, R"({"success":true,"wallet_data":[{"balance":"250"}]})", false },
        { "wallet", decodes<RuvoWalletModel>, R"({"success":true,"wallet_data":[{"balance":250.0}]})", true },
        { "wallet", decodes<RuvoWalletModel>, R"({"success":true,"wallet_data":[{"balance":250.5}]})", false },
        { "wallet", decodes<RuvoWalletModel>, R"({"success":true,"wallet_data":[{"balance":null}]})", true },
        { "wallet", decodes<RuvoWalletModel>, R"({"success":true,"wallet_data":[null]})", false },
        { "wallet", decodes<RuvoWalletModel>, R"({"success":true,"wallet_data":[{}]})", true },
        { "wallet", decodes<RuvoWalletModel>, R"({"success":true,"wallet_data":{}})", false },
        { "wallet", decodes<RuvoWalletModel>, R"({"success":true,"active_currency":[]})", false },
        { "wallet", decodes<RuvoWalletModel>, R"({"success":true,"wallet_data":[{"is_redeemable":1}]})", false },
        { "wallet", decodes<RuvoWalletModel>,
            R"({"success":true,"wallet_data":[{"transfer_request":{"is_approved":"yes"}}]})", false },
        { "wallet", decodes<RuvoWalletModel>, R"({"success":true,"referral_data":[{"total_value":"3"}]})", false },
        { "wallet", decodes<RuvoWalletModel>, walletWithTransactions(R"({"is_earned":"true"})"), true },
        { "wallet", decodes<RuvoWalletModel>, walletWithTransactions(R"({"is_earned":true})"), false },
        { "wallet", decodes<RuvoWalletModel>, walletWithTransactions(R"({"id":1},{"id":2,"value":"9"},{"id":3})"),
            false },
        { "wallet", decodes<RuvoWalletModel>, walletWithTransactions(R"({"gift_card":{"amount":"100"}})"), false },
        { "wallet", decodes<RuvoWalletModel>, R"({"success":true,"extra":{"x":[1,"a"]},"Balance":"250"})", true },
        { "wallet", decodes<RuvoWalletModel>, R"([{"success":true}])", false },
        { "wallet", decodes<RuvoWalletModel>, R"(not json)", false },
        { "fetch data", decodes<RuvoFetchData>, R"({})", true },
        { "fetch data", decodes<RuvoFetchData>, R"({"wallet":null})", true },
        { "fetch data", decodes<RuvoFetchData>, R"({"offer_counts":{"live_offers_count":"4"}})", false },
        { "fetch data", decodes<RuvoFetchData>, R"({"scratch_card_counts":{"total_sc_count":true}})", false },
        { "fetch data", decodes<RuvoFetchData>, R"({"leaderboard":{"winners":[{"rank":1,"score":"9"}]}})", false },
        { "fetch data", decodes<RuvoFetchData>, R"({"leaderboard":{"winners":[{"rank":1,"nick":"x"}]}})", true },
        { "fetch data", decodes<RuvoFetchData>, R"({"leaderboard":{"previous_winners":[7]}})", false },
        { "fetch data", decodes<RuvoFetchData>, R"({"referrer":{"name":5}})", false },
        { "fetch data", decodes<RuvoFetchData>, R"({"wallet":3})", false },
        { "fetch data", decodes<RuvoFetchData>, R"([])", false },
        { "referral code", decodes<RuvoReferralCode>, R"({"success":true})", true },
        { "referral code", decodes<RuvoReferralCode>, R"({"message":"ok"})", false },
        { "referral code", decodes<RuvoReferralCode>, R"({"success":1})", false },
        { "event", decodes<RuvoEvent>, R"({"success":true,"reward_won":true,"popup_data":{"title":"T"}})", true },
        { "event", decodes<RuvoEvent>, R"({"message":"no success"})", false },
        { "event", decodes<RuvoEvent>, R"({"success":"true"})", false },
        { "event", decodes<RuvoEvent>, R"({"success":true,"reward_won":"true"})", false },
        { "event", decodes<RuvoEvent>, R"({"success":true,"popup_data":{"button_text":1}})", false },
        { "referral figure", decodes<RuvoReferralFigure>, R"({"success":true,"share_data":{}})", true },
        { "referral figure", decodes<RuvoReferralFigure>, R"({"success":true,"referral_count":"7"})", false },
        { "referral figure", decodes<RuvoReferralFigure>, R"({"success":true,"referral_count":7.5})", false },
        { "referral figure", decodes<RuvoReferralFigure>, R"({"success":true,"share_data":{"share_message":[]}})",
            false },
        { "referral figure", decodes<RuvoReferralFigure>, R"({"referral_count":7})", false },
        { "balances", decodes<RuvoBalances>, R"({"currency_label":"Coins","balance":3})", true },
        { "balances", decodes<RuvoBalances>, R"({"currency_icon_url":null,"balance":"3"})", false },
        { "user data", decodes<RuvoUserDataModel>, R"({"success":true,"message":""})", true },
        { "user data", decodes<RuvoUserDataModel>, R"({"success":true})", false },
        { "user data", decodes<RuvoUserDataModel>, R"({"success":true,"message":null})", false },
    };
    // EXPECT rather than ASSERT, so one run reports every row that fails, with its model and body.
    for (const auto& c : cases)
        EXPECT_EQ(c.decode(c.body), c.ok) << c.model << ": " << c.body;
}

// Callers tell "no wallet" from "a wallet without figures" by this difference, so an empty object
// or list must not collapse into an absent one.
TEST(ReplyModelDecoding, NullAndAbsentAreEmptyWhileAnEmptyObjectIsPresent)
{
    // The reply itself decodes; only its `wallet` is empty. The two are checked separately because
    // a failed decode would have no model to look into.
    auto absent = Decoder::decode<RuvoFetchData>(R"({"wallet":null})");
    ASSERT_TRUE(absent);
    EXPECT_FALSE(absent->wallet);

    auto empty = Decoder::decode<RuvoFetchData>(R"({"wallet":{},"leaderboard":{"winners":[]}})");
    ASSERT_TRUE(empty);
    // Presence is asserted before the members are read, since dereferencing an empty value would
    // be undefined behaviour.
    ASSERT_TRUE(empty->wallet);
    EXPECT_FALSE(empty->wallet->balance || empty->wallet->total_credit || empty->wallet->total_debit);
    ASSERT_TRUE(empty->leaderboard && empty->leaderboard->winners);
    // An empty list is present with no elements, while `previous_winners`, whose key is missing,
    // is not present at all.
    EXPECT_TRUE(empty->leaderboard->winners->empty());
    EXPECT_FALSE(empty->leaderboard->previous_winners);
    EXPECT_FALSE(empty->scratch_card_counts || empty->referrer || empty->offer_counts);

    // A refusal is still a well-formed reply: `success` is there and false, so decoding succeeds
    // and the flag carries the refusal.
    auto figure = Decoder::decode<RuvoReferralFigure>(R"({"success":false,"share_data":{},"message":null})");
    ASSERT_TRUE(figure);
    EXPECT_FALSE(figure->success);
    EXPECT_FALSE(figure->message);
    ASSERT_TRUE(figure->share_data);
    EXPECT_FALSE(figure->share_data->referral_link);
}

// The list order is the server's: transaction 9 stands before 8 and must stay there, so sorting by
// id anywhere in decoding would fail the test.
TEST(ReplyModelDecoding, WalletTreeKeepsEveryLevelAndTheServersOrder)
{
    auto wallet = Decoder::decode<RuvoWalletModel>(R"({
        "success": true, "message": "ok",
        "active_currency": {"id": 2, "icon_url": "https://img/c.png", "label": "Coins"},
        "wallet_data": [
            {"balance": 250.0, "reward_type": "Coins", "is_redeemable": true, "min_redeem_amount": 100,
             "transactions": [
                {"id": 9, "value": -40, "is_earned": "false", "gift_card": {"pr_name": "Books", "amount": 40}},
                {"id": 8, "value": 290, "is_earned": "true"}],
             "transfer_request": {"id": 3, "is_approved": false, "transfer_status": "pending"},
             "account_details": {"ac_type": "upi", "upi_id": "me@upi"}},
            {"balance": 0, "reward_type": "Gems"}],
        "referral_data": [{"prize_type": "Coins", "total_value": 60}]
    })");
    ASSERT_TRUE(wallet);
    ASSERT_TRUE(wallet->active_currency);
    EXPECT_EQ(wallet->active_currency->label, "Coins");
    // The sizes are asserted before indexing, because `operator[]` of a vector does not check its
    // range.
    ASSERT_TRUE(wallet->wallet_data && wallet->wallet_data->size() == 2);
    // Refers into `wallet`, which must stay alive and unchanged for as long as `coins` is used.
    const auto& coins = (*wallet->wallet_data)[0];
    // Sent as 250.0 and compared as the whole number 250.
    EXPECT_EQ(coins.balance, 250);
    EXPECT_EQ(coins.is_redeemable, true);
    ASSERT_TRUE(coins.transactions && coins.transactions->size() == 2);
    EXPECT_EQ((*coins.transactions)[0].id, 9);
    EXPECT_EQ((*coins.transactions)[0].value, -40);
    ASSERT_TRUE((*coins.transactions)[0].gift_card);
    EXPECT_EQ((*coins.transactions)[0].gift_card->pr_name, "Books");
    EXPECT_EQ((*coins.transactions)[1].is_earned, "true");
    ASSERT_TRUE(coins.transfer_request && coins.account_details);
    EXPECT_EQ(coins.transfer_request->is_approved, false);
    EXPECT_EQ(coins.account_details->upi_id, "me@upi");
    // The second wallet leaves out most keys the first one has; it must keep its own values and
    // its place in the list.
    EXPECT_EQ((*wallet->wallet_data)[1].reward_type, "Gems");
    ASSERT_TRUE(wallet->referral_data && wallet->referral_data->size() == 1);
    EXPECT_EQ((*wallet->referral_data)[0].total_value, 60);
}
