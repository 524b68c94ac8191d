#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace ruvo::store {

// A whole file's text, read through a descriptor closed on exec: a program
// another thread starts meanwhile is handed nothing of it. Nothing, with
// errno set, when it cannot be opened or read.
std::optional<std::string> readFile(const std::filesystem::path& path);

} // namespace ruvo::store
