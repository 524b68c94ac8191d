#include "stamps/StampRuleCell.h"

#include "platform/ui/Label.h"

namespace ruvo {

void StampRuleCell::awakeFromNib()
{
    rulesLbl = add<ui::Label>("rulesLbl", { 16, 8, 343, 144 });
    rulesLbl->setNumberOfLines(0);
}

} // namespace ruvo
