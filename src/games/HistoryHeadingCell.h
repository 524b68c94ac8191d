#pragma once

#include <ruvo/platform/ui/TableViewCell.h>

#include <string>

namespace ruvo::ui {
class Label;
}

namespace ruvo {

// What the games history's section titles share: one bold heading on its
// own row, above the section's cards.
class HistoryHeadingCell : public ui::TableViewCell {
public:
    graphics::Size intrinsicContentSize() const override;

protected:
    // Builds the heading with its text, as the interface file would.
    void addHeading(std::string text);
    void layoutSubviews() override;

private:
    std::shared_ptr<ui::Label> m_heading;
};

} // namespace ruvo
