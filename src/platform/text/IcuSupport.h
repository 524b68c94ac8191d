#pragma once

// ICU glue shared by the text services' sources; not for other headers.

#include <ruvo/platform/text/Date.h>

#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <memory>
#include <string>
#include <string_view>

namespace ruvo::text::icuSupport {

// An ICU zone id, "UTC", or "IST" (India); null when ICU does not know it.
std::unique_ptr<icu::TimeZone> knownZone(std::string_view id);
// As knownZone, but an unknown id gives ICU's unknown zone, which runs on UTC.
std::unique_ptr<icu::TimeZone> zone(std::string_view id);
icu::Locale locale(const std::string& id, const std::string& calendar);

double toUDate(Date date);
Date fromUDate(double milliseconds);

icu::UnicodeString unicode(std::string_view utf8);
std::string utf8(const icu::UnicodeString& text);

} // namespace ruvo::text::icuSupport
