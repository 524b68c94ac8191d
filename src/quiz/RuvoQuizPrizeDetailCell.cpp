#include "quiz/RuvoQuizPrizeDetailCell.h"

#include "platform/ui/TextView.h"

namespace ruvo {

void RuvoQuizPrizeDetailCell::awakeFromNib()
{
    txtView = add<ui::TextView>("txtView", { 16, 4, 358, 100 });
    txtView->setEditable(false);
}

} // namespace ruvo
