#pragma once

#include "platform/ui/TableViewCell.h"

namespace ruvo {

// The heading above the games history's live tournaments; nothing to fill.
class LiveTitleCell : public ui::TableViewCell {
public:
    // Builds what the interface file shows.
    void awakeFromNib() override;
};

} // namespace ruvo
