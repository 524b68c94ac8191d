#include <ruvo/platform/graphics/TextLayout.h>

#include <benchmark/benchmark.h>

#include <string>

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
