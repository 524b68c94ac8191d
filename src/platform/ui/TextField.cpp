#include "platform/ui/TextField.h"

namespace ruvo::ui {

void TextField::returnKey()
{
    if (!shouldReturn || shouldReturn(*this))
        sendActions(ControlEvent::EditingDidEndOnExit);
}

} // namespace ruvo::ui
