/*
 * Checks how a quiz reply turns into a quiz: JSON text is decoded into a reply, and a data model
 * is then made from that reply with its answer key attached to the questions. Decoding refuses
 * fields of the wrong type, while making the model refuses a decoded reply that lacks what a quiz
 * needs. The answer key reader is also driven directly, with its entries and its console output
 * checked side by side.
 */
#include "quiz/QuizAnswerKey.h"
#include "quiz/RuvoQuestionsDataModel.h"
#include "quiz/RuvoQuizQuestionsReply.h"

#include <ruvo/platform/log/Log.h>

#include <gtest/gtest.h>

using namespace ruvo;
using ruvo::json::Decoder;

namespace {

using Entries = std::vector<RuvoQuestionOptionsListModel>;

// A quiz reply with these questions (JSON array elements).
std::string quizReply(const std::string& questions)
{
    // The fields around the questions are valid, so a case built with this can fail only through
    // its question. The text goes between the brackets as it stands; several questions need their
    // own commas.
    return R"({"success":true,"quiz_timer":30,"timer_type":1,"key":"","questions":[)" + questions + "]}";
}

} // namespace

TEST(QuizReplyDecoding, AQuestionOrOptionOfAnotherShapeFailsTheWholeReply)
{
    struct Case {
        std::string body;
        bool decodes;
    };
    // Only success has to be present: a lone success decodes and "{}" does not. The other
    // top-level fields may be left out, but one that is there must have its type, so "30" is no
    // timer and 1.5 no timer type. A question needs id, question and options, though the options
    // may be an empty list.
    const Case cases[] = {
        { R"({"success":false})", true },
        { R"({"success":true,"message":"m","quiz_timer":5,"timer_type":2,"key":"x","starts_at":"a","ends_at":"b"})",
            true },
        { quizReply(R"({"id":1,"question":"q","options":[{"key":"A","value":"a"}]})"), true },
        { quizReply(R"({"id":1,"question":"q","options":[]})"), true },
        { "[]", false },
        { "not json", false },
        { "{}", false },
        { R"({"success":"true"})", false },
        { R"({"success":true,"quiz_timer":"30"})", false },
        { R"({"success":true,"timer_type":1.5})", false },
        { R"({"success":true,"key":5})", false },
        { R"({"success":true,"ends_at":0})", false },
        { R"({"success":true,"questions":{}})", false },
        { quizReply(R"({"question":"q","options":[]})"), false },
        { quizReply(R"({"id":"1","question":"q","options":[]})"), false },
        { quizReply(R"({"id":1,"options":[]})"), false },
        { quizReply(R"({"id":1,"question":"q"})"), false },
        { quizReply(R"({"id":1,"question":"q","options":[{"value":"a"}]})"), false },
        { quizReply(R"({"id":1,"question":"q","options":[{"key":1,"value":"a"}]})"), false },
        { quizReply(R"({"id":1,"question":"q","options":[{"key":"A","value":null}]})"), false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Decoder::decode<RuvoQuizQuestionsReply>(c.body).has_value(), c.decodes) << c.body;
}

TEST(QuizReplyDecoding, AQuizNeedsItsClockAndKey)
{
    log::Capture console;
    // Each body leaves out one field: the quiz timer, the timer type, then the key. All three
    // still decode, so it is make that has to refuse them.
    for (const char* body : { R"({"success":true,"timer_type":1,"key":""})", R"({"success":true,"quiz_timer":1,"key":""})",
             R"({"success":true,"quiz_timer":1,"timer_type":1})" }) {
        auto reply = Decoder::decode<RuvoQuizQuestionsReply>(body);
        ASSERT_TRUE(reply) << body;
        // Emptied for each body, so the single line counted below comes from this call of make.
        console.clear();
        EXPECT_FALSE(RuvoQuestionsDataModel::make(*reply)) << body;
        EXPECT_EQ(console.lines().size(), 1u) << body;
    }

    // Zero timers and an empty key count as given; only absence is refused. Missing times become
    // empty strings and missing questions an empty list.
    auto bare = Decoder::decode<RuvoQuizQuestionsReply>(R"({"success":true,"quiz_timer":0,"timer_type":0,"key":""})");
    ASSERT_TRUE(bare);
    auto quiz = RuvoQuestionsDataModel::make(*bare);
    ASSERT_TRUE(quiz);
    EXPECT_TRUE(quiz->success);
    EXPECT_EQ(quiz->startsAt, "");
    EXPECT_EQ(quiz->endsAt, "");
    EXPECT_TRUE(quiz->questionsList.empty());
    EXPECT_EQ(quiz->questionAt(0), nullptr);
}

TEST(QuizReplyDecoding, EveryQuestionSharesTheOneAnswerKey)
{
    auto reply = Decoder::decode<RuvoQuizQuestionsReply>(R"({"success":true,"quiz_timer":45,"timer_type":2,
        "key":"W3sia2V5IjoxMSwidmFsdWUiOiJCIn1d","starts_at":"s","ends_at":"e","questions":[
        {"id":7,"question":"First?","options":[{"key":"A","value":"one"},{"key":"B","value":"two"}]},
        {"id":-9,"question":"Second?","options":[]}]})");
    ASSERT_TRUE(reply);
    auto quiz = RuvoQuestionsDataModel::make(*reply);
    ASSERT_TRUE(quiz);
    EXPECT_EQ(quiz->quizTimer, 45);
    EXPECT_EQ(quiz->timerType, 2);
    EXPECT_EQ(quiz->startsAt, "s");
    EXPECT_EQ(quiz->endsAt, "e");
    // Stops the test here on a wrong size, since the next line dereferences the first question.
    ASSERT_EQ(quiz->questionsList.size(), 2u);
    const auto& first = *quiz->questionAt(0);
    EXPECT_EQ(first.id, 7);
    EXPECT_EQ(first.question, "First?");
    EXPECT_EQ(first.optionsList, (Entries { { "A", "one" }, { "B", "two" } }));
    EXPECT_EQ(quiz->questionAt(1)->id, -9);
    EXPECT_EQ(quiz->questionAt(2), nullptr);
    EXPECT_EQ(quiz->questionAt(-1), nullptr);

    // [{"key":11,"value":"B"}]
    ASSERT_TRUE(first.correctOptionsList);
    // The key's number 11 arrives as the text "11", the same type as the option keys.
    EXPECT_EQ(*first.correctOptionsList, (Entries { { "11", "B" } }));
    // The second question has no options of its own and still carries the same key.
    EXPECT_EQ(quiz->questionAt(1)->correctOptionsList, first.correctOptionsList);
    // The position counts entries of the answer key, not the question's options: this key has one
    // entry, so 0 finds it and 1 gives null although the question has two options.
    EXPECT_EQ(*first.correctEntry(0), (RuvoQuestionOptionsListModel { "11", "B" }));
    EXPECT_EQ(first.correctEntry(1), nullptr);
    EXPECT_EQ(first.correctEntry(-1), nullptr);
}

TEST(QuizAnswerKeyReading, EntriesOrAnEmptyListWithOneConsoleLine)
{
    struct Case {
        std::string text;
        Entries entries;
        std::string line;
    };
    // Each "\r\n" pair is taken out in a single pass: "\r\nC\r\r\n\n" loses two pairs, and the
    // "\r" and "\n" left over join into a new pair that stays. A lone "\n" stays too. One bad
    // element drops the whole list, even the good entries before it. The byte in the message
    // counts from 1: the unclosed list has 22 bytes, so its error is at byte 23.
    const Case cases[] = {
        { R"([{"key":11,"value":"B\r\n"},{"key":12,"value":"A"}])", { { "11", "B" }, { "12", "A" } }, "" },
        { R"([{"key":7,"value":"\r\nC\r\r\n\n"}])", { { "7", "C\r\n" } }, "" },
        { R"([{"key":-3,"value":"B\n"}])", { { "-3", "B\n" } }, "" },
        { R"([{"key":2.0,"value":"x","extra":null}])", { { "2", "x" } }, "" },
        { "[]", {}, "" },
        { "\xff\xfe[]", {}, "not a valid UTF-8 sequence" },
        { R"({"a":1})", {}, "bad json" },
        { "5", {}, "bad json" },
        { R"("text")", {}, "bad json" },
        { R"([{"key":1}])", {}, "bad json" },
        { R"([{"key":"1","value":"A"}])", {}, "bad json" },
        { R"([{"key":1,"value":"A"},7])", {}, "bad json" },
        { R"([{"key":1,"value":"A"})", {}, "quiz: answer key: not JSON (error at byte 23)" },
        { "", {}, "quiz: answer key: not JSON (error at byte 1)" },
    };
    for (const auto& c : cases) {
        log::Capture console;
        EXPECT_EQ(QuizAnswerKey::read(c.text), c.entries) << c.text;
        if (c.line.empty())
            EXPECT_TRUE(console.lines().empty()) << c.text;
        else
            EXPECT_EQ(console.lines(), std::vector<std::string> { c.line }) << c.text;
    }
}
