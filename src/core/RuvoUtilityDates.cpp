#include "core/RuvoUtility.h"

#include "core/ServerTime.h"

namespace ruvo {

std::string RuvoUtility::displayDate(std::string_view timestamp)
{
    return ServerTime::display(timestamp, "UTC", "dd MMM yyyy");
}

std::string RuvoUtility::displayDateTimeIST(std::string_view timestamp)
{
    return ServerTime::display(timestamp, "IST", "dd MMM yy hh:mm a");
}

} // namespace ruvo
