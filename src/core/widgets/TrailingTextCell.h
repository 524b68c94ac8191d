#pragma once

#include <ruvo/platform/ui/TableViewCell.h>

#include <optional>

namespace ruvo::ui {
class Label;
}

namespace ruvo {

struct RuvoWinText;

// The win-text row of a tournament: its texts on a dark red band, which can
// run as a marquee.
class TrailingTextCell : public ui::TableViewCell {
public:
    std::shared_ptr<ui::View> bgView;
    std::shared_ptr<ui::Label> winText;

    // Builds the outlets, as the interface file would; bgView "#5E1010".
    void awakeFromNib() override;
    // With a record: winText hidden when it has no texts, else showing them
    // joined by two spaces. Without one the row stays as it woke.
    void fill(const std::optional<RuvoWinText>& winTexts);
    // The marquee: winText slides left at a steady pace, after a second,
    // over 12 seconds until its right edge meets its holder's left edge, and
    // starts over for as long as the animation stays on it. Taken off, it
    // starts again from where it began. Nothing in the system calls it.
    void autoScroll();

protected:
    void layoutSubviews() override;
};

} // namespace ruvo
