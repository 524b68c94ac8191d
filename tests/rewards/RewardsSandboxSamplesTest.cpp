#include "platform/net/URLSession.h"
#include "rewards/RuvoRewards.h"
#include "support/SandboxTest.h"

#include <gtest/gtest.h>

using namespace ruvo;
using ruvo::json::Decoder;

namespace {

class RewardsSamples : public test::SandboxTest {
protected:
    // Decodes what the sandbox serves for `target`, failing the test with the decoder's reason.
    static std::optional<RuvoRewards> fetch(std::string_view target)
    {
        auto address = net::URL::parse(url(target));
        if (!address)
            return std::nullopt;
        auto result = net::URLSession::shared().synchronousGET(*address, 10);
        EXPECT_FALSE(result.error) << target;
        std::string error;
        auto decoded = Decoder::decode<RuvoRewards>(result.data.value_or(""), &error);
        EXPECT_TRUE(decoded) << target << ": " << error;
        return decoded;
    }
};

bool isLocked(const RuvoUserOffer& card)
{
    return card.locked.value_or(false);
}

bool isScratched(const RuvoUserOffer& card)
{
    return card.is_scratched.value_or(false);
}

} // namespace

TEST_F(RewardsSamples, TheFirstPageHasACardOfEveryKindAndMoreToCome)
{
    auto first = fetch("/api/v4/user_offers?page=1");
    ASSERT_TRUE(first && first->user_offers);
    EXPECT_TRUE(first->success);
    EXPECT_TRUE(first->show_see_offer);
    EXPECT_TRUE(first->refer_code && !first->refer_code->empty());
    EXPECT_TRUE(first->sc_theme && first->sc_secondary_theme && first->user_name);
    const auto& cards = *first->user_offers;
    ASSERT_TRUE(first->total_count);
    EXPECT_GT(*first->total_count, static_cast<std::int64_t>(cards.size()));

    auto find = [&](auto&& match) -> const RuvoUserOffer* {
        for (const auto& card : cards)
            if (match(card))
                return &card;
        return nullptr;
    };
    const auto* locked = find([](const auto& c) { return isLocked(c); });
    ASSERT_TRUE(locked);
    EXPECT_TRUE(locked->unlock_message && locked->ref);
    ASSERT_TRUE(locked->unlock_deeplink);
    EXPECT_NE(locked->unlock_deeplink->find("?id=7&qca=unlock_scratch_card&ref=" + *locked->ref), std::string::npos);

    EXPECT_TRUE(find([](const auto& c) { return !isLocked(c) && !isScratched(c) && c.reward_logo; }));
    EXPECT_TRUE(find([](const auto& c) { return !isLocked(c) && !isScratched(c) && !c.reward_logo && c.value == 0; }));
    EXPECT_TRUE(find([](const auto& c) { return isScratched(c) && c.reward_type == "Coins"; }));
    EXPECT_TRUE(find([](const auto& c) { return isScratched(c) && c.reward_type == "Stamps" && c.reward_title; }));

    const auto* voucher = find([](const auto& c) { return isScratched(c) && c.reward_type == "Vouchers"; });
    ASSERT_TRUE(voucher && voucher->voucher);
    const auto& record = *voucher->voucher;
    EXPECT_TRUE(record.code && record.expiry_date && record.details);
    EXPECT_EQ(record.open_with, "webview");
    ASSERT_TRUE(record.redemption_url);
    EXPECT_TRUE(record.redemption_url->starts_with("https://"));
}

TEST_F(RewardsSamples, AFurtherPageDecodes)
{
    auto further = fetch("/api/v3/user_offers?page=2");
    ASSERT_TRUE(further && further->user_offers);
    EXPECT_TRUE(further->success);
    EXPECT_FALSE(further->user_offers->empty());
}
