/*
 * Fetches the sandbox's sample rewards pages, decodes them into RuvoRewards and checks what they
 * hold. Pages are read through the test class's fetch, which blocks on a GET and records transport
 * and decoding failures itself, while each test asserts on the returned optional before reading
 * it. The scratch test goes on to send a PUT for two cards picked from the page by their ref. Two
 * predicates decide what a missing flag on a card means.
 */
#include "core/models/ScratchClaimReply.h"
#include "rewards/RuvoRewards.h"
#include "support/Fetch.h"
#include "support/SandboxTest.h"

#include <ruvo/platform/json/Members.h>
#include <ruvo/platform/net/URLSession.h>

#include <algorithm>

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
        // An address that does not parse yields nullopt without a recorded failure of its own; the
        // caller's ASSERT on the result is what fails the test.
        if (!address)
            return std::nullopt;
        auto result = net::URLSession::shared().synchronousGET(*address, 10);
        // EXPECT rather than ASSERT lets decoding go on after a transport error, so the decoder's
        // reason is reported as well.
        EXPECT_FALSE(result.error) << target;
        std::string error;
        auto decoded = Decoder::decode<RuvoRewards>(result.data.value_or(""), &error);
        EXPECT_TRUE(decoded) << target << ": " << error;
        return decoded;
    }
};

// A card without the flag counts as not locked, so tests can negate this without handling the
// missing case.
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
    // The total has to be present before it is dereferenced. A total above the number of cards on
    // this page means that more pages follow: 20 cards with a total of 45 pass, 20 with a total of
    // 20 do not.
    ASSERT_TRUE(first->total_count);
    EXPECT_GT(*first->total_count, static_cast<std::int64_t>(cards.size()));

    // Returns a pointer into the cards of `first`, valid as long as that page lives, or nullptr
    // when no card matches. The null result lets a bare EXPECT_TRUE check that such a card exists.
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
    // The link must carry the card's own ref: for a ref of "abc" the text looked for ends in
    // "&ref=abc".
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
    // The further page is asked for under v3, whereas the first page is served under v4.
    auto further = fetch("/api/v3/user_offers?page=2");
    ASSERT_TRUE(further && further->user_offers);
    EXPECT_TRUE(further->success);
    EXPECT_FALSE(further->user_offers->empty());
}

TEST_F(RewardsSamples, TheSecondFirstPageHasTheLockedCardUnlocked)
{
    // The order of the two requests matters: the first reply is the one expected to have its front
    // card locked, the second to have it unlocked.
    auto first = fetch("/api/v4/user_offers?page=1");
    auto second = fetch("/api/v4/user_offers?page=1");
    ASSERT_TRUE(first && first->user_offers && second && second->user_offers);
    ASSERT_FALSE(first->user_offers->empty());
    const auto& before = first->user_offers->front();
    const auto& after = second->user_offers->front();
    EXPECT_TRUE(isLocked(before));
    // Equal refs show that both pages lead with the same card, so the change of its lock is not
    // just a change of order.
    EXPECT_EQ(after.ref, before.ref);
    EXPECT_FALSE(isLocked(after));
    EXPECT_FALSE(isScratched(after));
    EXPECT_EQ(second->user_offers->size(), first->user_offers->size());
}

TEST_F(RewardsSamples, TheSampleCardsScratchToAPointsRewardAndAVoucher)
{
    auto page = fetch("/api/v4/user_offers?page=1");
    ASSERT_TRUE(page && page->user_offers);
    const auto& cards = *page->user_offers;
    // Reports a scratch with a PUT for the ref and lets ScratchClaimReply sort the answer. The
    // transport result is passed along with the body, so a failed connection reaches the reader
    // too.
    auto claim = [](const std::string& ref) {
        auto address = net::URL::parse(url("/api/scratch_user_offer/" + ref));
        net::URLRequest request(*address);
        request.setMethod("PUT");
        const auto result = test::fetch(std::move(request)).result;
        return ScratchClaimReply::read(!result.error, result.data.value_or(""));
    };
    const auto locked = std::find_if(cards.begin(), cards.end(), isLocked);
    ASSERT_NE(locked, cards.end());
    // The claim uses the ref from the page as fetched, where this card is still marked locked; its
    // reply is expected to carry a voucher.
    const auto voucher = claim(*locked->ref);
    EXPECT_EQ(voucher.outcome, ScratchClaimReply::Outcome::Voucher);
    EXPECT_TRUE(json::objectMember(voucher.userOffer, "voucher"));

    const auto withLogo = std::find_if(cards.begin(), cards.end(),
        [](const auto& c) { return !isLocked(c) && !isScratched(c) && c.reward_logo; });
    ASSERT_NE(withLogo, cards.end());
    const auto points = claim(*withLogo->ref);
    EXPECT_EQ(points.outcome, ScratchClaimReply::Outcome::Reward);
    // A reply without a ref is compared as empty text instead of dereferencing a missing member.
    EXPECT_EQ(json::stringMember(points.userOffer, "ref") ? *json::stringMember(points.userOffer, "ref") : "",
        *withLogo->ref);
}
