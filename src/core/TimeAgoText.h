#pragma once

#include <ruvo/platform/text/Date.h>

#include <string>

namespace ruvo {

// How long ago `date` was, in the largest unit that fits, with the device's
// calendar: "30 sec ago", "1 min ago", "2 hrs ago", "1 day ago", "3 days
// ago", "1 weeks ago". A date in the future gives negative seconds. Any thread.
std::string timeAgoText(text::Date date);

} // namespace ruvo
