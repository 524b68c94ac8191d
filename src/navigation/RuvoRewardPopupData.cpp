/*
 * Maps the keys of the pop-up's JSON one to one onto the struct's members, with show_toast and
 * is_scratchable read as text rather than as booleans.
 */
#include "navigation/RuvoRewardPopupData.h"

#include <ruvo/platform/json/Decoder.h>

namespace ruvo {

void RuvoRewardPopupData::fields(json::Fields<RuvoRewardPopupData>& f)
{
    f.required("show_toast", &RuvoRewardPopupData::show_toast);
    f.required("is_scratchable", &RuvoRewardPopupData::is_scratchable);
    f.required("button_text", &RuvoRewardPopupData::button_text);
    f.required("toast_duration", &RuvoRewardPopupData::toast_duration);
    f.required("deeplink", &RuvoRewardPopupData::deeplink);
}

} // namespace ruvo
