#pragma once

#include <ruvo/platform/ui/View.h>

#include <memory>
#include <string>
#include <vector>

namespace ruvo::ui {
class Label;
}

namespace ruvo {

// The captions under the leaderboard's clock ("Days  Hrs  Mns  Sec"): one
// word under each group of the clock's digits, centred on it, wherever the
// clock's font puts the digits.
class BonanzaClockCaption : public ui::View {
public:
    const std::string& text() const { return m_text; }
    // The blank-separated words of `text`, the first under the first group
    // of `clock`'s digits (groups are separated by ':'), and so on; a word
    // with no group left to stand under is not shown. `clock` shares this
    // view's tree.
    void show(std::string text, const ui::Label& clock);

    void describeProperties(std::vector<std::string>& out) const override;

private:
    std::string m_text;
    std::vector<std::shared_ptr<ui::Label>> m_words;
};

} // namespace ruvo
