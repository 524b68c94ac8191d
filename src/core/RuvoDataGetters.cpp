/*
 * Fetches referral, reward, wallet and leaderboard data from the service and hands it to the host
 * as flags, texts and numbers. A getter supplies a path and a function that turns the decoded
 * reply into a tuple; fetchReply does the gate, the request, the decoding and the callback, and
 * std::apply spreads the tuple over the completion's parameters. The two leaderboard getters first
 * go through getLeaderboard, which also checks the tag. Results carry defaults in place of missing
 * fields, so the host has to read the flag first.
 */
#include <ruvo/Ruvo.h>
#include <ruvo/platform/json/Writer.h>
#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/net/URLSession.h>

#include "core/models/RuvoFetchData.h"
#include "core/models/RuvoReferralCode.h"
#include "core/models/RuvoReferralFigure.h"
#include "core/RuvoGate.h"
#include "core/RuvoUtility.h"

#include <tuple>

namespace ruvo {

namespace {

using TextResult = std::tuple<bool, std::string>;
using TextsResult = std::tuple<bool, std::vector<std::string>>;
using NumberResult = std::tuple<bool, std::int64_t>;
using NumbersResult = std::tuple<bool, std::vector<std::int64_t>>;
using LeaderboardResult = std::tuple<bool, std::string, std::int64_t, std::string, std::string>;

// Each getter's whole body. Passes the facade's gate first: a refused call
// gets the results of an empty reply at once, on the caller's thread. Else
// sends one GET to MAIN_URL followed by what `path` makes, and calls
// `onComplete` once, on the session's completion queue, with what `results`
// makes of the reply. A reply that never came or does not decode reads as an
// empty reply, whose results are each getter's failure result: the host is
// never left waiting. The status code is not examined.
template <json::Record Reply, typename Path, typename Callback, typename Results>
void fetchReply(const Path& path, Callback onComplete, Results results)
{
    if (RuvoGate::refuses()) {
        if (onComplete)
            std::apply(onComplete, results(Reply()));
        return;
    }
    // `path` runs here, before this function returns, so the getters may capture their arguments
    // by reference in it. `results` runs when the reply comes, long after those references may
    // have died, and must own what it captures, as verifyReferralCode does with its copy of
    // referralCode.
    auto request = RuvoUtility::makeRequest("GET", Ruvo::MAIN_URL.get() + path());
    auto task = net::URLSession::shared().dataTask(std::move(request),
        [onComplete = std::move(onComplete), results = std::move(results)](std::optional<std::string> data,
            std::optional<net::URLResponse>, std::optional<net::URLError> error) {
            std::optional<Reply> reply;
            // An error wins over data: a body that arrives together with an error is not decoded.
            if (data && !error) {
                std::string decodingError;
                reply = json::Decoder::decode<Reply>(*data, &decodingError);
                if (!reply)
                    log::debug(decodingError);
            }
            if (!reply)
                reply.emplace();
            // The request is still sent without a callback: the server may act on it.
            if (onComplete)
                std::apply(onComplete, results(*reply));
        });
    task->resume();
}

TextsResult shareTexts(const RuvoReferralDetails& details)
{
    // Always three texts in this order: link, referral message, share message. A missing one
    // becomes empty, so the positions never shift.
    return { true,
        { details.referral_link.value_or(""), details.referral_message.value_or(""),
            details.share_message.value_or("") } };
}

nlohmann::json participantRow(const RuvoParticipant& participant)
{
    // Numbers travel as text so that a missing one can be told from zero: rank 0 gives "0", no
    // rank gives "".
    auto decimal = [](const std::optional<std::int64_t>& number) {
        return number ? std::to_string(*number) : std::string();
    };
    // nlohmann::json makes an object of a list whose items are all pairs that start with a string.
    // An item of another length would turn the whole row into an array.
    return {
        { "rank", decimal(participant.rank) },
        { "score", decimal(participant.score) },
        { "user_name", participant.user_name.value_or("") },
        { "extra_data_label", participant.extra_data_label.value_or("") },
        { "extra_data_value", participant.extra_data_value.value_or("") },
    };
}

// One list of participants as compact JSON text.
std::optional<std::string> leaderboardText(const std::optional<std::vector<RuvoParticipant>>& participants,
    bool ledByEmptyRow)
{
    // A missing list is written like an empty one: "[]", or "[{}]" when led by the empty row.
    auto rows = nlohmann::json::array();
    // With the leading row, two participants give three rows, so the first participant sits at
    // index 1.
    if (ledByEmptyRow)
        rows.push_back(nlohmann::json::object());
    if (participants) {
        for (const auto& participant : *participants)
            rows.push_back(participantRow(participant));
    }
    std::string error;
    auto text = json::Writer::compact(rows, &error);
    if (!text)
        log::debug("leaderboard cannot be written as JSON: " + error);
    return text;
}

// Shared by both leaderboard getters, which differ only in `ledByEmptyRow`. Gives the flag, an
// error text, the participant count and the two lists as JSON text.
void getLeaderboard(const std::string& tag, bool ledByEmptyRow, LeaderboardCompletion onComplete)
{
    // The gate comes before the tag check, so a refused call with an empty tag still gets the
    // fetch failure. fetchReply passes the gate once more.
    if (RuvoGate::refuses(onComplete, false, "Error fetching data", 0, "", ""))
        return;
    // An empty tag is answered at once on the caller's thread, with its own error text and without
    // a request.
    if (tag.empty()) {
        if (onComplete)
            onComplete(false, "Please provide tag", 0, "", "");
        return;
    }
    fetchReply<RuvoFetchData>([&] { return "leaderboard_data/" + net::URL::encodeComponent(tag); },
        std::move(onComplete),
        [ledByEmptyRow](const RuvoFetchData& reply) -> LeaderboardResult {
            const LeaderboardResult failure { false, "Error fetching data", 0, "", "" };
            if (!reply.leaderboard)
                return failure;
            auto winners = leaderboardText(reply.leaderboard->winners, ledByEmptyRow);
            auto previousWinners = leaderboardText(reply.leaderboard->previous_winners, ledByEmptyRow);
            // Both lists must have been written; if either fails, the host gets the plain failure
            // and not half a leaderboard.
            if (!winners || !previousWinners)
                return failure;
            return { true, "", reply.leaderboard->participants_count.value_or(0), std::move(*winners),
                std::move(*previousWinners) };
        });
}

} // namespace

// Gives the code back beside the flag, also on failure, so the host can match the answer to its
// question.
void Ruvo::verifyReferralCode(const std::string& referralCode, TextCompletion onComplete) const
{
    fetchReply<RuvoReferralCode>(
        [&] { return "verify_referral_code?refer_code=" + net::URL::encodeComponent(referralCode); },
        std::move(onComplete),
        [referralCode](const RuvoReferralCode& reply) -> TextResult { return { reply.success, referralCode }; });
}

void Ruvo::getShareData(TextsCompletion onComplete) const
{
    fetchReply<RuvoReferralFigure>([] { return "get_share_data?offer_id="; }, std::move(onComplete),
        [](const RuvoReferralFigure& reply) -> TextsResult {
            if (reply.success && reply.share_data)
                return shareTexts(*reply.share_data);
            // Without share data the flag is still the one from the reply, and the service's
            // message takes the third place, where the share message would be.
            return { reply.success, { "", "", reply.message.value_or("") } };
        });
}

void Ruvo::getShareData(std::int64_t offerId, TextsCompletion onComplete) const
{
    fetchReply<RuvoReferralFigure>([&] { return "get_share_data?offer_id=" + std::to_string(offerId); },
        std::move(onComplete),
        [](const RuvoReferralFigure& reply) -> TextsResult {
            if (reply.success && reply.share_data)
                return shareTexts(*reply.share_data);
            // Unlike the form without an offer, a failure here holds a single empty text and drops
            // the service's message, so index 1 exists only after success.
            return { false, { "" } };
        });
}

void Ruvo::getReferralCount(NumberCompletion onComplete) const
{
    fetchReply<RuvoReferralFigure>([] { return "get_referral_count"; }, std::move(onComplete),
        [](const RuvoReferralFigure& reply) -> NumberResult {
            if (!reply.success)
                return { false, 0 };
            // A successful reply that lacks the count reads as zero referrals, not as a failure.
            return { true, reply.referral_count.value_or(0) };
        });
}

void Ruvo::getScratchCardCount(NumbersCompletion onComplete) const
{
    fetchReply<RuvoFetchData>([] { return "scratch_card_counts"; }, std::move(onComplete),
        [](const RuvoFetchData& reply) -> NumbersResult {
            // Success depends on the counts object being there, not on a flag in the reply. The
            // failure list has one element, the success list four: total, scratched, unscratched,
            // locked.
            if (!reply.scratch_card_counts)
                return { false, { 0 } };
            const auto& counts = *reply.scratch_card_counts;
            return { true,
                { counts.total_sc_count.value_or(0), counts.scratched_sc_count.value_or(0),
                    counts.unscratched_sc_count.value_or(0), counts.locked_sc_count.value_or(0) } };
        });
}

void Ruvo::getPreviousLeaderboardWinners(const std::string& tag, LeaderboardCompletion onComplete) const
{
    getLeaderboard(tag, false, std::move(onComplete));
}

void Ruvo::getLeaderboardParticipants(const std::string& tag, LeaderboardCompletion onComplete) const
{
    getLeaderboard(tag, true, std::move(onComplete));
}

void Ruvo::getWalletBalance(const std::string& walletLabel, NumbersCompletion onComplete) const
{
    // The label is encoded as a component because it becomes part of the path.
    fetchReply<RuvoFetchData>([&] { return "wallet_data/" + net::URL::encodeComponent(walletLabel); },
        std::move(onComplete),
        [](const RuvoFetchData& reply) -> NumbersResult {
            if (!reply.wallet)
                return { false, { 0 } };
            const auto& wallet = *reply.wallet;
            return { true,
                { wallet.balance.value_or(0), wallet.total_credit.value_or(0), wallet.total_debit.value_or(0) } };
        });
}

void Ruvo::getReferrerDetails(TextsCompletion onComplete) const
{
    fetchReply<RuvoFetchData>([] { return "referrer_details"; }, std::move(onComplete),
        [](const RuvoFetchData& reply) -> TextsResult {
            // No referrer in the reply is a failure with one empty text; otherwise name, ext_uid
            // and extra_data follow in that order.
            if (!reply.referrer)
                return { false, { "" } };
            const auto& referrer = *reply.referrer;
            return { true,
                { referrer.name.value_or(""), referrer.ext_uid.value_or(""), referrer.extra_data.value_or("") } };
        });
}

void Ruvo::getOffersCount(NumbersCompletion onComplete) const
{
    fetchReply<RuvoFetchData>([] { return "offer_counts"; }, std::move(onComplete),
        [](const RuvoFetchData& reply) -> NumbersResult {
            if (!reply.offer_counts)
                return { false, { 0 } };
            const auto& counts = *reply.offer_counts;
            // Live offers come first, then those taken part in; a missing count reads as 0.
            return { true, { counts.live_offers_count.value_or(0), counts.participated_offers_count.value_or(0) } };
        });
}

} // namespace ruvo
