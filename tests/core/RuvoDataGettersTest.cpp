/*
 * Calls the SDK's data getters against a sandbox server and checks both ends: the request that
 * arrived and the callback the host received. Each getter is given a recorder that turns its
 * arguments into one JSON array inside a shared `Calls`, so callbacks of different shapes can be
 * compared with literals. A test waits for the first call, lets the requests settle and then
 * requires that no second call came. This path is run with usable and unusable replies, through
 * message names, and around a getter without a callback.
 */
#include "RuvoRequestTest.h"

#include "support/Fetch.h"
#include "support/MainLoop.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/net/URLSession.h>

#include <gtest/gtest.h>

#include <mutex>

using Json = nlohmann::json;
using ruvo::LeaderboardCompletion;
using ruvo::MessageValue;
using ruvo::NumberCompletion;
using ruvo::NumbersCompletion;
using ruvo::Ruvo;
using ruvo::TextCompletion;
using ruvo::TextsCompletion;

namespace {

// Every call of one callback: its arguments as a JSON array (leaderboard texts
// parsed) and whether it ran on the session's completion queue.
class Calls {
public:
    // Runs on whichever thread makes the callback while the test thread polls `size()`. The texts
    // are parsed before the lock is taken, as `arguments` is this call's own copy.
    void add(Json arguments)
    {
        // A leaderboard text must be compact JSON; anything else is kept as
        // text so that the comparison shows it.
        if (arguments.size() == 5) {
            // Five arguments mark a leaderboard callback, as the other shapes recorded here have
            // two. Positions 3 and 4 are its two row lists.
            for (auto i : { 3, 4 }) {
                const auto text = arguments[i].get<std::string>();
                // `dump()` writes no spaces and sorts the keys of an object, so the text must
                // match in both respects: `[{"a": 1}]` with its space stays a string and compares
                // unequal to the parsed rows. An empty text also stays as it is, which is what the
                // failure results expect.
                if (!text.empty() && Json::accept(text) && Json::parse(text).dump() == text)
                    arguments[i] = Json::parse(text);
            }
        }
        // One lock covers both lists, so a reader never finds a call recorded in one but not in
        // the other.
        std::lock_guard lock(m_mutex);
        m_arguments.push_back(std::move(arguments));
        // Has to be asked here, inside the callback, because the answer depends on the thread that
        // is running now.
        m_onSessionQueue.push_back(ruvo::net::URLSession::shared().isCompletionQueueCurrent());
    }
    std::size_t size() const
    {
        std::lock_guard lock(m_mutex);
        return m_arguments.size();
    }
    // Returns a copy made under the lock, since a later call may move the list's elements. Without
    // any call it is a JSON null, which equals none of the expected arrays.
    Json first() const
    {
        std::lock_guard lock(m_mutex);
        return m_arguments.empty() ? Json() : m_arguments.front();
    }
    // True when nothing was recorded, so the tests establish that a call came before they rely on
    // it.
    bool allOnSessionQueue() const
    {
        std::lock_guard lock(m_mutex);
        return std::ranges::all_of(m_onSessionQueue, [](bool onQueue) { return onQueue; });
    }

private:
    // Mutable so that the const readers can lock it.
    mutable std::mutex m_mutex;
    std::vector<Json> m_arguments;
    // Entry i belongs to entry i of `m_arguments`.
    std::vector<bool> m_onSessionQueue;
};

// The pointer is never read. It is there so that the compiler can deduce the argument types A from
// a `std::function` type, and `record` passes a typed null for it. The returned function shares
// ownership of `calls`, so a callback that comes late still finds a live recorder.
template <typename... A>
std::function<void(A...)> recorderOf(std::function<void(A...)>*, std::shared_ptr<Calls> calls)
{
    // One array element per argument: true with the texts "a" and "b" becomes `[true, ["a",
    // "b"]]`.
    return [calls](A... arguments) { calls->add(Json::array({ Json(arguments)... })); };
}

// A callback of the shape `Shape` that records its calls.
template <typename Shape>
Shape record(const std::shared_ptr<Calls>& calls)
{
    // The null pointer carries only the type `Shape`; overload deduction does the rest.
    return recorderOf(static_cast<Shape*>(nullptr), calls);
}

using Call = std::function<void(Ruvo&, const std::shared_ptr<Calls>&)>;

// Parsing throws on malformed text, so a mistyped literal stops the run instead of silently
// becoming a different expectation.
Json J(const char* text)
{
    return Json::parse(text);
}

class DataGetters : public ruvo::test::RuvoRequestTest {
protected:
    // Waits for the first callback, then until every reply on its way was
    // handled, for a second one that must not come.
    static bool awaitOneCall(const Calls& calls)
    {
        // The result is kept so that a timeout and a surplus call both end in false: the first
        // through `called`, the second through the count read after settling.
        bool called = ruvo::test::pumpUntil([&] { return calls.size() > 0; }, 15);
        ruvo::test::settleRequests();
        return called && calls.size() == 1;
    }
};

// What the getters make of `leaderboardReply` below: numbers become texts (-2 becomes "-2"),
// missing texts become empty, unknown keys are dropped and the quotes in a name survive the round
// trip.
const Json winnerRows = J(R"([
    {"rank": "1", "score": "90", "user_name": "Asha", "extra_data_label": "City", "extra_data_value": "Pune"},
    {"rank": "-2", "score": "80", "user_name": "Rohan \"R\"", "extra_data_label": "", "extra_data_value": ""}])");
// The second row leaves out both extra texts and carries an unknown key, so a single reply covers
// defaults and ignored data.
constexpr const char* leaderboardReply = R"({"leaderboard": {"participants_count": 3, "winners": [
    {"rank": 1, "score": 90, "user_name": "Asha", "extra_data_label": "City", "extra_data_value": "Pune"},
    {"rank": -2, "score": 80, "user_name": "Rohan \"R\"", "ignored": true}]}})";

// The participants getter puts an empty object in front of each list: two rows become three
// elements, and an empty list becomes `[{}]`, not `[]`.
Json ledByEmptyRow(const Json& rows)
{
    auto list = Json::array({ Json::object() });
    list.insert(list.end(), rows.begin(), rows.end());
    return list;
}

} // namespace

// Each row is a complete exchange, from the call through the exact request target and the scripted
// reply to the callback's arguments.
TEST_F(DataGetters, EachGetterSendsItsRequestAndHandsOnTheReply)
{
    struct Case {
        // Appears in the trace of a failure, as the rows share the same assertions.
        const char* name;
        Call call;
        // The raw request target the sandbox must receive (answered with the
        // reply below); null: no request at all.
        const char* target;
        int status;
        const char* body;
        Json expected;
    };
    // The results are part of what hosts rely on, including their uneven shapes. A refused general
    // share request gives three texts, one for an offer gives a single empty text, and absent
    // counts give `[0]` instead of a full list. The general form uses `message` as its third text
    // only when `share_data` is absent: with an empty `share_data` the message "m" is dropped. A
    // referral check hands back the code passed in, even when refused. In targets, "AB 12+&=/"
    // becomes `AB%2012%2B%26%3D%2F`, so no character can split the query.
    const Case cases[] = {
        { "referral check answers with the code passed in, encoded as a query value",
            [](Ruvo& r, auto c) { r.verifyReferralCode("AB 12+&=/", record<TextCompletion>(c)); },
            "/api/verify_referral_code?refer_code=AB%2012%2B%26%3D%2F", 200,
            R"({"success": false, "message": "Unknown code"})", J(R"([false, "AB 12+&=/"])") },
        { "referral check of an empty code still sends",
            [](Ruvo& r, auto c) { r.verifyReferralCode("", record<TextCompletion>(c)); },
            "/api/verify_referral_code?refer_code=", 200, R"({"success": true})", J(R"([true, ""])") },
        { "share texts without share data pass the message on",
            [](Ruvo& r, auto c) { r.getShareData(record<TextsCompletion>(c)); }, "/api/get_share_data?offer_id=", 200,
            R"({"success": true, "message": "Invite friends"})", J(R"([true, ["", "", "Invite friends"]])") },
        { "share texts refused without a message",
            [](Ruvo& r, auto c) { r.getShareData(record<TextsCompletion>(c)); }, "/api/get_share_data?offer_id=", 200,
            R"({"success": false})", J(R"([false, ["", "", ""]])") },
        { "share texts refused pass the message on",
            [](Ruvo& r, auto c) { r.getShareData(record<TextsCompletion>(c)); }, "/api/get_share_data?offer_id=", 200,
            R"({"success": false, "message": "m"})", J(R"([false, ["", "", "m"]])") },
        { "share texts with empty share data",
            [](Ruvo& r, auto c) { r.getShareData(record<TextsCompletion>(c)); }, "/api/get_share_data?offer_id=", 200,
            R"({"success": true, "message": "m", "share_data": {}})", J(R"([true, ["", "", ""]])") },
        { "share texts of an offer with empty share data",
            [](Ruvo& r, auto c) { r.getShareData(12, record<TextsCompletion>(c)); },
            "/api/get_share_data?offer_id=12", 200, R"({"success": true, "share_data": {}})",
            J(R"([true, ["", "", ""]])") },
        { "share texts of an offer refused",
            [](Ruvo& r, auto c) { r.getShareData(12, record<TextsCompletion>(c)); },
            "/api/get_share_data?offer_id=12", 200, R"({"success": false, "message": "m"})", J(R"([false, [""]])") },
        { "a referral count as text fails the reply",
            [](Ruvo& r, auto c) { r.getReferralCount(record<NumberCompletion>(c)); }, "/api/get_referral_count", 200,
            R"({"success": true, "referral_count": "4"})", J("[false, 0]") },
        { "share texts of an offer without share data fail",
            [](Ruvo& r, auto c) { r.getShareData(12, record<TextsCompletion>(c)); },
            "/api/get_share_data?offer_id=12", 200, R"({"success": true, "message": "m"})", J(R"([false, [""]])") },
        { "share texts of an offer, absent texts empty",
            [](Ruvo& r, auto c) { r.getShareData(-3, record<TextsCompletion>(c)); },
            "/api/get_share_data?offer_id=-3", 200,
            R"({"success": true, "share_data": {"referral_link": "https://r.example/x", "share_message": "Join"}})",
            J(R"([true, ["https://r.example/x", "", "Join"]])") },
        { "referral count refused ignores the count",
            [](Ruvo& r, auto c) { r.getReferralCount(record<NumberCompletion>(c)); }, "/api/get_referral_count", 200,
            R"({"success": false, "referral_count": 7})", J("[false, 0]") },
        { "referral count without a count is zero",
            [](Ruvo& r, auto c) { r.getReferralCount(record<NumberCompletion>(c)); }, "/api/get_referral_count", 200,
            R"({"success": true})", J("[true, 0]") },
        { "scratch counts, absent ones zero",
            [](Ruvo& r, auto c) { r.getScratchCardCount(record<NumbersCompletion>(c)); }, "/api/scratch_card_counts",
            200, R"({"scratch_card_counts": {"total_sc_count": 5, "locked_sc_count": 2}})",
            J("[true, [5, 0, 0, 2]]") },
        { "scratch counts absent",
            [](Ruvo& r, auto c) { r.getScratchCardCount(record<NumbersCompletion>(c)); }, "/api/scratch_card_counts",
            200, "{}", J("[false, [0]]") },
        { "leaderboard winners",
            [](Ruvo& r, auto c) { r.getPreviousLeaderboardWinners("weekly", record<LeaderboardCompletion>(c)); },
            "/api/leaderboard_data/weekly", 200, leaderboardReply,
            Json::array({ true, "", 3, winnerRows, Json::array() }) },
        { "leaderboard participants lead each list with an empty object",
            [](Ruvo& r, auto c) { r.getLeaderboardParticipants("weekly", record<LeaderboardCompletion>(c)); },
            "/api/leaderboard_data/weekly", 200, leaderboardReply,
            Json::array({ true, "", 3, ledByEmptyRow(winnerRows), ledByEmptyRow(Json::array()) }) },
        { "leaderboard absent",
            [](Ruvo& r, auto c) { r.getPreviousLeaderboardWinners("weekly", record<LeaderboardCompletion>(c)); },
            "/api/leaderboard_data/weekly", 200, R"({"wallet": {}})",
            J(R"([false, "Error fetching data", 0, "", ""])") },
        { "a blank tag is sent encoded",
            [](Ruvo& r, auto c) { r.getLeaderboardParticipants(" ", record<LeaderboardCompletion>(c)); },
            "/api/leaderboard_data/%20", 200, R"({"leaderboard": {}})", J(R"([true, "", 0, [{}], [{}]])") },
        { "a tag is one path segment; a row without rank, score or name has empty texts",
            [](Ruvo& r, auto c) { r.getPreviousLeaderboardWinners("a/b?c", record<LeaderboardCompletion>(c)); },
            "/api/leaderboard_data/a%2Fb%3Fc", 200,
            R"({"leaderboard": {"winners": [], "previous_winners": [{"extra_data_value": "v"}]}})",
            J(R"([true, "", 0, [], [{"rank": "", "score": "", "user_name": "", "extra_data_label": "",
                "extra_data_value": "v"}]])") },
        { "empty tag, winners",
            [](Ruvo& r, auto c) { r.getPreviousLeaderboardWinners("", record<LeaderboardCompletion>(c)); }, nullptr,
            0, nullptr, J(R"([false, "Please provide tag", 0, "", ""])") },
        { "empty tag, participants",
            [](Ruvo& r, auto c) { r.getLeaderboardParticipants("", record<LeaderboardCompletion>(c)); }, nullptr, 0,
            nullptr, J(R"([false, "Please provide tag", 0, "", ""])") },
        { "wallet present but empty",
            [](Ruvo& r, auto c) { r.getWalletBalance("Coins", record<NumbersCompletion>(c)); },
            "/api/wallet_data/Coins", 200, R"({"wallet": {}})", J("[true, [0, 0, 0]]") },
        { "wallet of an empty label still sends",
            [](Ruvo& r, auto c) { r.getWalletBalance("", record<NumbersCompletion>(c)); }, "/api/wallet_data/", 200,
            R"({"wallet": {"balance": 3, "total_debit": 1}})", J("[true, [3, 0, 1]]") },
        { "wallet label is one path segment",
            [](Ruvo& r, auto c) { r.getWalletBalance("my coins/2", record<NumbersCompletion>(c)); },
            "/api/wallet_data/my%20coins%2F2", 200, R"({"wallet": {"balance": 9}})", J("[true, [9, 0, 0]]") },
        { "wallet absent",
            [](Ruvo& r, auto c) { r.getWalletBalance("Coins", record<NumbersCompletion>(c)); },
            "/api/wallet_data/Coins", 200, R"({"wallet": null})", J("[false, [0]]") },
        { "referrer, absent texts empty",
            [](Ruvo& r, auto c) { r.getReferrerDetails(record<TextsCompletion>(c)); }, "/api/referrer_details", 200,
            R"({"referrer": {"name": "Asha", "extra_data": "x"}})", J(R"([true, ["Asha", "", "x"]])") },
        { "referrer absent",
            [](Ruvo& r, auto c) { r.getReferrerDetails(record<TextsCompletion>(c)); }, "/api/referrer_details", 200,
            "{}", J(R"([false, [""]])") },
        { "an error status with a decodable body gives its data",
            [](Ruvo& r, auto c) { r.getOffersCount(record<NumbersCompletion>(c)); }, "/api/offer_counts", 500,
            R"({"offer_counts": {"live_offers_count": 1}})", J("[true, [1, 0]]") },
        { "offer counts absent",
            [](Ruvo& r, auto c) { r.getOffersCount(record<NumbersCompletion>(c)); }, "/api/offer_counts", 200, "{}",
            J("[false, [0]]") },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Several rows use the same target with different replies, so an earlier script must not
        // answer a later row, nor an earlier request be counted for it.
        sandbox().clearScripts();
        sandbox().clearRequests();
        if (c.target)
            sandbox().script("GET", c.target, { .status = c.status, .body = c.body });

        // A fresh recorder for each row: a stray callback from an earlier row lands in that row's
        // recorder and cannot disturb this count.
        auto calls = std::make_shared<Calls>();
        c.call(Ruvo::sharedInstance(), calls);
        if (!c.target) {
            // Answered before the getter returned, on this thread, and nothing sent.
            ASSERT_EQ(calls->size(), 1u);
            // The count was asserted first because an empty recorder would report true here.
            EXPECT_FALSE(calls->allOnSessionQueue());
        }
        // Also run for rows that were answered at once, to show that no second callback follows
        // through the queue.
        ASSERT_TRUE(awaitOneCall(*calls)) << calls->size() << " calls";
        EXPECT_EQ(calls->first(), c.expected);

        auto requests = sandbox().requests();
        if (!c.target) {
            EXPECT_TRUE(requests.empty());
            // Leaves before the checks below, which would compare the target with a null pointer.
            continue;
        }
        EXPECT_TRUE(calls->allOnSessionQueue());
        // Asserted, not expected, since the next lines index the first request.
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].method, "GET");
        // Compares the target as received, still encoded, so both missing and double encoding show
        // up.
        EXPECT_EQ(requests[0].target, c.target);
        EXPECT_EQ(requests[0].body, "");
        EXPECT_EQ(requests[0].header("X-Key"), partnerToken);
    }
}

// A host is never left waiting: without a usable reply each getter calls back
// once with its failure result.
TEST_F(DataGetters, EachGetterCallsBackOnceWithItsFailureResultWhenNoReplyDecodes)
{
    // `path` has no query, unlike the targets of the test above, so both `getShareData` forms are
    // scripted under the same path.
    struct Getter {
        Call call;
        const char* path;
        Json failure;
    };
    // Both leaderboard getters fail alike: the participants form adds no leading empty object, and
    // the lists are empty texts.
    const Json leaderboardFailure = J(R"([false, "Error fetching data", 0, "", ""])");
    // The number of entries is repeated as the 10 in the count of decoding errors at the end of
    // the test; adding a getter means changing both.
    const Getter getters[] = {
        { [](Ruvo& r, auto c) { r.verifyReferralCode("AB12", record<TextCompletion>(c)); },
            "/api/verify_referral_code", J(R"([false, "AB12"])") },
        { [](Ruvo& r, auto c) { r.getShareData(record<TextsCompletion>(c)); }, "/api/get_share_data",
            J(R"([false, ["", "", ""]])") },
        { [](Ruvo& r, auto c) { r.getShareData(12, record<TextsCompletion>(c)); }, "/api/get_share_data",
            J(R"([false, [""]])") },
        { [](Ruvo& r, auto c) { r.getReferralCount(record<NumberCompletion>(c)); }, "/api/get_referral_count",
            J("[false, 0]") },
        { [](Ruvo& r, auto c) { r.getScratchCardCount(record<NumbersCompletion>(c)); }, "/api/scratch_card_counts",
            J("[false, [0]]") },
        { [](Ruvo& r, auto c) { r.getPreviousLeaderboardWinners("weekly", record<LeaderboardCompletion>(c)); },
            "/api/leaderboard_data/weekly", leaderboardFailure },
        { [](Ruvo& r, auto c) { r.getLeaderboardParticipants("weekly", record<LeaderboardCompletion>(c)); },
            "/api/leaderboard_data/weekly", leaderboardFailure },
        { [](Ruvo& r, auto c) { r.getWalletBalance("Coins", record<NumbersCompletion>(c)); },
            "/api/wallet_data/Coins", J("[false, [0]]") },
        { [](Ruvo& r, auto c) { r.getReferrerDetails(record<TextsCompletion>(c)); }, "/api/referrer_details",
            J(R"([false, [""]])") },
        { [](Ruvo& r, auto c) { r.getOffersCount(record<NumbersCompletion>(c)); }, "/api/offer_counts",
            J("[false, [0]]") },
    };

    // A reply nested 200,000 levels deep would overflow the stack of whatever
    // copied or wrote it.
    const std::string nestedTooDeep = std::string(200000, '[') + std::string(200000, ']');
    // In the first and the last situation no reply body arrives. The three between them deliver
    // one that cannot be decoded: HTML, nothing at all, or brackets that are balanced but too
    // deep.
    enum class Situation { refusedConnection, htmlErrorPage, emptyBody, nestedTooDeep, notStarted };
    for (auto situation : { Situation::refusedConnection, Situation::htmlErrorPage, Situation::emptyBody,
             Situation::nestedTooDeep, Situation::notStarted }) {
        // Shows the situation as its position in the enum, from 0 for `refusedConnection` to 4 for
        // `notStarted`.
        SCOPED_TRACE(static_cast<int>(situation));
        sandbox().clearScripts();
        // Repeated for every situation, and ahead of the changes below, because one situation
        // points `MAIN_URL` at a closed port and the next ones need the sandbox again.
        startUp();
        if (situation == Situation::refusedConnection)
            Ruvo::MAIN_URL.set("http://127.0.0.1:" + std::to_string(ruvo::test::closedPort()) + "/api/");
        if (situation == Situation::notStarted)
            forgetStartUp();
        // All replies are scripted before the first getter is called, because the calls below are
        // made together and a reply may be wanted at once.
        for (const auto& getter : getters) {
            if (situation == Situation::htmlErrorPage)
                sandbox().script("GET", getter.path,
                    { .status = 502,
                        .body = "<html><body><h1>502 Bad Gateway</h1></body></html>",
                        .headers = { { "Content-Type", "text/html" } } });
            if (situation == Situation::emptyBody)
                sandbox().script("GET", getter.path, { .status = 200, .body = "" });
            if (situation == Situation::nestedTooDeep)
                sandbox().script("GET", getter.path, { .status = 200, .body = nestedTooDeep });
        }

        // Starts before the getters run so that it holds each line they cause, and is made anew
        // per situation so that the counts do not add up.
        ruvo::log::Capture console;
        std::vector<std::shared_ptr<Calls>> calls;
        // The getters are started without waiting for one another, so their failures overlap.
        // Recorder i belongs to getter i, which the checks below depend on.
        for (const auto& getter : getters) {
            calls.push_back(std::make_shared<Calls>());
            getter.call(Ruvo::sharedInstance(), calls.back());
        }
        // Waits until each getter has called at least once; settling afterwards gives a surplus
        // call time to show before the counts are compared with 1.
        ASSERT_TRUE(ruvo::test::pumpUntil(
            [&] { return std::ranges::all_of(calls, [](const auto& c) { return c->size() > 0; }); }, 15));
        ruvo::test::settleRequests();
        for (std::size_t i = 0; i < calls.size(); ++i) {
            EXPECT_EQ(calls[i]->size(), 1u) << "getter " << i;
            EXPECT_EQ(calls[i]->first(), getters[i].failure) << "getter " << i;
            EXPECT_TRUE(calls[i]->allOnSessionQueue()) << "getter " << i;
        }
        // Counts lines for either reason: the HTML page and the empty body are not JSON, while the
        // deep nesting is refused for its depth.
        const auto decodingErrors = std::ranges::count_if(console.lines(),
            [](const std::string& line) {
                return line.find("reply is not JSON") != std::string::npos
                    || line.find("reply is nested more than 512 levels deep") != std::string::npos;
            });
        const bool bodiesArrived = situation == Situation::htmlErrorPage || situation == Situation::emptyBody
            || situation == Situation::nestedTooDeep;
        // One line per getter when a body arrived. With a refused connection or no start-up there
        // was nothing to decode, so no line may blame the reply's JSON.
        EXPECT_EQ(decodingErrors, bodiesArrived ? 10 : 0);
    }
}

// The message-name forms against the sandbox's sample data: the same request,
// the same values.
TEST_F(DataGetters, MessageNamesReachEachGetterWithTheSampleData)
{
    // Scores and ranks are texts here as well, and a row without extra data has empty texts for
    // them.
    const Json winners = J(R"([
        {"rank": "1", "score": "980", "user_name": "Asha V", "extra_data_label": "City", "extra_data_value": "Pune"},
        {"rank": "2", "score": "940", "user_name": "Rohan K", "extra_data_label": "", "extra_data_value": ""},
        {"rank": "3", "score": "915", "user_name": "Meera S", "extra_data_label": "City",
            "extra_data_value": "Indore"}])");
    const Json previousWinners = J(R"([
        {"rank": "1", "score": "1010", "user_name": "Kabir D", "extra_data_label": "", "extra_data_value": ""},
        {"rank": "2", "score": "870", "user_name": "Asha V", "extra_data_label": "City",
            "extra_data_value": "Pune"}])");
    // Shared by both share forms: for this data, a request with offer 12 and one without an offer
    // give the same three texts.
    const Json shareTexts = J(R"([true, ["https://web.ruvo.example/r/AB12CD",
        "Earn 50 coins for every friend who joins", "Join me and get 25 coins: https://web.ruvo.example/r/AB12CD"]])");
    struct Case {
        const char* name;
        // A function, not a ready list, because the callback among the arguments has to be bound
        // to the recorder made for that row.
        std::vector<MessageValue> (*arguments)(const std::shared_ptr<Calls>&);
        const char* target;
        Json expected;
    };
    // A name takes one value for each colon, in order: `getShareDataWithOfferId:onComplete:` is
    // given 12 and then the callback, `getShareDataOnComplete:` the callback alone.
    const Case cases[] = {
        { "verifyReferralCodeWithReferralCode:onComplete:",
            [](const auto& c) -> std::vector<MessageValue> { return { "AB12CD", record<TextCompletion>(c) }; },
            "/api/verify_referral_code?refer_code=AB12CD", J(R"([true, "AB12CD"])") },
        { "getShareDataOnComplete:",
            [](const auto& c) -> std::vector<MessageValue> { return { record<TextsCompletion>(c) }; },
            "/api/get_share_data?offer_id=", shareTexts },
        { "getShareDataWithOfferId:onComplete:",
            [](const auto& c) -> std::vector<MessageValue> { return { 12, record<TextsCompletion>(c) }; },
            "/api/get_share_data?offer_id=12", shareTexts },
        { "getReferralCountOnComplete:",
            [](const auto& c) -> std::vector<MessageValue> { return { record<NumberCompletion>(c) }; },
            "/api/get_referral_count", J("[true, 4]") },
        { "getScratchCardCountOnComplete:",
            [](const auto& c) -> std::vector<MessageValue> { return { record<NumbersCompletion>(c) }; },
            "/api/scratch_card_counts", J("[true, [7, 3, 2, 2]]") },
        { "getPreviousLeaderboardWinnersWithTag:onComplete:",
            [](const auto& c) -> std::vector<MessageValue> {
                return { "weekly", record<LeaderboardCompletion>(c) };
            },
            "/api/leaderboard_data/weekly", Json::array({ true, "", 128, winners, previousWinners }) },
        { "getLeaderboardParticipantsWithTag:onComplete:",
            [](const auto& c) -> std::vector<MessageValue> {
                return { "weekly", record<LeaderboardCompletion>(c) };
            },
            "/api/leaderboard_data/weekly",
            Json::array({ true, "", 128, ledByEmptyRow(winners), ledByEmptyRow(previousWinners) }) },
        { "getWalletBalanceWithWalletLabel:onComplete:",
            [](const auto& c) -> std::vector<MessageValue> { return { "Coins", record<NumbersCompletion>(c) }; },
            "/api/wallet_data/Coins", J("[true, [250, 400, 150]]") },
        { "getReferrerDetailsOnComplete:",
            [](const auto& c) -> std::vector<MessageValue> { return { record<TextsCompletion>(c) }; },
            "/api/referrer_details", J(R"([true, ["Asha Verma", "user-1042", "joined 2024-02-11"]])") },
        { "getOffersCountOnComplete:",
            [](const auto& c) -> std::vector<MessageValue> { return { record<NumbersCompletion>(c) }; },
            "/api/offer_counts", J("[true, [5, 2]]") },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the requests are cleared. This test scripts no replies, so the sandbox answers with
        // its sample data.
        sandbox().clearRequests();
        auto calls = std::make_shared<Calls>();
        // The result must be present yet empty: the message was carried out, but the data reaches
        // the host through the callback alone.
        auto result = Ruvo::sharedInstance().perform(c.name, c.arguments(calls));
        ASSERT_TRUE(result);
        EXPECT_TRUE(result->empty());
        ASSERT_TRUE(awaitOneCall(*calls));
        EXPECT_EQ(calls->first(), c.expected);
        auto requests = sandbox().requests();
        // Guards the index below and shows that the message form sends no extra request.
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].target, c.target);
    }
}

// A host that passes no callback still sends: the server may act on the request.
TEST_F(DataGetters, AGetterWithoutACallbackSendsAndDoesNotCrash)
{
    // A null callback becomes an empty `std::function`, and calling one of those throws
    // `std::bad_function_call`. The two calls cover both ways to answer: after a reply, and at
    // once for an empty tag.
    Ruvo::sharedInstance().verifyReferralCode("AB12", nullptr);
    Ruvo::sharedInstance().getPreviousLeaderboardWinners("", nullptr);
    // Waits for the first request to arrive, so that it is certain to be in the total checked at
    // the end.
    EXPECT_TRUE(sandbox().waitForRequest("GET", "/api/verify_referral_code", 10));
    // A later getter's callback still comes: the queue went on past the empty one.
    auto calls = std::make_shared<Calls>();
    Ruvo::sharedInstance().getOffersCount(record<NumbersCompletion>(calls));
    ASSERT_TRUE(awaitOneCall(*calls));
    // The referral check and the offer counts make two; the getter with the empty tag sent
    // nothing.
    EXPECT_EQ(sandbox().requests().size(), 2u);
}
