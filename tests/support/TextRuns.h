#pragma once

#include <ruvo/platform/graphics/AttributedString.h>

#include <string>

namespace ruvo::test {

// A run's attributes other than its font, as "b,i,u,link=…,color=#RRGGBB"
// (only those set; "" for none), so that a test can compare runs as text.
std::string attributeFlags(const graphics::TextAttributes& attributes);

} // namespace ruvo::test
