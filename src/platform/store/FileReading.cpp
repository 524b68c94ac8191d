/*
 * Reads a whole file into memory. An empty file gives an empty string, while no value means
 * failure, with errno holding the cause; DefaultsStore::load uses it to tell an absent file from
 * an unreadable one.
 */
#include "platform/store/FileReading.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace ruvo::store {

namespace {

// Appends all that `descriptor` gives to `text`; false, with errno set, when
// a read fails.
bool readAll(int descriptor, std::string& text)
{
    char buffer[65536];
    while (true) {
        const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return false;
        if (count == 0)
            return true;
        text.append(buffer, static_cast<std::size_t>(count));
    }
}

} // namespace

std::optional<std::string> readFile(const std::filesystem::path& path)
{
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return std::nullopt;
    std::string text;
    const bool read = readAll(descriptor, text);
    // Closing may change errno, so the value from the read is kept and restored for the caller.
    const int readError = errno;
    ::close(descriptor);
    if (!read) {
        errno = readError;
        return std::nullopt;
    }
    return text;
}

} // namespace ruvo::store
