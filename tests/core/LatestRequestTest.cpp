/*
 * Plays scripted orders of requests and replies on LatestRequest and checks which replies it lets
 * through. Each script gets a fresh LatestRequest, so no case affects the next. Every reply is
 * first put to wants(), and only an accepted success is then reported with shown(), which is what
 * can turn earlier replies away.
 */
#include "core/widgets/LatestRequest.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace ruvo;

namespace {

// Plays `steps` on one LatestRequest and returns the replies it handed on.
// A step is "begin" (the next request, numbered from 1), "+n" (request n's
// reply came and was shown), "-n" (request n failed, or its reply was kept
// out of the content), "ask X" (askFor) or "drop" (dropEarlier).
std::string handedOn(const std::vector<std::string>& steps)
{
    LatestRequest order;
    std::vector<LatestRequest::Ticket> tickets;
    std::string handed;
    for (const auto& step : steps) {
        if (step == "begin") {
            // Tickets stay here even after a drop, so a late reply to a dropped request can still
            // be played and numbering runs on.
            tickets.push_back(order.begin());
        } else if (step == "drop") {
            order.dropEarlier();
        } else if (step.starts_with("ask ")) {
            order.askFor(step.substr(4));
        } else {
            // Steps count from 1 and the vector from 0: "-2" reads tickets[1]. A reply to a
            // request not yet begun makes at() throw.
            const auto ticket = tickets.at(std::stoul(step.substr(1)) - 1);
            if (!order.wants(ticket))
                continue;
            handed += (handed.empty() ? "" : " ") + step;
            // An accepted failure is listed but not reported as shown, so in "begin, begin, -2,
            // +1" the first reply is still wanted.
            if (step[0] == '+')
                order.shown(ticket);
        }
    }
    return handed;
}

} // namespace

TEST(LatestRequest, HandsOnWhatNoLaterReplyOrOtherContentHasReplaced)
{
    // Asking for the same content again keeps earlier requests wanted, but Cash, Coins, Cash hands
    // on only "+3": returning to a content does not revive its first request.
    const struct {
        const char* what;
        std::vector<std::string> steps;
        const char* handed;
    } cases[] = {
        { "replies in order", { "begin", "begin", "+1", "+2" }, "+1 +2" },
        { "an earlier reply after a later one", { "begin", "begin", "+2", "+1" }, "+2" },
        { "a later request fails before the earlier reply", { "begin", "begin", "-2", "+1" }, "-2 +1" },
        { "a later request fails after the earlier reply", { "begin", "begin", "+1", "-2" }, "+1 -2" },
        { "an earlier failure after a later reply", { "begin", "begin", "+2", "-1" }, "+2" },
        { "an earlier failure while a later one is on its way", { "begin", "begin", "-1", "+2" }, "-1 +2" },
        { "the middle one first", { "begin", "begin", "begin", "+2", "+1", "+3" }, "+2 +3" },
        { "the last one fails, then the others land", { "begin", "begin", "begin", "-3", "+1", "+2" }, "-3 +1 +2" },
        { "the next request after a reply", { "begin", "+1", "begin", "+2" }, "+1 +2" },
        { "one request answered twice", { "begin", "+1", "+1" }, "+1 +1" },
        { "the same content asked for again", { "ask Cash", "begin", "ask Cash", "begin", "-2", "+1" }, "-2 +1" },
        { "another content", { "ask Cash", "begin", "ask Coins", "begin", "-2", "+1" }, "-2" },
        { "another content whose reply lands first", { "ask Cash", "begin", "ask Coins", "begin", "+2", "+1" }, "+2" },
        { "back to the first content", { "ask Cash", "begin", "ask Coins", "begin", "ask Cash", "begin", "+1", "+2", "+3" },
            "+3" },
        { "earlier requests dropped", { "begin", "begin", "drop", "begin", "+1", "-2", "+3" }, "+3" },
        { "dropped before any request", { "drop", "begin", "+1" }, "+1" },
    };
    for (const auto& c : cases) {
        std::ostringstream steps;
        for (const auto& step : c.steps)
            steps << step << "; ";
        EXPECT_EQ(handedOn(c.steps), c.handed) << c.what << ": " << steps.str();
    }
}
