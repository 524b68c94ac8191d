/*
 * Maps the reply's JSON keys to members: success must be present for it to decode, while the other
 * three may be missing.
 */
#include <ruvo/RuvoNotificationScratch.h>
#include <ruvo/platform/json/Decoder.h>

namespace ruvo {

void RuvoNotificationScratch::fields(json::Fields<RuvoNotificationScratch>& f)
{
    f.required("success", &RuvoNotificationScratch::success);
    f.optional("button_text", &RuvoNotificationScratch::button_text);
    f.optional("deeplink", &RuvoNotificationScratch::deeplink);
    f.optional("user_offer", &RuvoNotificationScratch::user_offer);
}

} // namespace ruvo
