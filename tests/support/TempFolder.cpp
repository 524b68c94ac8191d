/*
 * Creates a uniquely named folder with mkdtemp() and deletes its whole tree on destruction.
 */
#include "support/TempFolder.h"

#include <stdexcept>
#include <stdlib.h>
#include <string>

namespace ruvo::test {

TempFolder::TempFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "ruvo-test-XXXXXX").string();
    // The X's are overwritten in place, so `pattern` then holds the real path.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    m_path = pattern;
}

TempFolder::~TempFolder()
{
    // Taking an error code keeps remove_all() from throwing filesystem errors out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

} // namespace ruvo::test
