#pragma once

#include "platform/ui/ReusableCell.h"

namespace ruvo::ui {

// A row of a table view. A cell of a row whose height is automatic reports
// its height through intrinsicContentSize() (a negative height: none).
class TableViewCell : public ReusableCell {
};

} // namespace ruvo::ui
