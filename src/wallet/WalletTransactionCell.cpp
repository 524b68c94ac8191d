#include "wallet/WalletTransactionCell.h"

#include "platform/ui/Label.h"

namespace ruvo {

void WalletTransactionCell::awakeFromNib()
{
    message = add<ui::Label>("message", { 16, 8, 240, 20 });
    message->setNumberOfLines(0);
    credit = add<ui::Label>("credit", { 16, 30, 240, 18 });
    dateLbl = add<ui::Label>("dateLbl", { 16, 50, 240, 18 });
    points = add<ui::Label>("points", { 264, 8, 95, 24 });
    points->setTextAlignment(graphics::TextAlignment::Right);
}

} // namespace ruvo
