#pragma once

#include <string>
#include <typeinfo>

namespace ruvo::ui {

// The unqualified class name of a dynamic type ("Label", "RuvoOffersVC"), as
// describe() prints it and as the screen registry names classes.
std::string typeName(const std::type_info& type);

} // namespace ruvo::ui
