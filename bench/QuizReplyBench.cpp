/*
 * Measures how long a quiz reply takes to become a quiz model, against a bare parse of the same
 * text. The reply carries its answer key as a second JSON document inside a Base64 string, so the
 * full path decodes the outer reply first and then hands it to RuvoQuestionsDataModel::make. The
 * bare parse leaves that inner text as a string.
 */
#include "quiz/RuvoQuestionsDataModel.h"
#include "quiz/RuvoQuizQuestionsReply.h"

#include <ruvo/platform/crypto/Base64.h>
#include <ruvo/platform/json/Decoder.h>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

using namespace ruvo;

namespace {

// A play_quiz reply of 200 questions of four options, with an answer key of
// 200 entries in Base64 broken into lines of 76 characters.
const std::string& quizReply()
{
    static const std::string text = [] {
        constexpr int kQuestions = 200;
        nlohmann::json questions = nlohmann::json::array();
        nlohmann::json key = nlohmann::json::array();
        for (int i = 0; i < kQuestions; ++i) {
            nlohmann::json options = nlohmann::json::array();
            for (const char* option : { "A", "B", "C", "D" })
                options.push_back({ { "key", option }, { "value", std::string("Answer ") + option + " to question " + std::to_string(i) } });
            questions.push_back({ { "id", 1000 + i }, { "question", "Which of these is true of item " + std::to_string(i) + "?" },
                { "options", options } });
            // The letters cycle through the four option keys: entry 5 gets 'A' + 5 % 4, which is
            // "B". A carriage return and line feed follow the letter, so the value is not equal to
            // the bare option key.
            key.push_back({ { "key", i }, { "value", std::string(1, static_cast<char>('A' + i % 4)) + "\r\n" } });
        }
        const auto base64 = crypto::Base64::encode(crypto::asBytes(key.dump()));
        std::string wrapped;
        // substr stops at the end of the text, so the last line may be shorter than 76 characters.
        // It gets a line break too.
        for (std::size_t at = 0; at < base64.size(); at += 76)
            wrapped += base64.substr(at, 76) + "\n";
        return nlohmann::json { { "success", true }, { "quiz_timer", 300 }, { "timer_type", 1 }, { "key", wrapped },
            { "starts_at", "2024-01-01T00:00:00.000+0530" }, { "ends_at", "2099-12-31T23:59:59.000+0530" },
            { "questions", questions } }
            .dump();
    }();
    return text;
}

void quizReplyToQuiz(benchmark::State& state)
{
    for (auto _ : state) {
        auto reply = json::Decoder::decode<RuvoQuizQuestionsReply>(quizReply());
        // make takes over the contents of the reply, which must not be read afterwards. A reply
        // that did not decode gives an empty quiz, caught by the next check.
        auto quiz = reply ? RuvoQuestionsDataModel::make(std::move(*reply)) : std::nullopt;
        // The order matters: back() is reached after the size is known to be 200, so it is not
        // called on an empty list. The last question is expected to hold the whole key of 200
        // entries, not just its own answer.
        if (!quiz || quiz->questionsList.size() != 200 || quiz->questionsList.back().correctOptionsList->size() != 200)
            state.SkipWithError("the quiz did not decode");
        benchmark::DoNotOptimize(quiz);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * quizReply().size()));
}
BENCHMARK(quizReplyToQuiz)->Unit(benchmark::kMicrosecond);

void bareParseOfQuizReply(benchmark::State& state)
{
    for (auto _ : state) {
        auto parsed = nlohmann::json::parse(quizReply());
        benchmark::DoNotOptimize(parsed);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * quizReply().size()));
}
BENCHMARK(bareParseOfQuizReply)->Unit(benchmark::kMicrosecond);

} // namespace
