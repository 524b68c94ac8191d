#include <ruvo/platform/graphics/TextLayout.h>
#include <ruvo/platform/text/HtmlText.h>

#include <benchmark/benchmark.h>

#include <string>
#include <utility>

using namespace ruvo::graphics;

namespace {

constexpr std::size_t kLength = 100'000;

// 100,000 characters of words, or of one word with no break (a token or a
// blob pasted into a title), laid out as a label 300 points wide in the
// 15-point system font: unlimited (lines 0) or in two lines cut at the tail.
void layOut(benchmark::State& state, bool words)
{
    std::string text;
    if (words) {
        while (text.size() < kLength)
            text += "word ";
        text.resize(kLength);
    } else {
        text.assign(kLength, 'x');
    }
    const int lines = static_cast<int>(state.range(0));
    const TextStyle style {
        .font = Font::system(15),
        .numberOfLines = lines,
        .lineBreakMode = lines > 0 ? LineBreakMode::TruncatingTail : LineBreakMode::WordWrapping,
    };
    TextLayout("warm", style, 300); // the font files read once
    for (auto _ : state) {
        TextLayout layout(text, style, 300);
        benchmark::DoNotOptimize(layout.size());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void layOutWords(benchmark::State& state)
{
    layOut(state, true);
}
BENCHMARK(layOutWords)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);

void layOutAnUnbrokenWord(benchmark::State& state)
{
    layOut(state, false);
}
BENCHMARK(layOutAnUnbrokenWord)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// Texts of many paragraphs and long paragraphs, of the length given in
// bytes, laid out unlimited as a label 300 points wide in the 15-point
// system font: two-letter lines ("ab\n", a terms page of short lines),
// paragraphs of 100 characters, and words in one paragraph.
std::string textOf(std::string_view piece, std::size_t length)
{
    std::string text;
    while (text.size() < length)
        text += piece;
    text.resize(length);
    return text;
}

void layOutText(benchmark::State& state, std::string_view piece)
{
    const auto text = textOf(piece, static_cast<std::size_t>(state.range(0)));
    const TextStyle style { .font = Font::system(15) };
    TextLayout("warm", style, 300);
    int lines = 0;
    for (auto _ : state) {
        TextLayout layout(text, style, 300);
        lines = layout.lineCount();
        benchmark::DoNotOptimize(layout.size());
    }
    state.counters["lines"] = lines;
}

void layOutShortLines(benchmark::State& state)
{
    layOutText(state, "ab\n");
}
BENCHMARK(layOutShortLines)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void layOutParagraphs(benchmark::State& state)
{
    layOutText(state, "Win coins on every order you place this week, and more for every friend who joins before Sunday.\n");
}
BENCHMARK(layOutParagraphs)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void layOutLongParagraph(benchmark::State& state)
{
    layOutText(state, "word ");
}
BENCHMARK(layOutLongParagraph)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// A two-line preview, cut at its tail, of 1 MB of words: ASCII, or with one
// character of another script 100 bytes before its end (a typographic
// apostrophe, a Hebrew word, an Arabic letter, a Chinese one, an emoji),
// whose "…" stands for the rest of the paragraph.
void previewOneMegabyte(benchmark::State& state)
{
    const std::pair<const char*, const char*> characters[] = { { "ASCII", "" }, { "U+2019", "\u2019" }, { "Hebrew", "\u05E9\u05DC\u05D5\u05DD" },
        { "Arabic", "\u0645" }, { "CJK", "\u606D" }, { "emoji", "\U0001F389" } };
    const auto& [name, character] = characters[state.range(0)];
    auto text = textOf("Win coins on every order you place this week ", 1'000'000);
    text.insert(text.size() - 100, character);
    const TextStyle style { .font = Font::system(15), .numberOfLines = 2, .lineBreakMode = LineBreakMode::TruncatingTail };
    TextLayout("warm", style, 300);
    for (auto _ : state) {
        TextLayout layout(text, style, 300);
        benchmark::DoNotOptimize(layout.size());
    }
    state.SetLabel(name);
}
BENCHMARK(previewOneMegabyte)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

// An HTML description of that many paragraphs, read and laid out.
void layOutHtmlParagraphs(benchmark::State& state)
{
    std::string html;
    for (int64_t index = 0; index < state.range(0); ++index)
        html += "<p>Win <b>500 coins</b> on every order you place this week, and <i>more</i> for every friend.</p>";
    const TextStyle style { .font = Font::system(15) };
    TextLayout("warm", style, 300);
    for (auto _ : state) {
        TextLayout layout(ruvo::text::HtmlText::attributedString(html), style, 300);
        benchmark::DoNotOptimize(layout.size());
    }
}
BENCHMARK(layOutHtmlParagraphs)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

} // namespace
