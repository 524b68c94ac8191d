// Any text as a label shows it: laid out in a box of some width and number of
// lines, truncated or wrapped, measured, its cursors read and drawn. The first
// byte picks the box; the rest is the text (direction controls, bad bytes and
// all).
#include <ruvo/platform/graphics/GraphicsContext.h>
#include <ruvo/platform/graphics/ImageRenderer.h>
#include <ruvo/platform/graphics/TextLayout.h>

#include <algorithm>
#include <cstdint>
#include <string_view>

using namespace ruvo::graphics;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The box: its width, number of lines, line break mode, font size and
    // alignment, one after another in the first byte.
    unsigned box = data[0];
    auto pick = [&](unsigned count) {
        const auto picked = box % count;
        box /= count;
        return picked;
    };
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const double widths[] = { 0, 1, 50, 300, 9000 };
    const LineBreakMode modes[] = { LineBreakMode::WordWrapping, LineBreakMode::TruncatingTail, LineBreakMode::TruncatingHead, LineBreakMode::TruncatingMiddle };
    const double width = widths[pick(5)];
    TextStyle style;
    style.numberOfLines = static_cast<int>(pick(4));
    style.lineBreakMode = modes[pick(4)];
    style.font = Font::system(pick(2) ? 1.5 : 15);
    style.alignment = pick(2) ? TextAlignment::Center : TextAlignment::Natural;
    const TextLayout layout(text, style, width);
    for (std::size_t at = 0; at <= text.size(); at += std::max<std::size_t>(1, text.size() / 16))
        (void)layout.cursorRect(at);
    const Size canvas { std::min(layout.size().width, 400.0) + 2, std::min(layout.size().height, 400.0) + 2 };
    (void)ImageRenderer(canvas, 1).image([&](GraphicsContext& context) { context.drawText(layout, {}); });
    return 0;
}
