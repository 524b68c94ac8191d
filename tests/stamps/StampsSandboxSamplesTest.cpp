/*
 * Fetches the sandbox's replies to the stamps, request and gift endpoints, with none scripted
 * here, and checks that they hold the variety of data the screen has to handle. The first two go
 * through the same decoder types as the screen's replies, the gift reply is read as plain JSON.
 */
#include "support/Fetch.h"
#include "stamps/ShareLinkResponseObj.h"
#include "stamps/UserStampsResponse.h"
#include "support/SandboxTest.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>

using namespace ruvo;
using ruvo::json::Decoder;

namespace {

class StampsSamples : public test::SandboxTest {
protected:
    static std::string fetch(const std::string& method, const std::string& target)
    {
        net::URLRequest request(*net::URL::parse(url(target)));
        request.setMethod(method);
        auto outcome = test::fetch(std::move(request));
        EXPECT_FALSE(outcome.result.error) << target;
        // A missing body turns into empty text, which then fails to decode in the calling test and
        // is reported there.
        return outcome.result.data.value_or("");
    }
};

} // namespace

TEST_F(StampsSamples, EachReplyReadsAsTheScreenReadsIt)
{
    std::string error;
    auto stamps = Decoder::decode<UserStampsResponse>(fetch("GET", "/api/users/stamps?0"), &error);
    ASSERT_TRUE(stamps) << error;
    EXPECT_TRUE(stamps->success);
    EXPECT_EQ(stamps->id, 42);
    ASSERT_TRUE(stamps->stamps && stamps->stamps->size() == 4);
    std::vector<std::int64_t> counts;
    for (const auto& stamp : *stamps->stamps) {
        // A missing count is recorded as -1, so it cannot pass for the real 0 in the expected
        // list.
        counts.push_back(stamp.count.value_or(-1));
        ASSERT_TRUE(stamp.logo);
        EXPECT_TRUE(stamp.logo->starts_with(sandbox().baseURL() + "/images/")) << *stamp.logo;
    }
    EXPECT_EQ(counts, (std::vector<std::int64_t> { 0, 1, 2, 12 }));
    ASSERT_TRUE(stamps->stamp_rule && stamps->stamp_actions && stamps->stamp_actions->size() == 3);
    const auto& challenges = *stamps->stamp_actions;
    // One challenge without a tally and one without a button title are needed, though not
    // necessarily the same one.
    EXPECT_TRUE(std::any_of(challenges.begin(), challenges.end(), [](const auto& c) { return !c.earned_today && !c.max_count; }));
    EXPECT_TRUE(std::any_of(challenges.begin(), challenges.end(), [](const auto& c) { return !c.button_text; }));
    EXPECT_TRUE(stamps->game_rules && stamps->game_rules->find("<p>") != std::string::npos);
    EXPECT_TRUE(stamps->sent_to && stamps->sent_to->size() == 1);
    EXPECT_TRUE(stamps->shared_gifts && stamps->shared_gifts->size() == 1);

    auto request = Decoder::decode<ShareLinkResponseObj>(fetch("GET", "/api/request_stamp?campaign_id=42"), &error);
    ASSERT_TRUE(request) << error;
    EXPECT_TRUE(request->success && request->message);
    EXPECT_NE(request->share_link.value_or("").find("https://"), std::string::npos);

    // With exceptions switched off, a body that is not JSON yields a discarded value, and the
    // object check below fails instead of the parse throwing.
    const auto gift = nlohmann::json::parse(fetch("POST", "/api/gift_stamp?campaign_id=42"), nullptr, false);
    ASSERT_TRUE(gift.is_object());
    EXPECT_EQ(gift.value("success", false), true);
    EXPECT_TRUE(gift["message"].is_string());
    EXPECT_TRUE(gift["share_link"].is_string());
}
