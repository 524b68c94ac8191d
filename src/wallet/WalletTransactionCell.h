#pragma once

#include "platform/ui/TableViewCell.h"

namespace ruvo::ui {
class Label;
}

namespace ruvo {

// One transaction: its description, reference, signed amount and date.
class WalletTransactionCell : public ui::TableViewCell {
public:
    std::shared_ptr<ui::Label> message;
    std::shared_ptr<ui::Label> credit;
    std::shared_ptr<ui::Label> points;
    std::shared_ptr<ui::Label> dateLbl;

    // Builds the outlets, as the cell's nib would.
    void awakeFromNib() override;
};

} // namespace ruvo
