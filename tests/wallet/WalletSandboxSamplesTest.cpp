/*
 * Checks the replies the sandbox serves without any script of the test's, decoding them with the
 * models the wallet screens use. The JSON tests go through one helper, which sends the request,
 * reports a transport or decoding failure with its path and hands back an optional the caller must
 * assert on. The samples are also held against one another: the totals, balance and count of a
 * wallet entry must follow from the logs of its currency, and gift card prices must fall on both
 * sides of the 250 coins in the wallet.
 */
#include "core/models/RuvoWalletModel.h"
#include "support/Fetch.h"
#include "support/SandboxTest.h"
#include "wallet/GiftCardModel.h"
#include "wallet/WalletRedeemModel.h"
#include "wallet/WalletTransactionModel.h"

#include <ruvo/platform/net/URLSession.h>

#include <gtest/gtest.h>

using namespace ruvo;
using ruvo::json::Decoder;

namespace {

class WalletSamples : public test::SandboxTest {
protected:
    // Decodes what the sandbox serves, failing the test with the decoder's reason.
    template <class T>
    static std::optional<T> fetch(const char* method, std::string_view path)
    {
        auto address = net::URL::parse(url(path));
        // A path that does not parse reports nothing here; it shows as the caller's failed ASSERT
        // on the empty optional.
        if (!address)
            return std::nullopt;
        net::URLRequest request(*address);
        request.setMethod(method);
        auto result = test::fetch(std::move(request)).result;
        EXPECT_FALSE(result.error) << path;
        std::string error;
        // Without a body the decoder is given an empty string, so there is one path through the
        // checks and the decoder's own reason is what gets reported.
        auto decoded = Decoder::decode<T>(result.data.value_or(""), &error);
        EXPECT_TRUE(decoded) << path << ": " << error;
        return decoded;
    }
};

} // namespace

TEST_F(WalletSamples, TheWalletEndsWithARedeemableCashEntryOnFile)
{
    auto wallet = fetch<RuvoWalletModel>("GET", "/api/v1/web_wallet");
    ASSERT_TRUE(wallet && wallet->wallet_data);
    const auto& entries = *wallet->wallet_data;
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].reward_type, "Coins");
    EXPECT_EQ(entries[0].balance, 250);
    // Cash is the last of the three entries, at index 2; tests that pick entries by index depend
    // on this order.
    const auto& cash = entries[2];
    EXPECT_EQ(cash.reward_type, "Cash");
    EXPECT_EQ(cash.is_redeemable, true);
    ASSERT_TRUE(cash.account_details);
    EXPECT_TRUE(cash.account_details->number && cash.account_details->ifsc && cash.account_details->name);
    EXPECT_EQ(cash.reward_icon, url("/images/cash.png"));
}

TEST_F(WalletSamples, TransactionsAndTransferRepliesDecode)
{
    auto logs = fetch<WalletTransactionModel>("GET", "/api/web_cash_transactions?page=1&prize_type=Cash");
    ASSERT_TRUE(logs && logs->all_logs);
    // The flags gather over the whole list: one credit and one debit with their own reference are
    // enough, whatever the order of the logs.
    bool credit = false, debit = false;
    for (const auto& log : *logs->all_logs) {
        EXPECT_TRUE(log.message && log.created_at && log.value);
        credit |= log.is_earned == "true" && log.credit_reference.has_value();
        debit |= log.is_earned != "true" && log.debit_reference.has_value();
    }
    EXPECT_TRUE(credit && debit);

    auto transfer = fetch<WalletRedeemModel>("POST", "/api/transfer_requests");
    ASSERT_TRUE(transfer);
    EXPECT_TRUE(transfer->success);
    EXPECT_EQ(transfer->message, "Request received");
}

// Each currency of the wallet has its own logs, which add up to the wallet's
// totals of that currency; a currency the wallet does not hold has none.
TEST_F(WalletSamples, EachCurrencyHasTheTransactionsOfItsWallet)
{
    auto wallet = fetch<RuvoWalletModel>("GET", "/api/v1/web_wallet");
    ASSERT_TRUE(wallet && wallet->wallet_data);
    for (const auto& entry : *wallet->wallet_data) {
        const auto currency = entry.reward_type.value_or("");
        SCOPED_TRACE(currency);
        // The currency goes into a query, so it is encoded first: a space in it becomes %20, as in
        // the request for Gold Coins below.
        auto logs = fetch<WalletTransactionModel>("GET", "/api/web_cash_transactions?page=1&prize_type=" + net::URL::encodeComponent(currency));
        ASSERT_TRUE(logs && logs->all_logs);
        std::int64_t earned = 0, redeemed = 0;
        for (const auto& log : *logs->all_logs) {
            EXPECT_EQ(log.prize_type, currency) << log.message.value_or("");
            (log.is_earned == "true" ? earned : redeemed) += log.value.value_or(0);
        }
        // Credits and debits are summed apart, because the entry states both totals; 300 earned
        // and 50 redeemed would have to leave a balance of 250.
        EXPECT_EQ(earned, entry.total_earned);
        EXPECT_EQ(redeemed, entry.total_redeemed);
        EXPECT_EQ(earned - redeemed, entry.balance);
        EXPECT_EQ(static_cast<std::int64_t>(logs->all_logs->size()), entry.transactions_count);
    }
    auto none = fetch<WalletTransactionModel>("GET", "/api/web_cash_transactions?page=1&prize_type=Gold%20Coins");
    ASSERT_TRUE(none && none->all_logs);
    EXPECT_TRUE(none->all_logs->empty());
}

TEST_F(WalletSamples, TheCurrencyIconsAreServed)
{
    for (const char* picture : { "/images/cash.png", "/images/coin.png", "/images/gift_books.png" }) {
        auto result = net::URLSession::shared().synchronousGET(*net::URL::parse(url(picture)), 10);
        EXPECT_FALSE(result.error) << picture;
        // A PNG file starts with one non-text byte followed by the letters PNG, hence three
        // characters from position 1.
        EXPECT_EQ(result.data.value_or("").substr(1, 3), "PNG") << picture;
    }
}

TEST_F(WalletSamples, TheGiftCardCatalogueHasCardsWithinAndAboveTheCoins)
{
    auto catalogue = fetch<GiftCardModel>("GET", "/api/gift_cards");
    ASSERT_TRUE(catalogue && catalogue->gift_cards);
    const auto& cards = *catalogue->gift_cards;
    ASSERT_EQ(cards.size(), 3u);
    // Each flag stands for a kind of card the catalogue must offer at least once; a single card
    // may set several of them.
    bool withinCoins = false, aboveCoins = false, unlabelled = false, inactive = false;
    for (const auto& card : cards) {
        EXPECT_TRUE(card.sku && card.value && card.description && card.tnc_content && card.expiry && card.currency_req);
        EXPECT_TRUE(card.image_url && card.image_url->starts_with(url("/images/"))) << card.image_url.value_or("");
        // 250 is the coin balance the sample wallet holds, so a card at exactly 250 still counts
        // as affordable.
        withinCoins |= card.currency_req <= 250;
        aboveCoins |= card.currency_req > 250;
        unlabelled |= !card.currency_label;
        inactive |= !card.is_active;
    }
    EXPECT_TRUE(withinCoins && aboveCoins && unlabelled && inactive);

    auto bought = fetch<WalletRedeemModel>("POST", "/api/buy_gift_cards");
    ASSERT_TRUE(bought);
    EXPECT_TRUE(bought->success && bought->message);
}
