#pragma once

#include <ruvo/platform/ui/TableViewCell.h>

#include <optional>
#include <string>

namespace ruvo::ui {
class Label;
}

namespace ruvo {

// A tournament's rules.
class GameTournamentRules : public ui::TableViewCell {
public:
    std::shared_ptr<ui::Label> gameRules;
    std::shared_ptr<ui::View> viewBG;

    // Builds the outlets, as the interface file would; viewBG "#ECECEC".
    void awakeFromNib() override;
    // The plain characters of the rules read as HTML; none for absent rules.
    void fill(const std::optional<std::string>& rules);

    graphics::Size intrinsicContentSize() const override;

protected:
    void layoutSubviews() override;
};

} // namespace ruvo
