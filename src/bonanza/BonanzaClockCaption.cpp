/*
 * Places caption words under a clock label's digit groups, measured from the text as that label
 * draws it. show() splits both texts with partsOf(), finds the middle of each digit group in this
 * view's coordinates, then reuses, adds or removes word labels to match. Positions are worked out
 * only in show(), so it has to run again when the clock's text or layout changes.
 */
#include "bonanza/BonanzaClockCaption.h"

#include <ruvo/platform/ui/Describe.h>
#include <ruvo/platform/ui/Label.h>

#include <algorithm>

namespace ruvo {

namespace {

// The parts of `text` between its separators, with where each starts and ends.
struct TextPart {
    std::size_t start;
    std::size_t end;
};

// Runs of separators yield no empty parts, and `end` is one past the last character: "Hrs  Mns"
// split at blanks gives 0 to 3 and 5 to 8.
std::vector<TextPart> partsOf(const std::string& text, char separator)
{
    std::vector<TextPart> parts;
    for (std::size_t start = 0; start < text.size();) {
        if (text[start] == separator) {
            ++start;
            continue;
        }
        const auto end = std::min(text.find(separator, start), text.size());
        parts.push_back({ start, end });
        start = end;
    }
    return parts;
}

} // namespace

void BonanzaClockCaption::show(std::string text, const ui::Label& clock)
{
    m_text = std::move(text);
    const auto words = partsOf(m_text, ' ');
    // The middle of each group of digits as the clock draws it, across this view.
    std::vector<double> middles;
    if (const auto drawn = clock.drawnText()) {
        for (const auto& group : partsOf(drawn->text, ':')) {
            const double middle = (drawn->layout.cursorRect(group.start).x() + drawn->layout.cursorRect(group.end).x()) / 2;
            middles.push_back(clock.convert({ drawn->origin.x + middle, 0 }, this).x);
        }
    }
    // A clock that draws nothing leaves no middles, so every word goes.
    const auto shown = std::min(words.size(), middles.size());
    while (m_words.size() > shown) {
        m_words.back()->removeFromSuperview();
        m_words.pop_back();
    }
    while (m_words.size() < shown) {
        auto word = add<ui::Label>("", {});
        // Small enough that neighbours stay apart under the narrowest fields ("11:11").
        word->setFont(graphics::Font::system(12));
        word->setTextAlignment(graphics::TextAlignment::Center);
        m_words.push_back(std::move(word));
    }
    for (std::size_t i = 0; i < shown; ++i) {
        auto& word = *m_words[i];
        word.setText(m_text.substr(words[i].start, words[i].end - words[i].start));
        const double width = word.intrinsicContentSize().width;
        // Measured after setText(), since half of this word's own width is what centres it on the
        // middle.
        word.setFrame({ middles[i] - width / 2, 0, width, bounds().height() });
    }
}

void BonanzaClockCaption::describeProperties(std::vector<std::string>& out) const
{
    out.push_back(ui::quotedText(m_text));
    View::describeProperties(out);
}

} // namespace ruvo
