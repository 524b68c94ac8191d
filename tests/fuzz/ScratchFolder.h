#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace ruvo::fuzz {

// A fresh folder for the files an input writes, in memory where the machine
// has /dev/shm: the defaults store syncs every write to disk.
inline std::filesystem::path scratchFolder(const char* name)
{
    const char* base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
    std::string folder = std::string(base) + "/ruvo-fuzz-" + name + "-XXXXXX";
    if (!mkdtemp(folder.data()))
        std::abort();
    return folder;
}

} // namespace ruvo::fuzz
