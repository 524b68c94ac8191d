#include "support/Subprocess.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>

namespace {

// Whether a symbol (as nm writes it, demangled) is the library's own: in its
// namespace, or made by the compiler for something in it.
bool isOwn(std::string_view name)
{
    for (std::string_view prefix : { "typeinfo for ", "typeinfo name for ", "vtable for ", "VTT for ", "construction vtable for ",
             "guard variable for ", "TLS init function for ", "TLS wrapper function for ", "non-virtual thunk to ",
             "virtual thunk to " }) {
        if (name.starts_with(prefix))
            name.remove_prefix(prefix.size());
    }
    // AddressSanitizer's mark of a global of the library, named after it.
    if (name.starts_with("__odr_asan."))
        return name.substr(11).starts_with("_ZN4ruvo");
    return name.starts_with("ruvo::");
}

} // namespace

// The libraries define nothing outside their namespace that a host's own
// definition could clash with or be bypassed by, the C++ runtime's and the C
// library's symbols above all: every symbol they define for the whole
// program (code, data) is theirs. Inline functions and templates, which every
// user of a header defines alike, are weak and left aside.
TEST(LibrarySymbols, EveryGlobalDefinitionIsInTheLibrarysNamespace)
{
    std::istringstream files(RUVO_LIBRARY_FILES);
    for (std::string file; std::getline(files, file, ':');) {
        SCOPED_TRACE(file);
        ruvo::test::Subprocess nm({ "nm", "--defined-only", "--extern-only", "--demangle", file });
        const auto output = nm.readToEnd(120);
        ASSERT_TRUE(output.complete);
        ASSERT_EQ(nm.wait(), 0) << output.text;
        std::istringstream lines(output.text);
        int symbols = 0;
        for (std::string line; std::getline(lines, line);) {
            // "address type name"; object file headings and blank lines have no type.
            const auto type = line.find(' ');
            if (type == std::string::npos || line.size() < type + 3 || line[type + 2] != ' ')
                continue;
            ++symbols;
            if (std::string_view("TDBR").find(line[type + 1]) != std::string_view::npos) {
                EXPECT_TRUE(isOwn(std::string_view(line).substr(type + 3))) << line;
            }
        }
        EXPECT_GT(symbols, 0);
    }
}
