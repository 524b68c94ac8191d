#include "wallet/GiftCardConditionCell.h"

#include "platform/ui/Label.h"

namespace ruvo {

void GiftCardConditionCell::awakeFromNib()
{
    term = add<ui::Label>("term", { 16, 8, 311, 80 });
    term->setNumberOfLines(0);
}

} // namespace ruvo
