// mkdtemp under the system's temporary folder.
#include "platform/db/locks/tests/LockTestFolder.h"

#include <filesystem>
#include <stdexcept>
#include <vector>

#include <stdlib.h>

namespace orlex::db::testing {

// Creates a uniquely named folder and deletes it with its contents on destruction. mkdtemp writes
// the final name over the X's, so it needs a writable, null-terminated copy of the pattern.
LockTestFolder::LockTestFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "orlex-locks-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (::mkdtemp(buffer.data()) == nullptr)
        throw std::runtime_error("mkdtemp failed");
    path_ = buffer.data();
}

LockTestFolder::~LockTestFolder()
{
    // Taking the error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace orlex::db::testing
