#include <ruvo/platform/ui/TypeName.h>

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace ruvo::ui {

std::string typeName(const std::type_info& type)
{
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Drop the namespaces, but not the scope inside template arguments.
    auto templateStart = name.find('<');
    auto scope = name.rfind("::", templateStart);
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

} // namespace ruvo::ui
